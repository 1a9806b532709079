pragma Singleton
import QtQuick 2.12
import ORV.Controls 1.0 as KitControls
import ORV.Keyboards 1.0 as Kit
import "../Keyboards"

// The styles of the on-screen keyboards: the application keyboard's and the
// kit's generic keyboard on this screen.
QtObject {
    readonly property KeyboardStyle brelantisKeyboardStyle: KeyboardStyle {
        viewWidth: Layouts.viewWidth
        viewHeight: Layouts.viewHeight
        keyboardViewWidth: Layouts.viewWidth
        titleBarHeight: 28
        actionBarHeight: 0
    }
    readonly property Kit.KeyboardStyle keyboardStyle: Kit.KeyboardStyle {
        viewWidth: Layouts.viewWidth
        viewHeight: Layouts.viewHeight
        keyboardViewWidth: Layouts.viewWidth
        titleBarHeight: 30
        actionBarHeight: 34
        frameLeftWidth: 4
        frameRightWidth: 4
        titleBarFontPixelSize: 18
        inputFieldFontPixelSize: 18
        textInfoFontPixelSize: 16
        previewFontPixelSize: 16
        extendedKeysPixelSize: 20
        actionBarButtonStyle: KitControls.ImageTextButtonStyle {
            fontPixelSize: 18
            textCondenses: true
            minimumFontPixelSize: 14
            horizontalTextAlignmentHorizontalMode: Text.AlignHCenter
            textColor_re: Colors.actionButtonTextColor_re
            textColor_pr: Colors.actionButtonTextColor_pr
            textColor_di: Colors.actionButtonTextColor_di
            textColor_ck: Colors.actionButtonTextColor_ck
        }
    }
}
