import QtQuick 2.12

// The adjustment scan as a chart, 388 x 206.
ScanChartPanel {
    width: 388
    height: 206
    stopped: screen && typeof screen.getIsMeasurementStopped === "function" ? screen.getIsMeasurementStopped() : false
}
