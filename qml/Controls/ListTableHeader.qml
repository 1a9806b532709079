import QtQuick 2.12

// The header of a list: one button per column over the list's model, which
// sorts by a tapped column or toggles the order of the sorted one.
Item {
    id: header
    property var headerModel: [100]
    property var contentModel
    property bool rowSplitLineVisible: false
    property ListTableHeaderStyle headerStyle: ListTableHeaderStyle {}
    readonly property bool sortable: contentModel ? contentModel.sortable === true : false

    anchors.top: parent ? parent.top : undefined
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: headerStyle.headerHeight
    clip: true

    Row {
        anchors.fill: parent
        Repeater {
            model: header.headerModel
            Rectangle {
                id: column
                objectName: "headerColumn" + index
                readonly property bool indicated: header.sortable && header.contentModel.sortColumn === index
                width: (header.parent ? header.parent.width : header.width) * modelData / 100
                height: header.height
                color: header.headerStyle.headerColor
                enabled: header.sortable
                Text {
                    anchors.fill: parent
                    anchors.leftMargin: header.headerStyle.headerTextLeftPadding
                    anchors.rightMargin: column.indicated ? indicator.width + header.headerStyle.iconRightMargin : 0
                    text: header.contentModel && header.contentModel.headerData
                          ? header.contentModel.headerData(index, Qt.Horizontal) : ""
                    color: header.headerStyle.headerTextColor
                    font.pixelSize: header.headerStyle.headerTextFontPixelSize
                    horizontalAlignment: header.headerStyle.headerTextHorizontalAlignment
                    verticalAlignment: Text.AlignVCenter
                    elide: header.headerStyle.headerTextAlighRight ? Text.ElideRight : Text.ElideLeft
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
                    color: header.headerStyle.headerTitleSeparationLineColor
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
