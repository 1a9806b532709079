pragma Singleton
import QtQuick 2.12

// File endings of the stateful icons: an icon is named by its path without
// ending.
QtObject {
    readonly property string iconSufix: ".png"
    readonly property string iconRegularSufix: "_re.png"
    readonly property string iconPressedSufix: "_pr.png"
    readonly property string iconDisabledSufix: "_di.png"
}
