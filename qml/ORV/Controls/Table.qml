import QtQuick 2.12
import QtQuick.Controls 2.12
import ORV.Core 1.0

// The kit's table over a model::TableModel or its sorted proxy: an optional
// column header and rows of cells in percent of the control's width, a cell
// showing an icon or an image and text by its column type, looks and touch by
// the row's state.
Item {
    id: table
    property var tableModel
    property var columnWidths: [100]
    property bool headerVisible: false
    property bool longpressable: false
    property TableStyle tableStyle: TableStyle {}
    property ListTableHeaderStyle headerStyle: ListTableHeaderStyle {}
    readonly property alias view: view

    signal longClick(int index)
    signal shortClick(int index)

    readonly property bool modelReadonly: tableModel ? tableModel.readonly === true : false

    function columnWidth(c) {
        const share = c < columnWidths.length ? columnWidths[c] : 0
        return Math.max(1, view.width * share / 100)
    }
    function alignment(c) {
        const a = tableModel && tableModel.columnHorizontalAlignment ? tableModel.columnHorizontalAlignment(c) : 0
        return a === 1 ? Text.AlignHCenter : a === 2 ? Text.AlignRight : Text.AlignLeft
    }
    // The row initialIndex at the top, or the end when the rows below it do
    // not fill the view, or the top when all rows fit.
    function scrollToInitialIndex() {
        const index = tableModel && tableModel.initialIndex !== undefined ? tableModel.initialIndex : -1
        const rowHeight = tableStyle.rowHeight
        if (index < 0 || index >= view.rows || view.contentHeight <= view.height)
            view.contentY = 0
        else if ((view.rows - index) * rowHeight < view.height)
            view.contentY = view.contentHeight - view.height - 1
        else
            view.contentY = rowHeight * index - 1
    }

    ColumnHeader {
        id: header
        objectName: "tableHeader"
        visible: table.headerVisible
        width: table.width
        height: visible ? table.headerStyle.headerHeight : 0
        contentModel: table.tableModel
        columnWidths: table.columnWidths
        headerStyle: table.headerStyle
    }

    TableView {
        id: view
        objectName: "tableView"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        model: table.tableModel
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        columnSpacing: 0
        rowSpacing: 0
        columnWidthProvider: function (column) { return table.columnWidth(column) }
        rowHeightProvider: function (row) { return table.tableStyle.rowHeight }
        onWidthChanged: forceLayout()
        onContentHeightChanged: if (contentY > Math.max(0, contentHeight - height)) contentY = Math.max(0, contentHeight - height)
        ScrollBar.vertical: ScrollBarCustom { scrollBarStyle: table.tableStyle.scrollBarStyle }

        delegate: RowBackground {
            id: cell
            objectName: "cell" + row + "_" + column
            readonly property var props: model.rowState
            readonly property bool iconCell: model.colType === "TypeIcon"
            colours: table.tableStyle
            rowState: props ? props.state : RowPropertiesModel.Regular
            rowStyle: props ? props.style : RowPropertiesModel.Normal

            Image {
                objectName: "cellIcon"
                visible: cell.iconCell
                anchors.centerIn: parent
                height: parent.height * 0.6
                fillMode: Image.PreserveAspectFit
                source: cell.iconCell && table.tableModel ? table.tableModel.iconPath(String(model.object)) : ""
            }
            Row {
                visible: !cell.iconCell
                anchors.fill: parent
                anchors.leftMargin: table.tableStyle.cellTextLeftPadding
                anchors.rightMargin: table.tableStyle.cellTextRightPadding
                spacing: 4
                Image {
                    id: cellImage
                    anchors.verticalCenter: parent.verticalCenter
                    visible: source != ""
                    source: !cell.iconCell && model.imageSource ? model.imageSource : ""
                }
                Text {
                    objectName: "cellText"
                    textFormat: Text.PlainText
                    width: parent.width - (cellImage.visible ? cellImage.width + parent.spacing : 0)
                    height: parent.height
                    text: model.object !== undefined ? model.object : ""
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: table.alignment(column)
                    font.pixelSize: table.tableStyle.rowTextFontPixelSize
                    color: cell.textColor
                }
            }
            RowTouchArea {
                anchors.fill: parent
                enabled: cell.iconCell ? cell.rowState !== RowPropertiesModel.Disabled
                                       : !table.modelReadonly && cell.rowState !== RowPropertiesModel.Disabled
                pressAndHoldInterval: table.tableStyle.pressAndHoldInterval
                rowProperties: cell.props
                longPressable: table.longpressable
                onShortClicked: table.shortClick(row)
                onLongClicked: table.longClick(row)
            }
        }
    }
    Component.onCompleted: Qt.callLater(scrollToInitialIndex)
}
