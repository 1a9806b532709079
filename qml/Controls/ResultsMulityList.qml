import QtQuick 2.12
import "../Style"

// Several results in a list of three columns; rows drawn disabled after a
// stop by the user.
HeaderedList {
    readonly property var screen: typeof context !== "undefined" ? context : null
    model: screen ? screen.resModel : null
    columnWidths: [40, 30, 30]
    // A result's name (an analyte's) takes two lines before it is cut.
    wrapLines: 2
    rowsDisabled: screen !== null && screen.isUserStop === true
}
