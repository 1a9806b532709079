import QtQuick 2.12

// Sizes and colours of the kit's date and time picker page.
QtObject {
    property int fontSize: 22
    property int headerFontSize: 22
    property int footerHeight: 65
    property int headerHeight: 60
    property int width: 720
    property int height: 360
    property color lineColor: "#acbfe3"
    property color headerColor: "#001366"
    property color overlayColor: "#99ffffff"
    property color backgroundColor: "#ffffff"
    property color headerTextColor: "#ffffff"
    property color textColor: "#001366"
    property color selectionColor: "#e6ecf8"
    property bool headerBold: true
    property int titleMargin: 10
    property int titleIconSize: 32
    property int titleIconMargin: 20
    property int contentMargins: 20
    property int lineWeight: 1
    property bool animated: false
}
