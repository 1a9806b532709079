import QtQuick 2.12
import "../Style"

// The peaks and valleys of a scan, laid out as the scan's data table.
HeaderedList {
    readonly property var screen: typeof context !== "undefined" ? context : null
    model: screen ? screen.listPeakAndValleyChart_model : null
    columnWidths: [15, 15, 30, 40]
    headerTop: -2
    listStyle: Lists.resultListStyleForScanMeasurement
}
