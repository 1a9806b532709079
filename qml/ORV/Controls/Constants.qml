pragma Singleton
import QtQuick 2.12

// File endings of the stateful icons: an icon is named by its path without
// ending.
QtObject {
    readonly property string iconSufix: ".png"
    readonly property string iconRegularSufix: "_re.png"
    readonly property string iconPressedSufix: "_pr.png"
    readonly property string iconDisabledSufix: "_di.png"

    // The icon of a button in its state: pressed or checked, regular, or
    // disabled; empty without an icon.
    function iconSource(icon, enabled, pressed, checked) {
        if (icon === "")
            return ""
        return icon + (!enabled ? iconDisabledSufix : pressed || checked ? iconPressedSufix : iconRegularSufix)
    }
}
