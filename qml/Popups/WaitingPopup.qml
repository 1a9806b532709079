import QtQuick 2.12
import "../Style"

// The busy indicator: a spinner turning once every 1500 ms over the
// undimmed screen; it takes every tap until its screen closes it.
PopupFrame {
    objectName: "waitingPopup"
    style: Popups.waitingPopupStyle
    framed: false

    Image {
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
