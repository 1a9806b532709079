import QtQuick 2.12
import "../Style"

// A stored result's printout lines as a two-column list; its scroll bar stays
// shown while lines lie beyond the rows shown. A label too long for one line
// at the smallest size takes two, and its row two rows.
List {
    id: allData
    objectName: "historyAllData"
    property var context: null
    columnWidths: [45, 55]
    wrapLines: 2
    rowsGrow: true
    rowSplitLineVisible: true
    listModel: context ? context.allDataModel : null
    listStyle: Lists.historyAllDataListStyle
    listInteractive: true
    scrollBarShown: true
}
