import QtQuick 2.12
import ORV.Core 1.0
import "../Style"

// The live spectrum of the wavelength-accuracy and baseline-flatness tests.
Item {
    id: panel
    objectName: "performanceSpectrumChart"
    readonly property var screen: typeof context !== "undefined" ? context : null
    property string tipText: ""
    width: 388
    height: 206

    Chart {
        id: chart
        anchors.fill: parent
        color: "transparent"
        model: panel.screen ? panel.screen.chartmodel : null
        dataset: [ DataSet { name: "Analog" } ]
    }
    Text {
        objectName: "yUnitLabel"
        textFormat: Text.PlainText
        x: 20
        y: -5
        width: parent.width / 2
        elide: Text.ElideRight
        text: panel.screen ? panel.screen.yUnit : ""
        color: Colors.greyMediumPositiveDisabled
        font.pixelSize: Fonts.labelRegularSize
    }
    Text {
        textFormat: Text.PlainText
        anchors.right: chart.right
        anchors.bottom: chart.bottom
        elide: Text.ElideRight
        text: _uvtr.getLamdaStr()
        color: Colors.greyMediumPositiveDisabled
        font.pixelSize: Fonts.labelRegularSize
    }
}
