import QtQuick 2.12
import "../Style"

// Several wavelengths in a table: wavelength and absorbance or
// transmittance, or all three.
HeaderedList {
    readonly property var screen: typeof context !== "undefined" ? context : null
    model: screen ? screen.model : null
    columnWidths: screen && screen.columnNums === 2 ? [50, 50] : [36, 32, 32]
    headerHeight: 27
    splitLines: true
    touchable: false
    headerStyle: ListTableHeaders.photoMultiResultListTableHeaderStyle
    listStyle: Lists.photoMultiResultListStyle
}
