pragma Singleton
import QtQuick 2.12

// Pixel sizes and families of the texts. "Tahoma" is drawn in Noto Sans.
QtObject {
    property int itemTextPixelSize: 20
    readonly property int actionButtonFontPixelSize: 20
    readonly property int tabButtonFontPixelSize: 20
    readonly property int fontPix25: 30
    readonly property int titleTextPixelSize: 28
    readonly property bool titleTextBold: true

    readonly property string tahomaFamily: "Noto Sans"
    // The semi-condensed face of Noto Sans, for narrow cells and titles.
    readonly property string narrowFamily: "Noto Sans SemiCondensed, Noto Sans CJK SC, Noto Sans Thai"
    readonly property int homeButtonFontPixelSize: 16
    readonly property int onlineHelpContentFontPixelSize: 16
    readonly property int onlineResultFontPixelSize: 16
    readonly property int blankTextFontPixelSize: 16
    readonly property int onlineScreenBlankLamdaFontPixelSize: 14
    readonly property int onlineScreenBlankWavelengthFontPixelSize: 16
    readonly property int pageTitleFontPixelSize: 18
    readonly property int pageInfoFontPixelSize: 18
    readonly property int onlineHelpTitleFontPixelSize: 18
    readonly property int colorResFooterTextPixelSize: 18

    readonly property int standardSize: 18
    readonly property int labelRegularSize: 16
    readonly property int keypadKeySize: 35
    readonly property int extralargeSize: 18
    readonly property int indexSize: 22
    readonly property int valueLargeSize: 66
    readonly property int labelLargeSize: 29
    readonly property int valueMediumSize: 41
    readonly property int labelMediumSize: 26
    readonly property int valueRegularSize: 24
    readonly property int largeSize: 15
    readonly property int legendSize: 9
}
