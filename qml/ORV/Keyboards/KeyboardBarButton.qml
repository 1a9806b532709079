import QtQuick 2.12
import ORV.Controls 1.0

// A button of the keyboard's title and action bars.
ImageTextButton {
    property KeyboardStyle keyboardStyle
    vertical: false
    style: keyboardStyle.actionBarButtonStyle
    background: Rectangle {
        color: parent.pressed || parent.checked ? "#7489E6" : "#FFFFFF"
        border.color: parent.keyboardStyle.actionBarVerticalSeparationLineColor
    }
}
