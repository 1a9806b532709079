import QtQuick 2.12
import "../Style"

// The reagent measurements of a test kit.
HeaderedList {
    readonly property var screen: typeof context !== "undefined" ? context : null
    model: screen ? screen.model : null
    columnWidths: [10, 80]
    headerHeight: 34
    headerStyle: ListTableHeaders.onlineSpectrolistTableHeaderStyle
    listStyle: Lists.onlineSpectroListStyle
}
