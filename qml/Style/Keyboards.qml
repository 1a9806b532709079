pragma Singleton
import QtQuick 2.12
import "../Keyboards"

// The application keyboard's style.
QtObject {
    readonly property KeyboardStyle brelantisKeyboardStyle: KeyboardStyle {
        viewWidth: Layouts.viewWidth
        viewHeight: Layouts.viewHeight
        keyboardViewWidth: Layouts.viewWidth
        titleBarHeight: 28
        actionBarHeight: 0
    }
}
