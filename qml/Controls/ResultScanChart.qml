import QtQuick 2.12

// The spectrum of a finished scan or spectral colour measurement, with the
// stopped note when the run was stopped.
ScanChart {
    objectName: "resultScanChart"
    chartModel: screen && screen.chartmodel ? screen.chartmodel : null
    stopped: screen !== null && typeof screen.getIsBlankMeasurementStopped === "function"
             && screen.getIsBlankMeasurementStopped()
}
