import QtQuick 2.12
import "../Style"

// Blanks at several wavelengths in a list of two columns.
Item {
    id: panel
    readonly property var screen: typeof context !== "undefined" ? context : null
    ListTableHeader {
        id: header
        height: 27
        headerModel: [50, 50]
        rowSplitLineVisible: true
        contentModel: panel.screen ? panel.screen.listModel : null
        headerStyle: ListTableHeaders.photoMultiResultListTableHeaderStyle
    }
    List {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columnWidths: [50, 50]
        rowSplitLineVisible: true
        listModel: panel.screen ? panel.screen.listModel : null
        listStyle: Lists.photoMultiResultListStyle
        rowDisabled: false
        enabled: false
    }
}
