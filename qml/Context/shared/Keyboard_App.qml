import QtQuick 2.12
import ORV.Keyboards 1.0
import "../Style"

// The page of the generic keyboard (interaction type 0): the kit's keyboard
// in the screen's keyboard style, full size or 95 % of it.
Keyboard {
    readonly property real scale_: interaction_model && !interaction_model.fullscreen ? 0.95 : 1
    keyboardStyle: Keyboards.keyboardStyle
    width: Math.floor(keyboardStyle.viewWidth * scale_)
    height: Math.floor(keyboardStyle.viewHeight * scale_)
}
