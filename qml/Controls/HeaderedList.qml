import QtQuick 2.12
import "../Style"

// What the list panels share: the application's header over its list, one
// model, one set of column widths.
Item {
    id: panel
    property var model: null
    property var columnWidths: [100]
    property int wrapColumn: 0
    property int wrapLines: 1
    property bool rowsGrow: false
    property bool wrapsAtListSize: false
    property int headerHeight: 35
    // Where the header's top lies (negative: above the panel's top).
    property int headerTop: 0
    // The panels sit in the page's frame, whose rounded top-right corner
    // and border cover the header's last pixels: the last column's text
    // keeps that clear, as the rows keep their right padding.
    property int headerEndInset: 10
    property var headerStyle: ListTableHeaders.listTableHeaderStyle
    property var listStyle: Lists.otherStyle
    property bool splitLines: false
    property bool rowsDisabled: false
    property bool touchable: true
    property bool interactiveScrollBar: false
    // The scroll bar stays shown while the rows do not all fit.
    property bool scrollBarShown: false
    readonly property alias list: list

    ListTableHeader {
        id: header
        objectName: "panelHeader"
        anchors.topMargin: panel.headerTop
        height: panel.headerHeight
        headerModel: panel.columnWidths
        rowSplitLineVisible: panel.splitLines
        contentModel: panel.model
        headerStyle: panel.headerStyle
        endInset: panel.headerEndInset
    }
    List {
        id: list
        objectName: "panelList"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columnWidths: panel.columnWidths
        wrapColumn: panel.wrapColumn
        wrapLines: panel.wrapLines
        rowsGrow: panel.rowsGrow
        wrapsAtListSize: panel.wrapsAtListSize
        rowSplitLineVisible: panel.splitLines
        listModel: panel.model
        listStyle: panel.listStyle
        rowDisabled: panel.rowsDisabled
        listInteractive: panel.interactiveScrollBar
        scrollBarShown: panel.scrollBarShown
        enabled: panel.touchable
    }
}
