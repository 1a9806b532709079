import QtQuick 2.12
import "../Style"

// All data points of a scan: wavelength and values in four columns, the
// header 2 pixels above the panel; the scroll bar can be dragged.
HeaderedList {
    readonly property var screen: typeof context !== "undefined" ? context : null
    model: screen ? screen.listAllDataChart_model : null
    columnWidths: [15, 15, 30, 40]
    headerTop: -2
    listStyle: Lists.resultListStyleForScanMeasurement
    interactiveScrollBar: true
}
