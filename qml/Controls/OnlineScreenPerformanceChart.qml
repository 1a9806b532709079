import QtQuick 2.12
import ORV.Core 1.0
import "../Style"

// The live chart of the noise and drift tests, also their result's chart:
// the readings by number. Noise reads once a second, so its axis is the
// time; drift reads once an interval and its axis counts the readings. The
// axis name sits at the chart's lower right, as the spectra name theirs; the
// right margin keeps it and the last x label off the frame.
Item {
    id: panel
    objectName: "performanceChart"
    readonly property var screen: typeof context !== "undefined" ? context : null
    readonly property bool drift: screen ? screen.analysisType === 10 : false
    property string tipText: ""
    width: 388
    height: 206

    Chart {
        id: chart
        anchors.fill: parent
        anchors.topMargin: 10
        anchors.rightMargin: 20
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
    Text {
        objectName: "xAxisName"
        textFormat: Text.PlainText
        anchors.right: chart.right
        anchors.bottom: chart.bottom
        text: panel.drift ? _uvtr.getMeasurementsStr() : _uvtr.getTimeAxisStr()
        color: Colors.greyMediumPositiveDisabled
        font.pixelSize: Fonts.labelRegularSize
    }
}
