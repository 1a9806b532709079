pragma Singleton
import QtQuick 2.12

// English texts kept with the style; the pages take their texts from the
// translators.
QtObject {
    readonly property string appTitle: "UV/VIS spectrophotometer"
}
