import QtQuick 2.12

// Two pictures in turn, every 2 s while both timer flags are set.
Item {
    id: dynamic
    property string sourceImage1
    property string sourceImage2: ""
    property bool bTimerEnable: false
    property bool bTimerStart: false
    property int selectedIndex: 0
    Image {
        height: parent.height
        anchors.centerIn: parent
        fillMode: Image.PreserveAspectFit
        source: dynamic.selectedIndex % 2 === 0 ? dynamic.sourceImage1 : dynamic.sourceImage2
    }
    Timer {
        interval: 2000
        repeat: true
        running: dynamic.bTimerEnable && dynamic.bTimerStart
        onTriggered: dynamic.selectedIndex += 1
    }
}
