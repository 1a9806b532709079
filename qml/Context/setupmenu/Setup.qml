import QtQuick 2.12
import "../Controls"
import "../Style"

// The setup menu: two rows of three screens, the test-kit settings only with
// the built-in barcode reader; the home button.
SetupMenuPage {
    id: page
    objectName: "setupPage"
    title: _uvtr.setupTitle

    SetupTextButton {
        objectName: "setupSettingsButton"
        x: Layouts.setupbutton_x1; y: Layouts.setupbutton_y1
        image: "setupMenu_settings"
        text: _uvtr.getSetupSettingsText()
        onClicked: page.context.settingsButtonEvent()
    }
    SetupTextButton {
        objectName: "setupLanguageButton"
        x: Layouts.setupbutton_x2; y: Layouts.setupbutton_y1
        image: "setupMenu_language"
        text: _uvtr.getSetupLanuageText()
        onClicked: page.context.languageButtonEvent()
    }
    SetupTextButton {
        objectName: "setupAdjustmentButton"
        x: Layouts.setupbutton_x3; y: Layouts.setupbutton_y1
        image: "setupMenu_adjustment"
        text: _uvtr.getSetupAdjustmentText()
        onClicked: page.context.adjustmentButtonEvent()
    }
    SetupTextButton {
        objectName: "setupDiagnosticsButton"
        x: Layouts.setupbutton_x1; y: Layouts.setupbutton_y2
        image: "setupMenu_diagnostics"
        text: _uvtr.getSetupDiagnosticsText()
        onClicked: page.context.diagnosticsButtonEvent()
    }
    SetupTextButton {
        objectName: "setupToolboxButton"
        x: Layouts.setupbutton_x2; y: Layouts.setupbutton_y2
        image: "setupMenu_toolbox"
        text: _uvtr.getSetupToolboxText()
        onClicked: page.context.toolboxButtonEvent()
    }
    SetupTextButton {
        objectName: "setupTervalinButton"
        x: Layouts.setupbutton_x3; y: Layouts.setupbutton_y2
        visible: page.context ? page.context.innerBarcodeReaderState : false
        image: "setupMenu_tervalin"
        text: _uvtr.getSetupTervalinText()
        onClicked: page.context.tervalinButtonEvent()
    }
    FunctionButton {
        objectName: "homeButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ybottom
        backgroundImage_re: Images.functionButton_Home_Normal
        backgroundImage_pr: Images.functionButton_Home_Pressed
        onClicked: page.context.goHomeButtonEvent()
    }
}
