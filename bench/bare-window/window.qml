import QtQuick 2.12
import QtQuick.Window 2.12

Window {
    visible: true
    width: 480
    height: 272
    color: "#f0f0f0"

    Rectangle {
        x: 16; y: 16
        width: 200; height: 56
        radius: 6
        color: "#2060a0"
        Text {
            anchors.centerIn: parent
            text: "Home"
            color: "white"
            font.pixelSize: 20
        }
    }
}
