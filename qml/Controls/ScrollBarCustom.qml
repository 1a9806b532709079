import QtQuick 2.12
import QtQuick.Templates 2.12 as T

// The application's scroll bar: a rounded handle that fades out 450 ms after
// the content stops moving.
T.ScrollBar {
    id: bar
    property ScrollBarCustomStyle scrollBarStyle: ScrollBarCustomStyle {}
    property bool qdInteractive: false
    readonly property bool isInteractive: scrollBarStyle.interactive || qdInteractive

    padding: 2
    visible: policy !== T.ScrollBar.AlwaysOff
    minimumSize: 0.1
    interactive: isInteractive
    implicitWidth: 20
    implicitHeight: 20

    contentItem: Rectangle {
        id: handle
        x: 16
        implicitWidth: bar.isInteractive ? bar.scrollBarStyle.interactiveWidth : bar.scrollBarStyle.nonInteractiveWidth
        width: Math.max(0, bar.width - 16)
        radius: width / 2
        color: bar.pressed ? bar.scrollBarStyle.barColorPressed : bar.scrollBarStyle.barColorRegular
        opacity: 0
    }
    states: State {
        name: "active"
        when: bar.policy === T.ScrollBar.AlwaysOn || (bar.active && bar.size < 1.0)
        PropertyChanges { target: handle; opacity: 0.75 }
    }
    transitions: Transition {
        from: "active"
        SequentialAnimation {
            PauseAnimation { duration: 450 }
            NumberAnimation { target: handle; property: "opacity"; duration: 200; to: 0 }
        }
    }
}
