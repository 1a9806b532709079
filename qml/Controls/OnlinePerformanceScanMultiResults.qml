import QtQuick 2.12

// The scan performance tests' results.
PerformanceResultTables {
    resultModel: screen ? screen.listAllDataChart_model : null
    resultColumns: [15, 35, 20, 30]
    statusColumns: [58, 42]
}
