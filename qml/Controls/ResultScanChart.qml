import QtQuick 2.12

// The spectrum of a finished scan or spectral colour measurement, with the
// note that says when the run was stopped or its measurement failed.
ScanChart {
    objectName: "resultScanChart"
    chartModel: screen && screen.chartmodel ? screen.chartmodel : null
    stopped: screen !== null && typeof screen.getIsBlankMeasurementStopped === "function"
             && screen.getIsBlankMeasurementStopped()
    failed: screen !== null && typeof screen.getIsMeasurementFailed === "function"
            && screen.getIsMeasurementFailed()
}
