import QtQuick 2.12
import "../Controls"
import "../Style"

// The performance-test history: date and time, test name and a pass/fail
// mark per stored result, newest first; a tap opens one. Delete removes
// every stored performance-test result after a question. While the rows are
// read or deleted the buttons are disabled.
Rectangle {
    id: page
    objectName: "multiPerformanceResultsHistory"
    property var context
    signal goHome()
    // The rows are read or deleted: the buttons wait.
    readonly property bool idle: context !== undefined && context !== null && !context.isBusy
    readonly property var widths: context && context.columnWidths.length > 0 ? context.columnWidths : [40, 52, 8]
    width: Layouts.viewWidth
    height: Layouts.viewHeight
    color: Colors.backgroundColor

    PageFrame {
        id: frame
        frameX: 0
        frameY: 0
        source: Images.homeResults_SingleDet_Grid
    }
    // The list fills the frame; a test name too long for its line at the
    // list's size takes two lines, and its row two rows.
    HeaderedList {
        id: history
        objectName: "performanceHistoryList"
        anchors.fill: frame
        anchors.margins: 5
        model: page.context ? page.context.model : null
        columnWidths: page.widths
        wrapColumn: 1
        wrapLines: 2
        rowsGrow: true
        wrapsAtListSize: true
        splitLines: true
        headerStyle: ListTableHeaders.listTablePerformanceHistoryHeaderStyle
        listStyle: Lists.performanceTestHistoryListStyle
        interactiveScrollBar: true
        // More runs than rows shown say so.
        scrollBarShown: true
    }
    Connections {
        target: history.list
        function onShortClick(index) { if (page.context) page.context.rowClicked(index) }
    }
    Text {
        objectName: "pageTitle"
        textFormat: Text.PlainText
        // Clear of the list's frame.
        x: Layouts.functionStartButton_x + 5
        y: 5
        width: 80
        height: 50
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        lineHeightMode: Text.FixedHeight
        lineHeight: 17
        text: _uvtr.getTestHistoryStr()
        color: Colors.pageTitleTextColor
        font.pixelSize: Fonts.onlineScreenBlankLamdaFontPixelSize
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
        objectName: "backButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ybottom
        enabled: page.idle
        backgroundImage_re: enabled ? Images.functionButton_Back_Normal : Images.functionButton_Back_Disabled
        backgroundImage_pr: Images.functionButton_Back_Pressed
        onClicked: page.context.backBtnClicked()
    }
}
