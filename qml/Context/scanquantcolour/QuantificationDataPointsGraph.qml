import QtQuick 2.12
import ORV.Core 1.0
import "../Controls"
import "../Style"

// The calibration graph: the measured standards and the fitted curve, with
// its formula and R² above the chart.
Item {
    id: page
    objectName: "quantificationDataPointsGraphPage"
    property var context
    width: Layouts.viewWidth
    height: Layouts.viewHeight
    readonly property string formula: context ? context.curveFormula : ""

    Rectangle {
        anchors.fill: parent
        color: Colors.backgroundColor
    }
    Text {
        objectName: "curveFormula"
        textFormat: Text.PlainText
        x: 8
        y: 2
        width: 380
        height: 20
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        font.pixelSize: Fonts.onlineScreenBlankLamdaFontPixelSize
        color: Colors.pageTitleTextColor
        text: page.formula
    }
    Text {
        objectName: "curveR2"
        textFormat: Text.PlainText
        x: 8
        y: 22
        width: 380
        height: 20
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Fonts.onlineScreenBlankLamdaFontPixelSize
        color: Colors.pageTitleTextColor
        text: page.context ? page.context.curveR2Text() : ""
    }
    Chart {
        objectName: "calibrationChart"
        x: 5
        y: 44
        width: 385
        height: Layouts.viewHeight - 49
        color: "transparent"
        model: page.context ? page.context.dataPointsGraphModel : null
        dataset: [ DataSet { name: "Analog" } ]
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
