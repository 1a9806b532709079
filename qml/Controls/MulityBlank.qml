import QtQuick 2.12
import "../Style"

// Blanks at several wavelengths in a list of two columns.
HeaderedList {
    readonly property var screen: typeof context !== "undefined" ? context : null
    model: screen ? screen.listModel : null
    columnWidths: [50, 50]
    headerHeight: 27
    splitLines: true
    touchable: false
    headerStyle: ListTableHeaders.photoMultiResultListTableHeaderStyle
    listStyle: Lists.photoMultiResultListStyle
}
