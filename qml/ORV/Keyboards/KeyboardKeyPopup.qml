import QtQuick 2.12

// The pressed key's character, enlarged above the key.
Rectangle {
    property alias text: label.text
    property KeyboardStyle keyboardStyle
    width: 48
    height: 56
    radius: 4
    color: keyboardStyle ? keyboardStyle.extendedKeysUnselectedBackgroundColor : "white"
    border.color: "#ACB6E0"
    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        font.pixelSize: 30
        color: "#001366"
    }
}
