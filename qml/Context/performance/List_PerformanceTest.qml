import QtQuick 2.12
import ORV.Controls 1.0
import "../Controls"
import "../Style"

// The performance tests in the order of the performance-test file: a click
// opens the test's parameters, in start mode also starting it; the history
// button opens the stored results.
BasePage {
    id: page
    objectName: "performanceListPage"
    property var context
    readonly property bool isEditMode: context ? context.isEditMode : false
    readonly property bool isExpertMode: context ? context.isExpertMode : false
    signal goHome()
    width: Layouts.viewWidth
    height: Layouts.viewHeight
    background: Rectangle { color: Colors.backgroundColor }

    function followEditMode() {
        Lists.otherStyle.methodListStartIconPrefix = page.isEditMode ? Lists.otherStyle.methodListEditStartIconPrefix
                                                                     : Lists.otherStyle.methodListNoEditStartIconPrefix
    }
    Component.onCompleted: followEditMode()

    PageFrame {
        frameX: -7
        frameY: -3
        source: Images.homeResults_SingleDet_Grid
    }
    HeaderedList {
        id: tests
        objectName: "performanceList"
        x: 5
        y: 5
        width: 385
        height: Layouts.viewHeight - 10
        model: page.context ? page.context.model : null
        columnWidths: [86, 14]
        listStyle: Lists.otherStyle
        interactiveScrollBar: true
        Connections {
            target: tests.list
            function onShortClick(index) { if (page.context) page.context.rowClicked(index) }
        }
    }
    Text {
        objectName: "modeLabel"
        textFormat: Text.PlainText
        x: Layouts.funcbutton_x
        y: 5
        width: 80
        height: 44
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        lineHeightMode: Text.FixedHeight
        lineHeight: 17
        font.pixelSize: Fonts.onlineScreenBlankLamdaFontPixelSize
        color: Colors.pageTitleTextColor
        text: page.isEditMode ? _uvtr.getMethodlist_EditMethodStr() : _uvtr.getMethodlist_StartMethodStr()
    }
    FunctionButton {
        objectName: "historyButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ytop
        backgroundImage_re: Images.performanceButton_Results_Normal
        backgroundImage_pr: Images.performanceButton_Results_Pressed
        onClicked: if (page.context) page.context.historyBtnClicked()
    }
    FunctionButton {
        objectName: "editModeButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ymiddle + 12
        backgroundImage_re: page.isEditMode ? Images.functionButton_Start_Mode_Normal : Images.functionButton_Edit_Mode_Normal
        backgroundImage_pr: page.isEditMode ? Images.functionButton_Start_Mode_Pressed : Images.functionButton_Edit_Mode_Pressed
        onClicked: {
            if (!page.context)
                return
            page.context.setIsEditMode(!page.isEditMode)
            page.followEditMode()
        }
    }
    FunctionButton {
        objectName: "backButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ybottom
        backgroundImage_re: Images.functionButton_Back_Normal
        backgroundImage_pr: Images.functionButton_Back_Pressed
        onClicked: if (page.context) page.context.goBackButtonEvent()
    }
}
