import QtQuick 2.12
import "../Controls"
import "../Style"

// The services carried out, newest first: date and time, name. Read-only.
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
    FunctionButton {
        objectName: "backButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ybottom
        backgroundImage_re: Images.functionButton_Back_Normal
        backgroundImage_pr: Images.functionButton_Back_Pressed
        onClicked: if (page.context) page.context.backBtnClicked()
    }
}
