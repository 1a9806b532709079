import QtQuick 2.12
import ORV.Controls 1.0

// A function button whose picture lies in a box of its own at (xpos, ypos).
BaseButton {
    id: button
    property int funButtonWidth
    property int funButtonHeight
    property int xpos
    property int ypos
    property string backgroundImage_re
    property string backgroundImage_pr
    background: Rectangle {
        color: "transparent"
        x: button.xpos
        y: button.ypos
        width: button.funButtonWidth
        height: button.funButtonHeight
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            fillMode: Image.PreserveAspectFit
            source: button.pressed ? button.backgroundImage_pr : button.backgroundImage_re
        }
    }
}
