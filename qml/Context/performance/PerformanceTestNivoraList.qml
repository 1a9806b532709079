import QtQuick 2.12
import ORV.Controls 1.0
import "../Controls"
import "../Style"

// The check-standard solutions with their desired absorbance and tolerance;
// a row opens its solution.
BasePage {
    id: page
    objectName: "nivoraListPage"
    property var context
    readonly property var ctx: page.context
    width: Layouts.viewWidth
    height: Layouts.viewHeight
    background: Rectangle { color: Colors.backgroundColor }

    PageFrame {
        frameX: -7
        frameY: -3
        source: Images.homeResults_SingleDet_Grid
    }
    HeaderedList {
        id: solutions
        objectName: "solutionList"
        x: 5
        y: 5
        width: 385
        height: Layouts.viewHeight - 10
        model: page.ctx ? page.ctx.refValueModel : null
        columnWidths: [25, 35, 40]
        splitLines: true
        listStyle: Lists.otherStyle
        Connections {
            target: solutions.list
            function onShortClick(index) { if (page.ctx) page.ctx.rowClicked(index) }
        }
    }
    Text {
        objectName: "sideTitle"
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
        font.pixelSize: Fonts.onlineScreenBlankLamdaFontPixelSize
        color: Colors.pageTitleTextColor
        text: _uvtr.getMethodlist_RefValuesStr()
    }
    FunctionButton {
        objectName: "backButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ybottom
        backgroundImage_re: Images.functionButton_Back_Normal
        backgroundImage_pr: Images.functionButton_Back_Pressed
        onClicked: if (page.ctx) page.ctx.goBackButtonEvent()
    }
}
