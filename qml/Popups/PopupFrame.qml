import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import "../Style"
import ORV.Controls 1.0

// What the popup pages of the application share: a modal popup in the
// generic popup style, centred on the screen, not closed by outside taps and
// stacked by its model's z; a title bar with the icon at the left, the title
// centred and the error code at the right (none at title height 0); the
// page's own items below it.
// A notice is a strip over the top of the screen instead: no title bar, the
// screen below it undimmed (taps on it are still taken by the popup).
// When made it tells its context it is shown. Enter and Return send Return,
// Escape sends Escape, and a close request of the model (bclosePopUp) sends
// Return.
Item {
    id: frame
    anchors.fill: parent

    property var context: null
    readonly property var interactionModel: context ? context.interactionModel : null
    property var style: Popups.genericPopupStyle
    property bool framed: true
    property bool notice: false
    property bool keysAnswer: true
    property string titleText: interactionModel && interactionModel.titleText !== undefined
                               ? interactionModel.titleText : ""
    property string titleIconSource
    property int titleHeight: 72
    readonly property alias popup: popup
    default property alias content: body.data

    function answer(signalId) {
        if (frame.context)
            frame.context.signal(signalId)
    }

    Connections {
        target: frame.interactionModel
        ignoreUnknownSignals: true
        function onBclosePopUpChanged() {
            if (frame.interactionModel.bclosePopUp)
                frame.answer(14)
        }
    }

    Popup {
        id: popup
        objectName: "popupFrame"
        parent: Overlay.overlay
        modal: true
        dim: frame.framed && !frame.notice
        closePolicy: Popup.NoAutoClose
        focus: true
        z: frame.interactionModel ? frame.interactionModel.z : 0
        width: Math.min(frame.style.width, parent ? parent.width : frame.style.width)
        height: frame.notice ? Popups.noticeHeight
                             : Math.min(frame.style.height, parent ? parent.height : frame.style.height)
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent && !frame.notice ? Math.round((parent.height - height) / 2) : 0
        padding: 0
        Overlay.modal: Rectangle { color: frame.style.overlayColor }
        background: Item {}

        contentItem: FocusScope {
            focus: true
            Keys.onReturnPressed: if (frame.keysAnswer) frame.answer(14)
            Keys.onEnterPressed: if (frame.keysAnswer) frame.answer(14)
            Keys.onEscapePressed: if (frame.keysAnswer) frame.answer(15)

            // The card of the popup: a light face with a shadow, inset so
            // that the dimmed screen shows around it.
            Rectangle {
                id: card
                objectName: "popupCard"
                visible: frame.framed
                anchors.fill: parent
                anchors.margins: frame.notice ? 2 : 6
                color: "#F7F9FF"
                radius: 4
                border.color: Colors.itemBorderLineColor
                border.width: 1

                Item {
                    id: titleBar
                    objectName: "popupTitleBar"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: frame.titleHeight
                    visible: frame.titleHeight > 0
                    Image {
                        id: titleIcon
                        objectName: "popupTitleIcon"
                        anchors.left: parent.left
                        anchors.leftMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: frame.titleHeight < 48 ? 28 : 40
                        height: width
                        sourceSize.width: 48
                        sourceSize.height: 48
                        source: frame.titleIconSource
                        visible: frame.titleIconSource !== ""
                    }
                    CondensingText {
                        objectName: "popupTitle"
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        width: 300
                        // Two lines stay clear of the card's top edge and of
                        // the line below. The compact bar holds one line: the
                        // narrow face, then a smaller size, before it elides.
                        readonly property bool oneLine: frame.titleHeight < 48
                        height: oneLine ? parent.height : parent.height - 12
                        text: frame.titleText
                        color: frame.style.headerTextColor
                        font.pixelSize: frame.style.headerFontSize
                        font.bold: true
                        condenses: oneLine
                        wrapMode: oneLine ? Text.NoWrap : Text.WordWrap
                        maximumLineCount: oneLine ? 1 : 2
                        fontSizeMode: oneLine ? Text.HorizontalFit : Text.VerticalFit
                        minimumPixelSize: 16
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    Text {
                        objectName: "popupErrorCode"
                        textFormat: Text.PlainText
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: frame.interactionModel ? frame.interactionModel.errorcode : ""
                        color: frame.style.headerTextColor
                        font.pixelSize: Fonts.standardSize
                    }
                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        height: 1
                        color: Colors.rowSeparationLineColorRegular
                    }
                }
            }

            // The page's own items, below the title bar.
            Item {
                id: body
                anchors.fill: parent
                anchors.topMargin: frame.framed ? card.anchors.margins + frame.titleHeight : 0
                anchors.bottomMargin: frame.framed ? card.anchors.margins + (frame.notice ? 0 : 8) : 0
                anchors.leftMargin: frame.framed ? card.anchors.margins + 8 : 0
                anchors.rightMargin: frame.framed ? card.anchors.margins + 8 : 0
            }
        }
    }

    Component.onCompleted: {
        popup.open()
        if (frame.context)
            frame.context.signalShow()
    }
}
