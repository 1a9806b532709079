import QtQuick 2.12
import ORV.Controls 1.0
import "../Controls"
import "../Style"

// The reference values of a photometric accuracy test, by wavelength: a row
// opens its value, the add button a new one while there are fewer than five.
BasePage {
    id: page
    objectName: "performanceValuesListPage"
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
        id: values
        objectName: "valuesList"
        x: 5
        y: 5
        width: 385
        height: Layouts.viewHeight - 10
        model: page.ctx ? page.ctx.valuesModel : null
        columnWidths: [11, 28, 23, 38]
        splitLines: true
        listStyle: Lists.otherStyle
        Connections {
            target: values.list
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
        objectName: "addButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ymiddle
        visible: page.ctx ? page.ctx.wavelengthsCountValue !== page.ctx.maxListNumValue : false
        backgroundImage_re: Images.functionButton_Add_Normal
        backgroundImage_pr: Images.functionButton_Add_Pressed
        onClicked: if (page.ctx) page.ctx.addWavelengthsItem(page.ctx.wavelengthsCountValue)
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
