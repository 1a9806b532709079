import QtQuick 2.12
import "../Controls"
import "../Style"

// The toolbox: factory reset, firmware update, tutorial and the service
// area; the back button.
SetupMenuPage {
    id: page
    objectName: "setupToolboxPage"
    title: _uvtr.toolboxTitle

    SetupTextButton {
        objectName: "factoryResetButton"
        x: Layouts.setupbutton_x1; y: Layouts.setupbutton_y1
        image: "setupToolbox_factoryReset"
        text: _uvtr.getSetupFactoryResetText()
        onClicked: page.context.factoryResetEvent()
    }
    SetupTextButton {
        objectName: "fwUpdateButton"
        x: Layouts.setupbutton_x2; y: Layouts.setupbutton_y1
        image: "setupToolbox_fwUpdate"
        text: _uvtr.getUpdateTitleText()
        onClicked: page.context.fwUpdateButtonEvent()
    }
    SetupTextButton {
        objectName: "tutorialButton"
        x: Layouts.setupbutton_x3; y: Layouts.setupbutton_y1
        image: "setupToolbox_tutorial"
        text: _uvtr.getSetuptutorialText()
        onClicked: page.context.tutorialButtonEvent()
    }
    SetupTextButton {
        objectName: "serviceButton"
        x: Layouts.setupbutton_x1; y: Layouts.setupbutton_y2
        image: "setupToolbox_service"
        text: _uvtr.getSetupqdserviceText()
        onClicked: page.context.serviceButtonEvent()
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
