import QtQuick 2.12
import "../Style"

// A stored result's printout lines as a two-column list.
List {
    id: allData
    objectName: "historyAllData"
    property var context: null
    columnWidths: [45, 55]
    rowSplitLineVisible: true
    listModel: context ? context.allDataModel : null
    listStyle: Lists.historyAllDataListStyle
    listInteractive: true
}
