import QtQuick 2.12

// An image that answers a tap: press and release are forwarded, a click gives
// the click feedback and then `clicked`.
Item {
    id: clickable
    property alias sourcePath: image.source
    signal clicked()
    signal pressed()
    signal released()

    Image {
        id: image
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: false
        onPressed: clickable.pressed()
        onReleased: clickable.released()
        onClicked: {
            _contextManager.controlClicked()
            clickable.clicked()
        }
    }
}
