import QtQuick 2.12
import QtQuick.Controls 2.12

// The kit's drawer menu: slides in from the left edge and shows the menu
// tree as up to maxDepth columns side by side, with an optional footer entry
// under the first column. Choosing a leaf closes the drawer and triggers the
// entry; closing it otherwise restores the navigation it had when it opened.
Item {
    id: control
    objectName: "hamburgerMenu"
    anchors.fill: parent

    property string menuTitle: ""
    property HamburgerMenuStyle menuStyle: HamburgerMenuStyle {}
    property bool disableAnimations: false
    readonly property alias opened: drawer.opened
    property alias interactive: drawer.interactive
    property var rootMenu: null
    property var footerMenu: null
    property int drawerInactiveTopMargin: 0
    property int hamburgerMenuHeight: height

    // Navigation: the models of the open columns, the selected row of each
    // (-1: none), the number of columns shown and whether the footer's
    // sub-menu is open.
    property var path: []
    property var selection: []
    property int depth: 0
    property bool footerSelected: false
    property var snapshot: null
    property bool leafChosen: false

    readonly property int columnWidth: menuStyle.entryWidth + 2 * menuStyle.entryHorizontalMargin
    readonly property var footerEntry: footerMenu && footerMenu.rowCount() > 0 ? footerMenu.child(0) : null

    function resetNavigation() {
        path = rootMenu ? [rootMenu] : []
        selection = [-1]
        depth = rootMenu ? 1 : 0
        footerSelected = false
    }
    function open() { drawer.open() }
    function close() { drawer.close() }

    onRootMenuChanged: resetNavigation()
    onFooterMenuChanged: resetNavigation()

    // A tap on the row of a column.
    function tap(column, row) {
        var model = path[column]
        var hasChildren = model.data(model.index(row, 0), 259)
        var newPath = path.slice(0, column + 1)
        var newSelection = selection.slice(0, column + 1)
        if (selection[column] === row) {
            // Again on the selected entry: its sub-menu closes, or the drawer.
            if (!hasChildren) {
                drawer.close()
                return
            }
            newSelection[column] = -1
            path = newPath
            selection = newSelection
            depth = column + 1
            return
        }
        newSelection[column] = row
        if (hasChildren && column + 1 < menuStyle.maxDepth) {
            newPath.push(model.child(row))
            newSelection.push(-1)
            path = newPath
            selection = newSelection
            depth = column + 2
            return
        }
        path = newPath
        selection = newSelection
        depth = column + 1
        leafChosen = true
        drawer.close()
        model.trigger(row)
    }

    function tapFooter() {
        if (typeof _contextManager !== "undefined" && _contextManager)
            _contextManager.controlClicked()
        if (!footerEntry)
            return
        if (footerEntry.rowCount() === 0) {
            leafChosen = true
            drawer.close()
            footerMenu.trigger(0)
            return
        }
        footerSelected = !footerSelected
        if (footerSelected) {
            path = [rootMenu, footerEntry]
            selection = [-1, -1]
            depth = 2
        } else {
            resetNavigation()
        }
    }

    Drawer {
        id: drawer
        objectName: "hamburgerDrawer"
        edge: Qt.LeftEdge
        z: 100
        y: control.drawerInactiveTopMargin
        height: control.hamburgerMenuHeight - control.drawerInactiveTopMargin
        width: Math.max(control.depth, 1) * control.columnWidth + 2 * control.menuStyle.padding
        padding: 0
        dragMargin: control.interactive ? Qt.styleHints.startDragDistance : 0
        Overlay.modal: Rectangle { color: control.menuStyle.overlayColor }
        enter: Transition { SmoothedAnimation { velocity: control.disableAnimations ? -1 : control.menuStyle.enterVelocity } }
        exit: Transition { SmoothedAnimation { velocity: control.disableAnimations ? -1 : control.menuStyle.exitVelocity } }
        background: Rectangle {
            color: control.menuStyle.backgroundColor
            border.color: control.menuStyle.borderColor
        }

        onOpened: {
            control.leafChosen = false
            control.snapshot = { path: control.path, selection: control.selection, depth: control.depth,
                                 footerSelected: control.footerSelected }
        }
        onClosed: {
            if (!control.leafChosen && control.snapshot) {
                control.path = control.snapshot.path
                control.selection = control.snapshot.selection
                control.depth = control.snapshot.depth
                control.footerSelected = control.snapshot.footerSelected
            }
            control.snapshot = null
        }

        Column {
            anchors.fill: parent

            Rectangle {
                width: parent.width
                height: control.menuStyle.titleHeight
                color: control.menuStyle.titleColor
                Text {
                    objectName: "hamburgerTitle"
                    textFormat: Text.PlainText
                    anchors.fill: parent
                    anchors.margins: control.menuStyle.titlePadding
                    text: control.menuTitle
                    color: control.menuStyle.titleTextColor
                    font.pixelSize: control.menuStyle.titleFontSize
                    font.bold: control.menuStyle.titleBold
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
            }

            Row {
                id: columns
                x: control.menuStyle.padding
                height: parent.height - control.menuStyle.titleHeight

                // Every column exists; those beyond the depth are hidden, so
                // that opening one keeps the others as they are.
                Repeater {
                    model: control.menuStyle.maxDepth

                    ListView {
                        id: column
                        readonly property int columnIndex: index
                        objectName: "hamburgerColumn" + index
                        visible: index < control.depth
                        width: control.columnWidth
                        // Whole entries only: the column ends at the last entry that fits.
                        readonly property int room: columns.height - (index === 0 && control.footerEntry ? control.menuStyle.footerHeight : 0)
                        readonly property int step: control.menuStyle.entryHeight + control.menuStyle.entrySpacing
                        height: topMargin + Math.max(1, Math.floor((room - topMargin + spacing) / step)) * step - spacing
                        topMargin: control.menuStyle.padding
                        spacing: control.menuStyle.entrySpacing
                        clip: true
                        model: index < control.path.length ? control.path[index] : null

                        delegate: Rectangle {
                            objectName: "hamburgerEntry" + column.columnIndex + "_" + index
                            x: control.menuStyle.entryHorizontalMargin
                            width: control.menuStyle.entryWidth
                            height: control.menuStyle.entryHeight
                            readonly property bool selected: control.selection[column.columnIndex] === index
                            color: selected || area.pressed ? control.menuStyle.selectedEntryColor
                                                            : control.menuStyle.entryColor
                            border.color: control.menuStyle.entryBorderColor
                            opacity: model.enabled ? 1.0 : control.menuStyle.disabledOpacity
                            Behavior on color {
                                enabled: !control.disableAnimations
                                ColorAnimation { duration: control.menuStyle.backgroundColorAnimationDuration }
                            }
                            Text {
                                textFormat: Text.PlainText
                                anchors.fill: parent
                                anchors.margins: control.menuStyle.entrySpacing
                                anchors.rightMargin: indicator.visible ? indicator.width + 2 * control.menuStyle.subMenuIndicatorRightMargin
                                                                       : control.menuStyle.entrySpacing
                                text: model.title
                                color: control.menuStyle.entryTextColor
                                font.pixelSize: control.menuStyle.entryFontSize
                                // Words break between words only; a long word shrinks to fit.
                                wrapMode: Text.WordWrap
                                fontSizeMode: Text.Fit
                                minimumPixelSize: 12
                                elide: Text.ElideRight
                                verticalAlignment: Text.AlignVCenter
                            }
                            Image {
                                id: indicator
                                anchors.right: parent.right
                                anchors.rightMargin: control.menuStyle.subMenuIndicatorRightMargin
                                anchors.verticalCenter: parent.verticalCenter
                                visible: model.hasChildren
                                // The indicator is named without its state ending.
                                source: visible ? control.menuStyle.subMenuIndicator + Constants.iconRegularSufix : ""
                            }
                            MouseArea {
                                id: area
                                anchors.fill: parent
                                enabled: model.enabled
                                onClicked: control.tap(column.columnIndex, index)
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "hamburgerFooter"
            visible: control.footerEntry !== null
            x: control.menuStyle.padding + control.menuStyle.entryHorizontalMargin
            y: parent.height - control.menuStyle.footerHeight + control.menuStyle.footerTopPadding
            width: control.menuStyle.entryWidth
            height: control.menuStyle.footerHeight - control.menuStyle.footerTopPadding - control.menuStyle.footerSpacing
            color: control.footerSelected ? control.menuStyle.selectedEntryColor : control.menuStyle.entryColor
            border.color: control.menuStyle.entryBorderColor
            Text {
                textFormat: Text.PlainText
                anchors.fill: parent
                anchors.margins: control.menuStyle.entrySpacing
                text: control.footerEntry ? control.footerEntry.getTitle() : ""
                color: control.menuStyle.entryTextColor
                font.pixelSize: control.menuStyle.entryFontSize
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
            MouseArea {
                anchors.fill: parent
                onClicked: control.tapFooter()
            }
        }
    }

    Image {
        objectName: "hamburgerHandle"
        parent: Overlay.overlay
        z: 101
        visible: control.interactive
        opacity: control.enabled ? 1.0 : 0.6
        x: drawer.position * drawer.width
        y: (parent ? parent.height : control.height) - height - control.menuStyle.handleBottomMargin
        source: drawer.position > 0 ? "qrc:///icons/drawer_handle_left_open.png"
                                    : "qrc:///icons/drawer_handle_left_closed.png"
    }
}
