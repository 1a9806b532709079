import QtQuick 2.12

// The photometric performance tests' results; the coded check standard
// (analysis type 13) has its own columns.
PerformanceResultTables {
    resultModel: screen ? screen.resultModel : null
    resultColumns: screen && screen.analysisType === 13 ? [30, 25, 20, 25] : [20, 24, 30, 26]
}
