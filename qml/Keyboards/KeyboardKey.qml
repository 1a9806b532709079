import QtQuick 2.12
import "../Style"

// One key: its label is the text it inserts (the raised and lowered "x"
// keys insert only their second character).
Item {
    id: keyItem
    property string key
    property string icon
    property string contentIcon
    property int keyboardZ
    property var context
    property var style
    property bool pressed: touch.pressed
    signal keyPressed(string selectedKey)
    function setContainingItem(item) {}

    readonly property string suffix: !enabled ? Constants.iconDisabledSufix
                                   : pressed ? Constants.iconPressedSufix : Constants.iconRegularSufix
    readonly property bool empty: keyItem.key === "" && icon === "" && contentIcon === ""
    opacity: empty ? 0 : 1

    Rectangle {
        anchors.fill: parent
        color: "#E0E6FF"
        border.color: !keyItem.enabled ? Colors.keyboardButtonBorderColor_di : Colors.keyboardButtonBorderColor
        radius: 3
    }
    Image {
        anchors.fill: parent
        visible: keyItem.icon !== ""
        source: keyItem.icon === "" ? "" : keyItem.icon + keyItem.suffix
    }
    Image {
        anchors.centerIn: parent
        visible: keyItem.contentIcon !== ""
        source: keyItem.contentIcon === "" ? "" : keyItem.contentIcon + Constants.iconSufix
    }
    Text {
        textFormat: Text.PlainText
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: keyItem.key
        font.bold: true
        font.pixelSize: 22
        color: !keyItem.enabled ? Colors.keyboardButtonTextColor_di
             : keyItem.pressed ? Colors.keyboardButtonTextColor_pr : Colors.keyboardButtonTextColor_re
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        enabled: keyItem.enabled && !keyItem.empty
        onClicked: {
            const raisedOrLowered = keyItem.key.length === 2 && keyItem.key[0] === "x"
            keyItem.keyPressed(raisedOrLowered ? keyItem.key[1] : keyItem.key)
        }
    }
}
