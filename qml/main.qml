import QtQuick 2.12
import QtQuick.Window 2.12
import "Main"

// The instrument's window: a fixed 480 x 272 screen with the interaction
// layers above its content.
Window {
    id: mainWindow
    objectName: "mainWindow"
    width: 480
    height: 272
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    visible: true
    title: _nonuvtr.getAppTitle()
    color: "#ffffff"

    InteractionLayers {
        anchors.fill: parent
    }
}
