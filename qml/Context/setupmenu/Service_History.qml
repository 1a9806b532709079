import QtQuick 2.12
import "../Controls"
import "../Style"

// The services carried out, newest first: date and time, name, under the
// page's title; an empty history says so. Read-only.
Rectangle {
    id: page
    objectName: "serviceHistoryPage"
    property var context
    color: Colors.backgroundColor

    PageFrame {
        frameX: 0
        frameY: 0
        source: Images.homeResults_SingleDet_Grid
    }
    HeaderedList {
        id: history
        objectName: "serviceHistoryList"
        x: 6
        y: 6
        width: 388
        height: 224
        // Read once, when the page is built.
        model: page.context ? page.context.model : null
        columnWidths: [45, 55]
        headerStyle: ListTableHeaders.performanceTestListTableHeaderStyle
        listStyle: Lists.performanceTestHistoryListStyle
        interactiveScrollBar: true
        touchable: false
    }
    // An empty history says so below the header.
    Text {
        objectName: "emptyHistoryText"
        textFormat: Text.PlainText
        visible: history.list.view.count === 0
        x: history.x + 10
        y: history.y + history.headerHeight + 10
        width: history.width - 20
        height: 60
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.pixelSize: Fonts.onlineScreenBlankLamdaFontPixelSize
        color: Colors.pageTitleTextColor
        text: _uvtr.getServiceHistoryEmptyText()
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
        text: _uvtr.getServiceHistoryPageTitle()
        color: Colors.pageTitleTextColor
        font.pixelSize: Fonts.pageTitleFontPixelSize
    }
    FunctionButton {
        objectName: "backButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ybottom
        backgroundImage_re: Images.functionButton_Back_Normal
        backgroundImage_pr: Images.functionButton_Back_Pressed
        onClicked: if (page.context) page.context.backBtnClicked()
    }
}
