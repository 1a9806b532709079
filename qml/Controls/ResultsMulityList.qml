import QtQuick 2.12
import "../Style"

// Several results in a list of three columns.
Item {
    id: panel
    readonly property var screen: typeof context !== "undefined" ? context : null
    ListTableHeader {
        id: header
        height: 35
        headerModel: [36, 32, 32]
        contentModel: panel.screen ? panel.screen.resModel : null
        headerStyle: ListTableHeaders.listTableHeaderStyle
    }
    List {
        objectName: "resultList"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columnWidths: [36, 32, 32]
        listModel: panel.screen ? panel.screen.resModel : null
        listStyle: Lists.otherStyle
        rowDisabled: panel.screen !== null && panel.screen.isUserStop === true
    }
}
