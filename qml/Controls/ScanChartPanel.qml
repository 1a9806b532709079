import QtQuick 2.12
import ORV.Core 1.0
import "../Style"

// What the scan chart panels share: the screen's chart with one data set
// "Analog", the wavelength label at its lower right and, after a stop or a
// failed measurement, the note that says so above it (the chart gives it the
// room, so no curve crosses it).
// The right margin leaves the last x label inside the panel.
Item {
    id: panel
    readonly property var screen: typeof context !== "undefined" ? context : null
    property bool stopped: false
    property bool failed: false
    property var chartModel: screen ? screen.chartModel : null

    Chart {
        id: chart
        objectName: "scanChart"
        anchors.fill: parent
        anchors.leftMargin: 5
        anchors.rightMargin: 20
        anchors.topMargin: stoppedNote.visible ? stoppedNote.height + 4 : 15
        color: "transparent"
        model: panel.chartModel
        dataset: [ DataSet { name: "Analog" } ]
    }
    Text {
        textFormat: Text.PlainText
        anchors.right: chart.right
        anchors.bottom: chart.bottom
        text: _uvtr.getLamdaStr()
        color: Colors.greyMediumPositiveDisabled
        font.pixelSize: Fonts.labelRegularSize
    }
    Text {
        id: stoppedNote
        objectName: "scanStopped"
        textFormat: Text.PlainText
        visible: panel.stopped || panel.failed
        anchors.horizontalCenter: chart.horizontalCenter
        y: 0
        text: panel.failed ? _uvtr.getEResultType_FailStr() : _uvtr.getEResultType_STOPPEDStr()
        color: Colors.blueDarkPositive
        font.bold: true
        font.pixelSize: Fonts.valueRegularSize
    }
}
