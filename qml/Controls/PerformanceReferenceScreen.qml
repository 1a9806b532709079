import QtQuick 2.12
import "../Style"

// The reference values of a performance test.
HeaderedList {
    readonly property var screen: typeof context !== "undefined" ? context : null
    model: screen ? screen.referenceModel : null
    columnWidths: [20, 35, 45]
    headerHeight: 27
    splitLines: true
    touchable: false
    headerStyle: ListTableHeaders.performanceTestListTableHeaderStyle
    listStyle: Lists.performanceTestListStyle
}
