import QtQuick 2.12
import ORV.Controls 1.0
import ORV.Controls 1.0 as Kit
import "../Style"

// The application's image-text button: margins and font from its style, the
// per-state colours and gradients set on the button itself.
BaseButton {
    id: button
    // An application ImageTextButtonStyle (the kit's type of that name would
    // shadow it here).
    property QtObject style
    property string text
    property string icon
    property string contentIcon
    property bool vertical: true

    clip: true
    contentItem: Item {
        Image {
            id: iconImage
            objectName: "icon"
            visible: button.icon !== ""
            x: button.style ? button.style.iconLeftMargin : 0
            y: button.style ? button.style.iconTopMargin : 0
            source: Kit.Constants.iconSource(button.icon, button.enabled, button.pressed, button.checked)
        }
        Image {
            anchors.centerIn: parent
            visible: button.contentIcon !== ""
            source: button.contentIcon === "" ? "" : button.contentIcon + Constants.iconSufix
        }
        Text {
            textFormat: Text.PlainText
            anchors.fill: parent
            anchors.leftMargin: button.style ? button.style.textLeftMargin : 0
            anchors.rightMargin: button.style ? button.style.textRightMargin : 0
            anchors.bottomMargin: button.style ? button.style.textBottomMargin : 0
            text: button.text
            color: button.textColor
            font.pixelSize: button.style && button.style.fontPixelSize > 0 ? button.style.fontPixelSize : 20
            font.bold: button.style ? button.style.fontBold : false
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: button.vertical ? Text.AlignBottom : Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
}
