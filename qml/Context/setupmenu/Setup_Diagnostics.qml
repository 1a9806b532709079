import QtQuick 2.12
import "../Controls"
import "../Style"

// The diagnostics: the peripheral check, the printer test and the
// performance tests; the back button.
SetupMenuPage {
    id: page
    objectName: "setupDiagnosticsPage"
    title: _uvtr.setupDiagnosticsText

    SetupTextButton {
        objectName: "peripheralCheckButton"
        x: Layouts.setupbutton_x1; y: Layouts.setupbutton_y1
        image: "setupDiagnostics_peripheralCheck"
        text: _uvtr.getDiagnosticsPeripheralCheck()
        onClicked: page.context.peripheralCheckButtonClick()
    }
    SetupTextButton {
        objectName: "printerCheckButton"
        x: Layouts.setupbutton_x2; y: Layouts.setupbutton_y1
        image: "setupDiagnostics_printerCheck"
        text: _uvtr.getDiagnosticsPrinterCheck()
        onClicked: page.context.printerCheckButtonClick()
    }
    SetupTextButton {
        objectName: "performanceTestButton"
        // Its long name stays inside the frame.
        x: Layouts.setupbutton_x3 - 8; y: Layouts.setupbutton_y1
        image: "setupDiagnostics_performanceTest"
        text: _uvtr.getDiagnosticsPerformanceTest()
        onClicked: page.context.performanceTestButtonClick()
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
