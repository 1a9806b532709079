import QtQuick 2.12
import "../Style"

// The page of interaction type 2050: the application keyboard over the
// window, full size or 95 % of it.
Keyboard {
    id: page
    z: interaction_model ? interaction_model.z : 0
    readonly property real scale_: fullscreen ? 1 : 0.95
    width: Math.floor(Layouts.viewWidth * scale_)
    height: Math.floor(Layouts.viewHeight * scale_)
}
