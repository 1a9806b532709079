import QtQuick 2.12
import "../Style"

// The reagent measurements of a test kit: five readings and their mean
// below a low header, so that all six rows fit.
HeaderedList {
    readonly property var screen: typeof context !== "undefined" ? context : null
    model: screen ? screen.model : null
    columnWidths: [10, 80]
    headerHeight: 26
    headerStyle: ListTableHeaders.onlineSpectrolistTableHeaderStyle
    listStyle: Lists.onlineSpectroListStyle
}
