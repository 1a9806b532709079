import QtQuick 2.12

// Look of the kit's image-text buttons.
QtObject {
    property color textColor_re
    property color textColor_pr
    property color textColor_di
    property color textColor_lp
    property color textColor_ck
    property color textColor_dc
    property Gradient backgroundGradient_re
    property Gradient backgroundGradient_pr
    property Gradient backgroundGradient_di
    property Gradient backgroundGradient_lp
    property Gradient backgroundGradient_ck
    property Gradient backgroundGradient_dc
    property color borderColor_re
    property color borderColor_pr
    property color borderColor_di
    property color borderColor_lp
    property color borderColor_ck
    property color borderColor_dc
    property int borderWidth: 0
    property int fontPixelSize: 20
    property bool fontBold: false
    // A one-line label too wide for its button takes the semi-condensed face,
    // then shrinks down to minimumFontPixelSize (0: keeps its size).
    property bool textCondenses: false
    property int minimumFontPixelSize: 0
    property int height
    property int width
    property int iconTopMargin: 4
    property int iconLeftMargin: 4
    property int textTopMargin: 4
    property int textBottomMargin: 4
    property int textRightMargin: 4
    property int textLeftMargin: 4
    property int topPadding: 0
    property int horizontalTextAlignmentHorizontalMode: Text.AlignRight
    property int verticalTextAlignmentHorizontalMode: Text.AlignVCenter
    property int horizontalTextAlignmentVerticalMode: Text.AlignHCenter
    property int verticalTextAlignmentVerticalMode: Text.AlignBottom
    property int itemSpacing: 2
}
