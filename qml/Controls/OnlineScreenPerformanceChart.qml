import QtQuick 2.12
import ORV.Core 1.0
import "../Style"

// The live chart of the noise and drift tests: the readings by number.
Item {
    id: panel
    objectName: "performanceChart"
    readonly property var screen: typeof context !== "undefined" ? context : null
    property string tipText: ""
    width: 388
    height: 206

    Chart {
        anchors.fill: parent
        anchors.topMargin: 10
        color: "transparent"
        model: panel.screen ? panel.screen.chartmodel : null
        dataset: [ DataSet { name: "Analog" } ]
    }
    Text {
        objectName: "yUnitLabel"
        textFormat: Text.PlainText
        x: 20
        y: 10 - 12
        width: parent.width - 40
        elide: Text.ElideRight
        text: panel.screen ? panel.screen.yUnit : ""
        color: Colors.greyMediumPositiveDisabled
        font.pixelSize: Fonts.labelRegularSize
    }
}
