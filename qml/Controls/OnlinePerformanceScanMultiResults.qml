import QtQuick 2.12

// The scan performance tests' results; the results can be tapped.
PerformanceResultTables {
    resultModel: screen ? screen.listAllDataChart_model : null
    resultColumns: [15, 35, 20, 30]
    resultsTouchable: true
    statusColumns: [58, 42]
}
