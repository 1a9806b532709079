import QtQuick 2.12
import "../Style"

// What the multi-result panels of the performance tests share: the results
// in an upper table (rows drawn disabled after a stop) and, in a strip 27
// high below a line, the overall status. Results beyond the rows shown (ten
// reference peaks, five reference wavelengths) keep the scroll bar shown
// and scroll.
Item {
    id: panel
    readonly property var screen: typeof context !== "undefined" ? context : null
    property var resultModel: null
    property var resultColumns: [100]
    property var statusColumns: [77, 23]
    readonly property bool stopped: screen !== null && screen.isMeasurementStop === true

    HeaderedList {
        objectName: "performanceResults"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: line.top
        model: panel.resultModel
        columnWidths: panel.resultColumns
        headerHeight: 27
        splitLines: true
        scrollBarShown: true
        interactiveScrollBar: true
        rowsDisabled: panel.stopped
        headerStyle: ListTableHeaders.performanceTestListTableHeaderStyle
        listStyle: Lists.performanceTestListStyle
    }
    Rectangle { id: line; anchors.bottom: status.top; width: parent.width; height: 1; color: "#ACB6E0" }
    List {
        id: status
        objectName: "overallStatus"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 27
        columnWidths: panel.statusColumns
        rowSplitLineVisible: true
        listModel: panel.screen ? panel.screen.overallStatusModel : null
        listStyle: Lists.performanceTestListStyle
        enabled: false
    }
}
