import QtQuick 2.12
import QtQuick.Controls 2.12
import "../Style"

// The last screen while the instrument powers off: the shutdown picture
// over the whole display, shown at once.
Item {
    id: page
    objectName: "shutDownPage"
    property var context
    width: Layouts.viewWidth
    height: Layouts.viewHeight

    Popup {
        objectName: "shutDownPopup"
        visible: true
        parent: Overlay.overlay
        anchors.centerIn: Overlay.overlay
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        z: 1000
        padding: 0
        modal: true
        closePolicy: Popup.NoAutoClose
        background: Rectangle { color: "transparent" }
        contentItem: Item {
            Rectangle {
                anchors.fill: parent
                color: Colors.backgroundColor
            }
            Image {
                objectName: "shutDownImage"
                anchors.centerIn: parent
                source: Images.shutdown_image
            }
        }
    }
}
