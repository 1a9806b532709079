import QtQuick 2.12
import "../Style"

// The busy indicator: a spinner turning once every 1500 ms on a small face
// over the undimmed screen; it takes every tap until its screen closes it.
PopupFrame {
    objectName: "waitingPopup"
    style: Popups.waitingPopupStyle
    framed: false

    // A face of its own under the spinner, so that it reads over any screen
    // and no text of the screen runs through it.
    Rectangle {
        objectName: "waitingFace"
        anchors.centerIn: parent
        width: spinner.width + 20
        height: spinner.height + 20
        radius: 8
        color: Colors.backgroundColor
        border.color: Colors.itemBorderLineColor
    }
    Image {
        id: spinner
        objectName: "waitingSpinner"
        anchors.centerIn: parent
        source: Images.waitScreen_anim_1
        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 1500
            loops: Animation.Infinite
        }
    }
}
