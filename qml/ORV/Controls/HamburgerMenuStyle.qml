import QtQuick 2.12

// Sizes, colours and motion of the kit's drawer menu.
QtObject {
    property int titleHeight: 70
    property color titleTextColor: "#ffffff"
    property int titleFontSize: 28
    property bool titleBold: true
    property int titlePadding: 10
    property color titleColor: "#5C7099"
    property color frameColor: "#5C7099"
    property color backgroundColor: "#CCDDFF"
    property color overlayColor: "#99ffffff"
    property color borderColor: "#424572"
    property color shadowColor: "#51618C"
    property real enterVelocity: 7
    property real exitVelocity: 7
    property int maxDepth: 4
    property int entryWidth: 100
    property int entryHeight: 60
    property int entryHorizontalMargin: 6
    property int entryFontSize: 20
    property color entryTextColor: "#002366"
    property color selectedEntryColor: "#FFFFFF"
    property color entryBorderColor: "#5E729B"
    property color entryShadowColor: "#B5C1D9"
    property color entryColor: "#CCDDFF"
    property color entryPressedColor: "#FFFFFF"
    property real disabledOpacity: 0.25
    property string subMenuIndicator: "qrc:///icons/drilldown_listitem"
    property int subMenuIndicatorRightMargin: 5
    property int backgroundColorAnimationDuration: 250
    property real subMenuSlideVelocity: 1200
    property int padding: 10
    property int entrySpacing: 4
    property int footerHeight: 80
    property int footerSpacing: 6
    property int footerTopPadding: 8
    property int handleBottomMargin: 35
}
