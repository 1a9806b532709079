import QtQuick 2.12
import QtQuick.Controls 2.12
import "Style"
import "Main"

// The instrument's window: a fixed 480 x 272 screen holding the home page
// (the page host of the screen stack) under the interaction layers.
ApplicationWindow {
    id: mainWindow
    objectName: "mainWindow"
    x: 10
    y: 100
    visible: true
    width: Layouts.viewWidth
    height: Layouts.viewHeight
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    title: _nonuvtr.getAppTitle()
    color: Colors.backgroundColor

    Item {
        id: content
        objectName: "mainContent"
        anchors.fill: parent

        // The home page: the home screens and the page stack.
        Component.onCompleted: {
            const home = Qt.createComponent("Context/Home.qml")
            if (home.status === Component.Ready)
                home.createObject(content, { "objectName": "home" })
            else
                console.warn(home.errorString())
        }
    }

    InteractionLayers {
        anchors.fill: parent
    }
}
