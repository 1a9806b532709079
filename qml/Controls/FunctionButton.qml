import QtQuick 2.12
import ORV.Controls 1.0
import "../Style"

// A function button of the right column: the pressed picture while pressed.
BaseButton {
    id: button
    property string backgroundImage_re
    property string backgroundImage_pr
    property int functionButtonWidth: Layouts.funcbuttonwidth
    property int functionButtonHeight: Layouts.funcbuttonheight
    width: functionButtonWidth
    height: functionButtonHeight
    background: Image {
        source: button.pressed ? button.backgroundImage_pr : button.backgroundImage_re
    }
}
