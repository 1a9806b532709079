import QtQuick 2.12
import QtQuick.Controls 2.12
import ORV.Core 1.0
import ORV.Controls 1.0 as Kit
import "../Style"

// The application's list over a model::ListModel (or its sorted proxy):
// columns in percent of the parent's width, row looks by the row's state and
// style, type, start, status and USB icons asked of the model per row, edit
// icons, touch and dragging. It changes no rows itself: the screen answers
// the signals.
Item {
    id: list
    enum EditModeState {
        Disabled = 0,
        Enabled = 1,
        Editing = 2
    }

    property bool rowDisabled: false
    property bool usbIconVisible: false
    property bool longPressable: false
    property int rowHeight: listStyle.rowHeight
    readonly property int rowManipulationIconsSpacing: 10
    property var listModel
    property bool rowSplitLineVisible: false
    property int editMode: List.EditModeState.Disabled
    property var columnWidths: [100]
    // The column whose texts may take wrapLines lines (a result's name):
    // past one, a text the narrow face does not hold shrinks and wraps
    // before it is cut.
    property int wrapColumn: 0
    property int wrapLines: 1
    // Rows grow to the wrapping column's lines where its text needs them;
    // otherwise every row is one row high and a text shrinks to fit it.
    property bool rowsGrow: false
    // With rows that grow: a text that does not fit its line at the list's
    // size and in its face takes the lines as it is, like its neighbours,
    // rather than condensing or shrinking first.
    property bool wrapsAtListSize: false
    // The smallest size a cell's text shrinks to.
    readonly property int cellMinimumPixelSize: 12
    property int scrollEdgeSize: 6
    property ListStyle listStyle: ListStyle {}
    property bool listInteractive: false
    // The scroll bar stays shown while the rows do not all fit, so that a
    // list holding more than it shows says so.
    property bool scrollBarShown: false
    // Shown for good while rows lie beyond the view; not before the view
    // has its height, or the bar would show for a moment on every list.
    readonly property bool scrollBarKept: scrollBarShown && view.height > 0 && view.contentHeight > view.height
    readonly property alias view: view

    signal longClick(int index)
    signal addClicked(int index)
    signal deleteClicked(int index)
    signal dragEntered(int from, int to)
    signal shortClick(int index)

    readonly property bool modelSortable: listModel ? listModel.sortable === true : false
    property int heldRow: -1

    function ask(name, row, otherwise) {
        return listModel && typeof listModel[name] === "function" ? listModel[name](row) : otherwise
    }

    ListView {
        id: view
        objectName: "listView"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        // Whole rows only: the view ends at the last row that fits.
        height: Math.floor(parent.height / list.rowHeight) * list.rowHeight
        clip: true
        model: list.listModel
        interactive: list.editMode !== List.EditModeState.Editing
        ScrollBar.vertical: ScrollBarCustom {
            // Named (and so laid out as a control) where it stays shown.
            objectName: list.scrollBarShown ? "listScrollBar" : ""
            width: 20
            scrollBarStyle: list.listStyle.scrollBarStyle
            qdInteractive: list.listInteractive
            policy: list.scrollBarKept ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            // Shown for good, the handle stays clear of the page frame that
            // covers the list's last pixels.
            rightPadding: list.scrollBarShown ? 6 : 0
            leftPadding: list.scrollBarShown ? 10 : 16
        }

        delegate: Kit.RowBackground {
            id: row
            objectName: "row" + index
            readonly property var props: model.rowState
            readonly property int rowStateValue: props ? props.state : RowPropertiesModel.Regular
            readonly property var cells: model.object
            readonly property bool dragged: list.heldRow === index
            readonly property int typeIcon: list.usbIconVisible ? -1 : list.ask("isRowLeftIconShowByType", index, -1)
            readonly property bool startIcon: !list.usbIconVisible && list.ask("isRowRightIconShowStart", index, false)
            readonly property int statusDot: list.ask("isRowRightIconShowByStatus", index, -1)

            // The wrapping cell's text on one line of the face and at the
            // size it may take, against the room its cell gives it.
            TextMetrics {
                id: wrapCellLine
                font.family: list.wrapsAtListSize ? Qt.application.font.family : Fonts.narrowFamily
                font.pixelSize: list.wrapsAtListSize ? list.listStyle.rowTextPixelSizeDefault
                                                     : list.cellMinimumPixelSize
                font.bold: list.listStyle.contentTextBold
                text: list.rowsGrow && row.cells && row.cells[list.wrapColumn] !== undefined
                      ? row.cells[list.wrapColumn] : ""
            }
            readonly property real wrapCellRoom: (list.parent ? list.parent.width : list.width)
                                                 * list.columnWidths[list.wrapColumn] / 100
                                                 - list.listStyle.cellTextLeftPadding
                                                 - list.listStyle.cellTextRightPadding
                                                 - (list.wrapColumn === 0 && typeImage.visible
                                                    ? typeImage.x + typeImage.width : 0)
            readonly property bool wrapCellWraps: list.rowsGrow && list.wrapLines > 1
                                                  && wrapCellLine.advanceWidth > wrapCellRoom

            colours: list.listStyle
            rowState: rowStateValue
            rowStyle: props ? props.style : RowPropertiesModel.Normal
            forceDisabled: list.rowDisabled
            backgroundFollowsStyle: false
            lineWeight: dragged ? 3 : 1
            // A scroll bar that stays shown keeps a strip of its own.
            width: view.width - (list.scrollBarKept ? 12 : 0)
            height: list.rowHeight * (wrapCellWraps ? list.wrapLines : 1)
            radius: 2
            opacity: dragged ? 0.75 : 1

            Image {
                id: typeImage
                objectName: "typeIcon"
                readonly property var names: ["", "app_photometricIcon", "app_scanIcon", "app_quantificationIcon",
                                              "app_colorIcon", "app_tervalinIcon"]
                readonly property string suffix: row.rowStateValue === RowPropertiesModel.Regular ? "_re"
                                                 : row.rowStateValue === RowPropertiesModel.Pressed ? "_pr" : ""
                visible: row.typeIcon >= 1 && row.typeIcon <= 5 && suffix !== ""
                x: list.listStyle.listManipulationIconsLeftMargin
                anchors.verticalCenter: parent.verticalCenter
                width: list.rowHeight / 2
                height: width
                source: visible ? list.listStyle[names[row.typeIcon] + suffix] : ""
            }

            Row {
                anchors.fill: parent
                Repeater {
                    model: list.columnWidths
                    Item {
                        readonly property bool first: index === 0
                        readonly property bool last: index === list.columnWidths.length - 1
                        width: (list.parent ? list.parent.width : list.width) * modelData / 100
                        height: row.height
                        // A cell the regular face does not hold takes the narrow one.
                        Kit.CondensingText {
                            objectName: "cell" + index
                            textFormat: Text.PlainText
                            anchors.fill: parent
                            anchors.leftMargin: list.listStyle.cellTextLeftPadding
                                                + (parent.first && typeImage.visible ? typeImage.x + typeImage.width : 0)
                            // The last column's text stays clear of a scroll bar's strip.
                            anchors.rightMargin: list.listStyle.cellTextRightPadding
                                                 + (parent.last && dot.visible ? dot.width : 0)
                                                 + (parent.last ? Math.max(0, (list.parent ? list.parent.width : list.width) - row.width) : 0)
                            text: row.cells && row.cells[index] !== undefined ? row.cells[index] : ""
                            readonly property int lines: index === list.wrapColumn ? list.wrapLines : 1
                            // What the narrow face does not hold shrinks (and wraps, where
                            // the column takes more lines) before it is cut.
                            fontSizeMode: lines === 1 ? Text.HorizontalFit
                                        : list.wrapsAtListSize ? Text.FixedSize : Text.Fit
                            condenses: lines === 1 || !list.wrapsAtListSize
                            minimumPixelSize: list.cellMinimumPixelSize
                            wrapMode: lines > 1 ? Text.WordWrap : Text.NoWrap
                            maximumLineCount: lines
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: list.listStyle.listTextAlighRight ? Text.AlignRight : Text.AlignLeft
                            font.bold: list.listStyle.contentTextBold
                            font.pixelSize: list.listStyle.rowTextPixelSizeDefault
                            color: row.textColor
                        }
                        Rectangle {
                            visible: list.rowSplitLineVisible
                            width: 1
                            height: parent.height
                            x: parent.last ? parent.width : parent.width - 1
                            color: row.lineColor
                        }
                    }
                }
            }

            Image {
                objectName: "startIcon"
                visible: row.startIcon
                anchors.right: parent.right
                anchors.rightMargin: list.listStyle.listManipulationIconsRightMargin
                anchors.verticalCenter: parent.verticalCenter
                source: !visible ? ""
                      : list.listStyle.methodListStartIconPrefix + (index + 1)
                        + (row.rowStateValue === RowPropertiesModel.Pressed ? "_pr.png" : ".png")
            }
            Rectangle {
                id: dot
                objectName: "statusDot"
                visible: row.statusDot !== -1
                width: list.rowHeight / 3
                height: width
                radius: width / 2
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                color: row.statusDot === 1 ? "#00b050" : row.statusDot === 2 ? "#ff0000"
                     : row.statusDot === 3 ? "#0080ff" : "transparent"
            }
            Image {
                objectName: "usbIcon"
                visible: list.usbIconVisible
                anchors.right: parent.right
                anchors.rightMargin: list.listStyle.listManipulationIconsRightMargin
                anchors.verticalCenter: parent.verticalCenter
                source: !visible ? "" : list.listStyle.usbImportAndExportMethodListIconPrefix + (index + 1)
                                        + (row.rowStateValue === RowPropertiesModel.Pressed ? "_icon_pressed.png"
                                                                                             : "_icon_normal.png")
            }

            Rectangle {
                visible: row.dragged
                width: parent.width
                height: 3
                color: row.lineColor
            }

            MouseArea {
                id: touch
                objectName: "rowTouch"
                anchors.fill: parent
                enabled: !list.rowDisabled
                pressAndHoldInterval: 800
                property bool longPress: false
                onPressed: {
                    longPress = false
                    if (row.props && row.rowStateValue !== RowPropertiesModel.Disabled
                            && list.editMode === List.EditModeState.Disabled)
                        row.props.state = RowPropertiesModel.Pressed
                }
                onContainsMouseChanged: {
                    if (!containsMouse && pressed && row.props && list.editMode === List.EditModeState.Disabled
                            && row.rowStateValue === RowPropertiesModel.Pressed)
                        row.props.state = RowPropertiesModel.Regular
                }
                onPressAndHold: {
                    if (list.editMode === List.EditModeState.Disabled && list.longPressable)
                        longPress = true
                }
                // A drag hands the touch to the list, which scrolls: the
                // pressed row is let go unmarked.
                onCanceled: {
                    longPress = false
                    if (row.props && row.rowStateValue === RowPropertiesModel.Pressed)
                        row.props.state = RowPropertiesModel.Regular
                }
                onReleased: {
                    if (longPress) {
                        longPress = false
                        list.longClick(index)
                        return
                    }
                    if (row.props && row.rowStateValue !== RowPropertiesModel.Disabled)
                        row.props.state = RowPropertiesModel.Regular
                    // A row whose own state is Disabled takes no tap.
                    if (row.rowStateValue !== RowPropertiesModel.Disabled && containsMouse)
                        list.shortClick(index)
                }
            }

            // Edit icons
            Kit.ImageClickable {
                objectName: "addIcon"
                visible: list.editMode !== List.EditModeState.Disabled && !list.modelSortable
                         && list.editMode !== List.EditModeState.Editing && list.ask("isRowInsertable", index, false)
                width: list.rowHeight / 2
                height: width
                anchors.right: parent.right
                anchors.verticalCenter: parent.bottom
                z: 2
                sourcePath: list.listStyle.listAddIcon
                onClicked: {
                    list.editMode = List.EditModeState.Disabled
                    list.addClicked(index + 1)
                }
            }
            Kit.ImageClickable {
                objectName: "deleteIcon"
                visible: list.editMode !== List.EditModeState.Disabled && list.ask("isRowDeletable", index, false)
                width: list.rowHeight / 2
                height: width
                x: list.listStyle.listManipulationIconsLeftMargin
                anchors.verticalCenter: parent.verticalCenter
                z: 2
                sourcePath: list.listStyle.listDeleteIcon
                onClicked: {
                    list.editMode = List.EditModeState.Disabled
                    list.deleteClicked(index)
                }
            }
            Image {
                id: dragIcon
                objectName: "dragIcon"
                visible: list.editMode !== List.EditModeState.Disabled
                         && ((!list.modelSortable && list.ask("isRowDraggable", index, false)) || row.dragged)
                width: list.rowHeight / 2
                height: width
                anchors.right: parent.right
                anchors.rightMargin: width + list.rowManipulationIconsSpacing
                anchors.verticalCenter: parent.verticalCenter
                z: 2
                source: list.listStyle.listDragAndDropIcon
                MouseArea {
                    anchors.fill: parent
                    enabled: dragIcon.visible
                    onPressed: {
                        list.editMode = List.EditModeState.Editing
                        list.heldRow = index
                    }
                    onPositionChanged: list.dragTo(index, mapToItem(view.contentItem, mouse.x, mouse.y).y)
                    onReleased: {
                        list.editMode = List.EditModeState.Enabled
                        list.heldRow = -1
                    }
                }
            }
        }
    }

    // Below the last whole row the list's own room: a drag there scrolls
    // the rows as one on them does.
    MouseArea {
        id: band
        objectName: "listBand"
        anchors.top: view.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        enabled: view.interactive && view.contentHeight > view.height
        property real startY: 0
        property real startContentY: 0
        property real lastY: 0
        property real lastTime: 0
        property real speed: 0
        function scrollTo(contentY) {
            view.contentY = Math.max(view.originY,
                                     Math.min(view.originY + view.contentHeight - view.height, contentY))
        }
        onPressed: {
            view.cancelFlick()
            startY = mouse.y
            startContentY = view.contentY
            lastY = mouse.y
            lastTime = Date.now()
            speed = 0
        }
        onPositionChanged: {
            const now = Date.now()
            if (now > lastTime)
                speed = (mouse.y - lastY) * 1000 / (now - lastTime)
            lastY = mouse.y
            lastTime = now
            scrollTo(startContentY - (mouse.y - startY))
        }
        onReleased: view.flick(0, speed)
    }

    Timer {
        id: edgeScroll
        property int direction: 0
        interval: 16
        repeat: true
        running: direction !== 0 && list.heldRow >= 0
        onTriggered: view.contentY = Math.max(0, Math.min(view.contentHeight - view.height,
                                                          view.contentY + direction * 16))
    }

    // The row moves under the finger at content position y: the destination
    // is the row under it, or the one after in its lower half; no move onto
    // itself or its lower neighbour.
    function dragTo(source, y) {
        const inView = y - view.contentY
        edgeScroll.direction = inView < scrollEdgeSize ? -1 : (inView > view.height - scrollEdgeSize ? 1 : 0)
        const target = view.indexAt(10, y)
        if (target < 0)
            return
        const within = y - target * rowHeight
        if (within < 10 || within > rowHeight - 10)
            return
        const destination = within > rowHeight / 2 ? target + 1 : target
        if (destination === source || destination === source + 1)
            return
        dragEntered(source, destination)
        view.positionViewAtIndex(Math.min(destination, view.count - 1), ListView.Contain)
    }
}
