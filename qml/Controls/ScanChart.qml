import QtQuick 2.12
import "../Style"

// The spectrum of a running scan: the screen's chart, the wavelength label
// at its lower right and the screen's y unit at its upper left.
ScanChartPanel {
    id: panel
    objectName: "onlineScanChart"
    chartModel: screen ? screen.chartmodel : null
    Text {
        objectName: "scanYUnit"
        textFormat: Text.PlainText
        x: 25
        y: 0
        text: panel.screen && panel.screen.yUnit !== undefined ? panel.screen.yUnit : ""
        color: Colors.greyMediumPositiveDisabled
        font.pixelSize: Fonts.labelRegularSize
    }
}
