import QtQuick 2.12
import "../Style"

// The live spectrum of the wavelength-accuracy and baseline-flatness tests,
// laid out as every spectrum chart: the axis name at the chart's lower
// right, the y unit at its upper left.
ScanChartPanel {
    id: panel
    objectName: "performanceSpectrumChart"
    property string tipText: ""
    width: 388
    height: 206
    chartModel: screen ? screen.chartmodel : null
    Text {
        objectName: "yUnitLabel"
        textFormat: Text.PlainText
        x: 25
        y: 0
        width: parent.width / 2
        elide: Text.ElideRight
        text: panel.screen ? panel.screen.yUnit : ""
        color: Colors.greyMediumPositiveDisabled
        font.pixelSize: Fonts.labelRegularSize
    }
}
