import QtQuick 2.12
import QtQuick.Controls 2.12
import ORV.Core 1.0

// The kit's list over a model::ListModel or its sorted proxy: a column
// header, rows of text cells in percent of the control's width, looks by the
// rows' states, touch, and in edit mode the add, delete and drag icons. It
// changes no rows itself: the screen answers the signals.
Item {
    id: list
    property var listModel
    property var columnWidths: [100]
    property bool headerVisible: true
    property bool longPressable: false
    property bool editable: false
    property bool insertAllowedOnTop: false
    property bool insertAllowedOnBottom: false
    property ListStyle listStyle: ListStyle {}
    property ListTableHeaderStyle headerStyle: ListTableHeaderStyle {}
    property int rowHeight: listStyle.rowHeight
    property int scrollEdgeSize: 6
    readonly property alias view: view

    signal longClick(int index)
    signal shortClick(int index)
    signal addClicked(int index)
    signal addTopRowClicked()
    signal deleteClicked(int index)
    signal dragEntered(int from, int to)
    signal dragActionFinished(int from, int to)

    readonly property bool modelReadonly: listModel ? listModel.readonly === true : false
    readonly property bool modelSortable: listModel ? listModel.sortable === true : false
    readonly property bool anyDeletable: editable && ask("isAnyRowDeletable", undefined, false)
    readonly property int iconSize: rowHeight / 2
    property int heldRow: -1
    property int dragSource: -1

    function ask(name, row, otherwise) {
        if (!listModel || typeof listModel[name] !== "function")
            return otherwise
        return row === undefined ? listModel[name]() : listModel[name](row)
    }
    function columnWidth(c) {
        return Math.max(1, view.width * list.columnWidths[c] / 100)
    }

    ColumnHeader {
        id: header
        objectName: "listHeader"
        visible: list.headerVisible
        width: list.width
        height: visible ? list.headerStyle.headerHeight : 0
        contentModel: list.listModel
        columnWidths: list.columnWidths
        headerStyle: list.headerStyle
    }

    ListView {
        id: view
        objectName: "listView"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        model: list.listModel
        interactive: list.heldRow < 0
        ScrollBar.vertical: ScrollBarCustom { scrollBarStyle: list.listStyle.scrollBarStyle }

        header: Item {
            width: view.width
            height: list.editable && list.insertAllowedOnTop ? list.rowHeight / 2 : 0
            ImageClickable {
                objectName: "addTopRowIcon"
                visible: parent.height > 0
                width: list.iconSize
                height: width
                anchors.right: parent.right
                anchors.rightMargin: list.listStyle.listManipulationIconsRightMargin
                anchors.verticalCenter: parent.bottom
                z: 2
                sourcePath: list.listStyle.listAddIcon
                onClicked: list.addTopRowClicked()
            }
        }
        footer: Item {
            width: view.width
            height: list.editable && list.insertAllowedOnBottom ? list.rowHeight : 0
        }

        add: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 400 } }
        remove: Transition { NumberAnimation { property: "opacity"; to: 0; duration: 200 } }
        displaced: Transition { NumberAnimation { properties: "x,y"; duration: 200 } }

        delegate: RowBackground {
            id: row
            objectName: "row" + index
            readonly property var props: model.rowState
            readonly property var cells: model.object
            readonly property bool dragged: list.heldRow === index
            readonly property bool takesInput: !list.modelReadonly && rowState !== RowPropertiesModel.Disabled

            width: view.width
            height: list.rowHeight
            colours: list.listStyle
            rowState: props ? props.state : RowPropertiesModel.Regular
            rowStyle: props ? props.style : RowPropertiesModel.Normal
            lineWeight: dragged ? 3 : 1
            opacity: dragged ? 0.75 : 1
            // Earlier rows above later ones: the add icon on a row's bottom edge shows.
            z: dragged ? view.count + 1 : view.count - index

            Row {
                anchors.fill: parent
                Repeater {
                    model: list.columnWidths
                    CondensingText {
                        objectName: "cell" + index
                        textFormat: Text.PlainText
                        width: list.columnWidth(index)
                        height: row.height
                        leftPadding: list.listStyle.cellTextLeftPadding
                                     + (index === 0 && list.anyDeletable ? list.iconSize + list.listStyle.listManipulationIconsLeftMargin : 0)
                        rightPadding: list.listStyle.cellTextRightPadding
                        text: row.cells && row.cells[index] !== undefined ? row.cells[index] : ""
                        maximumLineCount: 1
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: list.listStyle.rowTextFontPixelSize
                        color: row.textColor
                    }
                }
            }

            RowTouchArea {
                objectName: "rowTouch"
                anchors.fill: parent
                enabled: row.takesInput && !list.editable
                pressAndHoldInterval: list.listStyle.pressAndHoldInterval
                rowProperties: row.props
                longPressable: list.longPressable
                onShortClicked: list.shortClick(index)
                onLongClicked: list.longClick(index)
            }

            ImageClickable {
                objectName: "deleteIcon"
                visible: list.editable && list.ask("isRowDeletable", index, false)
                width: list.iconSize
                height: width
                x: list.listStyle.listManipulationIconsLeftMargin
                anchors.verticalCenter: parent.verticalCenter
                z: 2
                sourcePath: list.listStyle.listDeleteIcon
                onClicked: list.deleteClicked(index)
            }
            ImageClickable {
                objectName: "addIcon"
                visible: list.editable && !list.modelSortable && list.heldRow < 0 && list.ask("isRowInsertable", index, false)
                width: list.iconSize
                height: width
                anchors.right: parent.right
                anchors.rightMargin: list.listStyle.listManipulationIconsRightMargin
                anchors.verticalCenter: parent.bottom
                z: 3
                sourcePath: list.listStyle.listAddIcon
                onClicked: list.addClicked(index + 1)
            }
            Image {
                id: handle
                objectName: "dragIcon"
                visible: list.editable && !list.modelSortable && list.ask("isRowDraggable", index, false)
                width: list.iconSize
                height: width
                anchors.right: parent.right
                anchors.rightMargin: list.listStyle.listManipulationIconsRightMargin + width
                                     + list.listStyle.rowManipulationIconsSpacing
                anchors.verticalCenter: parent.verticalCenter
                z: 2
                source: list.listStyle.listDragAndDropIcon
                MouseArea {
                    anchors.fill: parent
                    enabled: handle.visible
                    onPressed: {
                        list.heldRow = index
                        list.dragSource = -1
                    }
                    onPositionChanged: list.dragTo(mapToItem(view.contentItem, mouse.x, mouse.y).y)
                    onReleased: list.drop(mapToItem(view.contentItem, mouse.x, mouse.y).y)
                    onCanceled: list.heldRow = -1
                }
            }
        }

        Component.onCompleted: {
            if (count > 0 && list.listModel && list.listModel.initialIndex !== undefined)
                positionViewAtIndex(Math.max(0, Math.min(count - 1, list.listModel.initialIndex)), ListView.Center)
        }
    }

    // Scrolls while a held row is within scrollEdgeSize of the top or bottom,
    // at 1000 pixels a second, when the rows do not all fit.
    Timer {
        id: edgeScroll
        property int direction: 0
        interval: 16
        repeat: true
        running: direction !== 0 && list.heldRow >= 0 && view.contentHeight > view.height
        onTriggered: view.contentY = Math.max(view.originY, Math.min(view.originY + view.contentHeight - view.height,
                                                                     view.contentY + direction * 16))
    }

    function rowAt(y) {
        return view.indexAt(10, y)
    }
    // The held row over content position y: the row under it, or the next in
    // its lower half; no move onto itself or its lower neighbour.
    function dragTo(y) {
        const inView = y - view.contentY
        edgeScroll.direction = inView < scrollEdgeSize ? -1 : (inView > view.height - scrollEdgeSize ? 1 : 0)
        const target = rowAt(y)
        if (target < 0 || heldRow < 0)
            return
        const item = view.itemAtIndex(target)
        const within = item ? y - item.y : rowHeight / 2
        const destination = within > rowHeight / 2 ? target + 1 : target
        if (destination === heldRow || destination === heldRow + 1)
            return
        if (dragSource < 0)
            dragSource = heldRow
        dragEntered(heldRow, destination)
        heldRow = destination > heldRow ? destination - 1 : destination
        view.positionViewAtIndex(Math.min(destination, view.count - 1), ListView.Contain)
    }
    function drop(y) {
        edgeScroll.direction = 0
        const first = dragSource >= 0 ? dragSource : heldRow
        const on = rowAt(y)
        heldRow = -1
        dragSource = -1
        dragActionFinished(first, on >= 0 ? on : first)
    }
}
