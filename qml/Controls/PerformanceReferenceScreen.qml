import QtQuick 2.12
import "../Style"

// The reference values of a performance test.
Item {
    id: panel
    readonly property var screen: typeof context !== "undefined" ? context : null
    ListTableHeader {
        id: header
        height: 27
        headerModel: [20, 35, 45]
        rowSplitLineVisible: true
        contentModel: panel.screen ? panel.screen.referenceModel : null
        headerStyle: ListTableHeaders.performanceTestListTableHeaderStyle
    }
    List {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columnWidths: [20, 35, 45]
        rowSplitLineVisible: true
        listModel: panel.screen ? panel.screen.referenceModel : null
        listStyle: Lists.performanceTestListStyle
        enabled: false
    }
}
