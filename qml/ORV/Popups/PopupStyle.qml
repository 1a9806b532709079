import QtQuick 2.12

// Sizes and colours of the kit's generic popup page; the application
// overrides them for its screen.
QtObject {
    property int messageFontSize: 22
    property int headerFontSize: 22
    property int footerHeight: 65
    property int headerHeight: 60
    property int width: 720
    property int height: 360
    property color lineColor: "#acbfe3"
    property color greenSeparatorColor: "black"
    property color headerColor: "#001366"
    property color overlayColor: "#99ffffff"
    property color backgroundColor: "#ffffff"
    property color headerTextColor: "#ffffff"
    property color messageTextColor: "#001366"
    property color buttonColor: "#ffffff"
    property color buttonPressedColor: "#acbfe3"
    property color buttonTextColor: "#001366"
    property color greenButtonColor: "#3c9a3c"
    property color greenButtonTextColor: "#ffffff"
    property bool headerBold: true
    property int titleMargin: 20
    property int errorCodeMargin: 20
    property int titleIconSize: 32
    property int titleIconMargin: 20
    property int messageMargin: 20
    property int lineWeight: 1
    property bool animated: false
    property bool centered: true
}
