import QtQuick 2.12

// The blank of a scan as a chart.
ScanChartPanel {
    stopped: screen && typeof screen.getIsBlankMeasurementStopped === "function"
             ? screen.getIsBlankMeasurementStopped() : false
    failed: screen && typeof screen.getIsMeasurementFailed === "function"
            ? screen.getIsMeasurementFailed() : false
}
