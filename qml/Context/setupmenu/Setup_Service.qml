import QtQuick 2.12
import "../Controls"
import "../Style"

// The service access: the service history and the service settings; back
// to the toolbox.
SetupMenuPage {
    id: page
    objectName: "setupServicePage"
    title: _uvtr.getServiceStr()

    SetupTextButton {
        objectName: "serviceHistoryButton"
        x: Layouts.setupbutton_x1; y: Layouts.setupbutton_y1
        image: "setupMenu_serviceHistory"
        text: _uvtr.getServiceHistoryStr()
        onClicked: page.context.serviceHistoryButtonEvent()
    }
    SetupTextButton {
        objectName: "serviceSettingsButton"
        x: Layouts.setupbutton_x2; y: Layouts.setupbutton_y1
        image: "setupMenu_serviceSettings"
        text: _uvtr.getSetupSettingsText()
        onClicked: page.context.serviceSettingsButtonEvent()
    }
    FunctionButton {
        objectName: "backButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ybottom
        backgroundImage_re: Images.functionButton_Back_Normal
        backgroundImage_pr: Images.functionButton_Back_Pressed
        onClicked: page.context.goBackButtonEvent()
    }
}
