import QtQuick 2.12

// The column header of a list or table: one button per column with the
// model's header text, enabled only when the model sorts; the sorted column
// shows the order's arrow. A tap on the sorted column toggles the order, on
// another column sorts by it.
Item {
    id: header
    property var contentModel
    property var columnWidths: [100]
    // The part of the header's right end that its frame covers (a rounded
    // corner): the last column's text keeps clear of it and takes the room
    // from its left padding as far as it needs.
    property int endInset: 0
    // The width the percentages refer to.
    property real baseWidth: width
    property var headerStyle: ListTableHeaderStyle {}
    property bool rowSplitLineVisible: false
    readonly property bool sortable: contentModel ? contentModel.sortable === true : false
    // Elide at the right (true) or at the left.
    readonly property bool elideRight: headerStyle.headerTextAlighRight !== undefined ? headerStyle.headerTextAlighRight
                                                                                       : true
    readonly property color splitLineColor: headerStyle.headerTitleSeparationLineColor !== undefined
                                            ? headerStyle.headerTitleSeparationLineColor
                                            : headerStyle.headerSeparationLineColor

    height: headerStyle.headerHeight
    clip: true

    Row {
        anchors.fill: parent
        Repeater {
            model: header.columnWidths
            Rectangle {
                id: column
                objectName: "headerColumn" + index
                readonly property bool indicated: header.sortable && header.contentModel.sortColumn === index
                // The last column, beside the covered end.
                readonly property bool atEnd: header.endInset > 0 && index === header.columnWidths.length - 1
                readonly property real padding: header.headerStyle.headerTextLeftPadding
                // The padding of its text where the text fits beside it, less
                // where it does not, two pixels at least.
                readonly property real endLeftMargin: Math.max(
                    Math.min(padding, 2), Math.min(padding, width - header.endInset - label.regularWidth))
                width: Math.max(1, header.baseWidth * modelData / 100)
                height: header.height
                color: header.headerStyle.headerColor
                enabled: header.sortable
                CondensingText {
                    id: label
                    objectName: "headerText" + index
                    textFormat: Text.PlainText
                    anchors.fill: parent
                    anchors.leftMargin: column.atEnd ? column.endLeftMargin : column.padding
                    anchors.rightMargin: column.indicated ? indicator.width + header.headerStyle.iconRightMargin
                                                          : column.atEnd ? header.endInset : 0
                    // The room the last column's text may take, whatever the
                    // margin its own width leaves.
                    readonly property real placeWidth: column.atEnd && !column.indicated
                                                       ? column.width - Math.min(column.padding, 2) - header.endInset : 0
                    // A column beyond the model's header has no text.
                    text: header.contentModel && header.contentModel.headerData
                          ? header.contentModel.headerData(index, Qt.Horizontal) || "" : ""
                    color: header.headerStyle.headerTextColor
                    font.pixelSize: header.headerStyle.headerTextFontPixelSize
                    horizontalAlignment: header.headerStyle.headerTextHorizontalAlignment
                    verticalAlignment: Text.AlignVCenter
                    elide: header.elideRight ? Text.ElideRight : Text.ElideLeft
                }
                Image {
                    id: indicator
                    objectName: "sortIndicator"
                    visible: column.indicated
                    anchors.right: parent.right
                    anchors.rightMargin: header.headerStyle.iconRightMargin
                    anchors.verticalCenter: parent.verticalCenter
                    source: header.contentModel && header.contentModel.sortOrder === Qt.AscendingOrder
                            ? header.headerStyle.iconAscendingOrder : header.headerStyle.iconDescendingOrder
                }
                Rectangle {
                    visible: header.rowSplitLineVisible
                    width: 1
                    height: parent.height
                    anchors.left: parent.right
                    color: header.splitLineColor
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: column.enabled
                    onClicked: {
                        if (header.contentModel.sortColumn === index)
                            header.contentModel.toggleSortOrder()
                        else
                            header.contentModel.setSortColumn(index)
                    }
                }
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: header.headerStyle.headerSeparationLineColor
    }
}
