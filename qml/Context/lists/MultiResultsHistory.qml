import QtQuick 2.12
import "../Controls"
import "../Style"

// The results history: the newest stored results (type icon, date and time,
// name, status mark); a tap opens one. Export writes them all to the USB
// stick, Delete removes every stored result after a question; both wait for
// a result to act on. While the results are deleted or exported the buttons
// are disabled.
Rectangle {
    id: page
    objectName: "multiResultsHistory"
    property var context
    // The results are deleted or exported: the buttons wait.
    readonly property bool idle: context !== undefined && context !== null && !context.isBusy
    readonly property var widths: context && context.columnWidths.length > 0 ? context.columnWidths
                                                                             : [8, 40, 44, 8]
    color: Colors.backgroundColor

    PageFrame {
        frameX: 0
        frameY: 0
        source: Images.mainContainer_WithHelp
    }
    HeaderedList {
        id: history
        objectName: "historyList"
        x: 6
        y: 6
        width: 388
        height: 224
        model: page.context ? page.context.model : null
        columnWidths: page.widths
        headerStyle: ListTableHeaders.listTableHistoryHeaderStyle
        listStyle: Lists.historyListStyle
        interactiveScrollBar: true
        scrollBarShown: true
    }
    Connections {
        target: history.list
        function onShortClick(index) { if (page.context) page.context.rowClicked(index) }
    }
    Text {
        objectName: "pageTitle"
        textFormat: Text.PlainText
        x: Layouts.pagetilex
        y: Layouts.pagetiley
        width: Layouts.pagetileWidthLongFormat
        height: Layouts.pagetileHeight
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: _uvtr.getResultHistoryText()
        color: Colors.pageTitleTextColor
        font.pixelSize: Fonts.pageTitleFontPixelSize
    }
    FunctionButton {
        objectName: "exportButton"
        x: Layouts.funcbutton_x
        y: 40
        enabled: page.idle && page.context.isUsbMemoryStickConnected && page.context.isDeleteBtnEnabled
        backgroundImage_re: enabled ? Images.functionButton_Export_Normal : Images.functionButton_Export_Disabled
        backgroundImage_pr: Images.functionButton_Export_Pressed
        onClicked: {
            if (page.context.isUsbStatusCheckPass()) {
                page.context.showExportingPopup()
                page.context.exportToUsb()
            }
        }
    }
    FunctionButton {
        objectName: "deleteButton"
        x: Layouts.funcbutton_x
        y: 117
        enabled: page.idle && page.context.isDeleteBtnEnabled
        backgroundImage_re: enabled ? Images.functionButton_Delete_Normal : Images.functionButton_Delete_Disabled
        backgroundImage_pr: Images.functionButton_Delete_Pressed
        onClicked: page.context.deleteData()
    }
    FunctionButton {
        objectName: "homeButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ybottom
        enabled: page.idle
        backgroundImage_re: enabled ? Images.functionButton_Home_Normal : Images.functionButton_Home_Disabled
        backgroundImage_pr: Images.functionButton_Home_Pressed
        onClicked: page.context.homeBtnClicked()
    }
}
