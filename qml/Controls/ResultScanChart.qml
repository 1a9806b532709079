import QtQuick 2.12

// The spectrum of a finished scan or spectral colour measurement, with the
// stopped note when the run was stopped.
ScanChart {
    objectName: "resultScanChart"
    stopped: screen !== null && typeof screen.getIsBlankMeasurementStopped === "function"
             && screen.getIsBlankMeasurementStopped()
}
