import QtQuick 2.12

QtObject {
    property color tabbarSeparatorLineColorSelected: "black"
    property color tabbarSeparatorLineColorUnselected: "black"
    property color tabbarBottomLineColorSelected: "black"
    property color tabbarBottomLineColorUnselected: "black"
    property color tabbarTopLineColorSelected: "black"
    property color tabbarTopLineColorUnselected: "black"
    property int tabbarHeight: 60
    property ImageTextButtonStyle buttonStyle
    property bool centerTabContent: false
    property int frameLineWeight: 1
    property int topPaddingText: 0
}
