import QtQuick 2.12
import "../Style"

// The readings at several wavelengths in the screen's value table: two
// columns of 50 % or three of 36, 32 and 32 %; the rows do not react to
// touch, the highlighted lamda row keeps its style.
HeaderedList {
    objectName: "onlineValueTable"
    readonly property var screen: typeof context !== "undefined" ? context : null
    model: screen ? screen.model : null
    columnWidths: screen && screen.columnNums === 2 ? [50, 50] : [36, 32, 32]
    headerHeight: 27
    // Into the gap below the tabs: six rows (five wavelengths and lamda) fit.
    headerTop: -4
    splitLines: true
    touchable: false
    headerStyle: ListTableHeaders.photoMultiResultListTableHeaderStyle
    listStyle: Lists.photoMultiResultListStyle
}
