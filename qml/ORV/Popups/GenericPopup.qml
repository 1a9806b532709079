import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

// The kit's popup page for a GenericPopupInteractionContext: a header with
// icon, title and the model's error code, the model's message in a
// scrollable area and a footer of up to four buttons (Button1 to Button4).
// Enter and Return send Return, Escape sends Escape.
Item {
    id: page
    objectName: "genericPopupPage"
    anchors.fill: parent

    property var context: null
    property PopupStyle style: PopupStyle {}
    readonly property var model: context ? context.interactionModel : null

    // The buttons counted from the first: one without text and icon ends the
    // row.
    readonly property var buttons: {
        var list = []
        if (!context)
            return list
        var texts = [context.button1Text, context.button2Text, context.button3Text, context.button4Text]
        var icons = [context.button1IconSource, context.button2IconSource, context.button3IconSource,
                     context.button4IconSource]
        var green = [context.button1GreenStyle, context.button2GreenStyle, context.button3GreenStyle,
                     context.button4GreenStyle]
        var enabled = [context.button1Enabled, context.button2Enabled, context.button3Enabled,
                       context.button4Enabled]
        for (var i = 0; i < 4 && (texts[i] !== "" || icons[i] !== ""); ++i)
            list.push({ text: texts[i], icon: icons[i], green: green[i], enabled: enabled[i], signalId: 10 + i })
        return list
    }

    function answer(signalId) {
        if (page.context)
            page.context.signal(signalId)
    }

    Popup {
        id: popup
        objectName: "genericPopup"
        parent: Overlay.overlay
        modal: true
        dim: page.context ? page.context.dimBackground : true
        closePolicy: Popup.NoAutoClose
        focus: true
        z: page.model ? page.model.z : 0
        width: Math.min(page.style.width, parent ? parent.width : page.style.width)
        height: Math.min(page.style.height, parent ? parent.height : page.style.height)
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0
        padding: 0
        Overlay.modal: Rectangle { color: page.style.overlayColor }
        background: ShadowRectangle { color: page.style.backgroundColor }

        contentItem: ColumnLayout {
            spacing: 0
            Keys.onReturnPressed: page.answer(14)
            Keys.onEnterPressed: page.answer(14)
            Keys.onEscapePressed: page.answer(15)
            focus: true

            Rectangle {
                objectName: "genericPopupHeader"
                Layout.fillWidth: true
                Layout.preferredHeight: page.style.headerHeight
                Layout.maximumHeight: page.style.headerHeight
                color: page.style.headerColor
                Image {
                    id: titleIcon
                    anchors.left: parent.left
                    anchors.leftMargin: page.style.titleIconMargin
                    anchors.verticalCenter: parent.verticalCenter
                    width: page.style.titleIconSize
                    height: width
                    visible: source != ""
                    source: page.context ? page.context.titleIconSource : ""
                }
                Text {
                    objectName: "genericPopupTitle"
                    textFormat: Text.PlainText
                    anchors.left: titleIcon.visible ? titleIcon.right : parent.left
                    anchors.leftMargin: page.style.titleMargin
                    anchors.right: errorCode.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.context ? page.context.titleText : ""
                    color: page.style.headerTextColor
                    font.pixelSize: page.style.headerFontSize
                    font.bold: page.style.headerBold
                    elide: Text.ElideRight
                }
                Text {
                    id: errorCode
                    objectName: "genericPopupErrorCode"
                    textFormat: Text.PlainText
                    anchors.right: parent.right
                    anchors.rightMargin: page.style.errorCodeMargin
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.model ? page.model.errorcode : ""
                    color: page.style.headerTextColor
                    font.pixelSize: page.style.headerFontSize
                    font.bold: page.style.headerBold
                }
            }

            Flickable {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.margins: page.style.messageMargin
                clip: true
                contentHeight: message.implicitHeight
                Text {
                    id: message
                    objectName: "genericPopupMessage"
                    textFormat: Text.PlainText
                    width: parent.width
                    text: page.model ? page.model.message : ""
                    color: page.style.messageTextColor
                    font.pixelSize: page.style.messageFontSize
                    wrapMode: Text.Wrap
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: page.style.lineWeight
                color: page.style.lineColor
                visible: page.buttons.length > 0
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: page.style.footerHeight
                Layout.maximumHeight: page.style.footerHeight
                visible: page.buttons.length > 0
                spacing: 0
                Repeater {
                    model: page.buttons
                    Button {
                        objectName: "genericPopupButton" + (index + 1)
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        enabled: modelData.enabled
                        text: modelData.text
                        icon.source: modelData.icon
                        font.pixelSize: page.style.messageFontSize
                        background: Rectangle {
                            color: modelData.green ? page.style.greenButtonColor
                                                   : parent.down ? page.style.buttonPressedColor
                                                                 : page.style.buttonColor
                            border.color: modelData.green ? page.style.greenSeparatorColor : page.style.lineColor
                            border.width: page.style.lineWeight
                        }
                        contentItem: Text {
                            textFormat: Text.PlainText
                            text: parent.text
                            font: parent.font
                            color: modelData.green ? page.style.greenButtonTextColor : page.style.buttonTextColor
                            opacity: parent.enabled ? 1.0 : 0.4
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                        }
                        onClicked: page.answer(modelData.signalId)
                    }
                }
            }
        }
    }

    Component.onCompleted: {
        popup.open()
        if (page.context) {
            page.context.onCompleted()
            page.context.signalShow()
        }
    }
    Component.onDestruction: if (page.context) page.context.onDestruction()
}
