import QtQuick 2.12
import "../Controls"

// The look of a keyboard page.
QtObject {
    property int actionBarHeight
    property int titleBarHeight
    property int keyboardViewWidth
    property int viewWidth
    property int viewHeight
    property int titleBarBottomLineHeight: 2
    property int frameLeftWidth: 0
    property int frameRightWidth: 0
    property int frameLineWeight: 2
    property color spacerColor: "#FFFFFF"
    property color titleBarBackgroundColor: "#FFFFFF"
    property color titleBarFontColor: "#5C6799"
    property color titleBarBottomLineColor: "#FFFFFF"
    property int titleBarFontPixelSize: 20
    property int titleBarLeftMargin: 16
    property color inputFieldFontColor: "#001366"
    property int inputFieldFontPixelSize: 18
    property color textInfoFontColor: "#808080"
    property int textInfoFontPixelSize: 20
    property color previewBackgroundColor: "#E0E6FF"
    property color previewFontColor: "#001366"
    property int previewFontPixelSize: 20
    property color actionBarHorizontalSeparationLineColor
    property color actionBarVerticalSeparationLineColor
    property color overlayColor: "#99ffffff"
    property color backgroundColor: "#E0E6FF"
    property ImageTextButtonStyle keyboardButtonStyle: ImageTextButtonStyle {}
    property ImageTextButtonStyle keyboardSpecialKeyButtonStyle: ImageTextButtonStyle {}
    property ImageTextButtonStyle keyboardToggleButtonStyle: ImageTextButtonStyle {}
    property ImageTextButtonStyle keyboardSampleSwitchButtonStyle: ImageTextButtonStyle {}
    property ImageTextButtonStyle actionBarButtonStyle: ImageTextButtonStyle {}
    property ScrollBarCustomStyle scrollBarStyle: ScrollBarCustomStyle {}
    property ListTableHeaderStyle selectionListHeaderStyle: ListTableHeaderStyle {}
    property int extendedKeysPixelSize: 24
    property color extendedKeysSelectedBackgroundColor: "lightblue"
    property color extendedKeysUnselectedBackgroundColor: "white"
    property color extendedKeysFontColor: "#808080"
}
