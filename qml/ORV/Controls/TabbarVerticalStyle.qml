import QtQuick 2.12

QtObject {
    property color tabbarSeparatorLineColorSelected: "black"
    property color tabbarSeparatorLineColorUnselected: "black"
    property color tabbarLeftLineColorSelected: "black"
    property color tabbarLeftLineColorUnselected: "black"
    property color tabbarRightLineColorSelected: "black"
    property color tabbarRightLineColorUnselected: "black"
    property int tabbarWidth: 200
    property ImageTextButtonStyle buttonStyle
    property int frameLineWeight: 1
}
