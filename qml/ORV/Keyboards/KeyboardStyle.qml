import QtQuick 2.12
import ORV.Controls 1.0

// The look of the kit's keyboard; the application sets the view size, the
// bar heights and the button styles.
QtObject {
    property int actionBarHeight: 60
    property int titleBarHeight: 50
    property int keyboardViewWidth: viewWidth
    property int viewWidth: 800
    property int viewHeight: 480
    property int titleBarBottomLineHeight: 2
    property int frameLeftWidth: 12
    property int frameRightWidth: 12
    property int frameLineWeight: 2
    property color spacerColor: "#FFFFFF"
    property color titleBarBackgroundColor: "#FFFFFF"
    property color titleBarFontColor: "#5C6799"
    property color titleBarBottomLineColor: "#FFFFFF"
    property int titleBarFontPixelSize: 28
    property int titleBarLeftMargin: 16
    property color inputFieldFontColor: "#001366"
    property int inputFieldFontPixelSize: 20
    property color textInfoFontColor: "#808080"
    property int textInfoFontPixelSize: 20
    property color previewBackgroundColor: "#E0E6FF"
    property color previewFontColor: "#001366"
    property int previewFontPixelSize: 20
    property color actionBarHorizontalSeparationLineColor: "#ACB6E0"
    property color actionBarVerticalSeparationLineColor: "#ACB6E0"
    property color overlayColor: "#99ffffff"
    property color backgroundColor: "#E0E6FF"
    property ImageTextButtonStyle keyboardButtonStyle: ImageTextButtonStyle {}
    property ImageTextButtonStyle keyboardSpecialKeyButtonStyle: ImageTextButtonStyle {}
    property ImageTextButtonStyle keyboardToggleButtonStyle: ImageTextButtonStyle {}
    property ImageTextButtonStyle keyboardSampleSwitchButtonStyle: ImageTextButtonStyle {}
    property ImageTextButtonStyle actionBarButtonStyle: ImageTextButtonStyle {}
    property ScrollBarCustomStyle scrollBarStyle: ScrollBarCustomStyle {}
    property ListTableHeaderStyle selectionListHeaderStyle: ListTableHeaderStyle {}
    property TableStyle selectionListStyle: TableStyle {}
    property int extendedKeysPixelSize: 24
    property color extendedKeysSelectedBackgroundColor: "lightblue"
    property color extendedKeysUnselectedBackgroundColor: "white"
    property color extendedKeysFontColor: "#808080"
}
