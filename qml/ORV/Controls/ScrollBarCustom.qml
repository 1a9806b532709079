import QtQuick 2.12
import QtQuick.Templates 2.12 as T

// The kit's scroll bar: a square handle shown while the content moves and
// for a moment whenever the bar appears, fading out 450 ms later.
T.ScrollBar {
    id: bar
    property ScrollBarCustomStyle scrollBarStyle: ScrollBarCustomStyle {}
    property bool flashOnAppearance: true

    policy: T.ScrollBar.AsNeeded
    padding: scrollBarStyle.padding
    interactive: scrollBarStyle.interactive
    implicitWidth: handle.implicitWidth + leftPadding + rightPadding
    implicitHeight: handle.implicitHeight + topPadding + bottomPadding

    contentItem: Rectangle {
        id: handle
        readonly property int thickness: bar.interactive ? bar.scrollBarStyle.interactiveWidth
                                                         : bar.scrollBarStyle.nonInteractiveWidth
        implicitWidth: thickness
        implicitHeight: thickness
        color: bar.pressed ? bar.scrollBarStyle.barColorPressed : bar.scrollBarStyle.barColorRegular
        opacity: 0
    }
    states: State {
        name: "active"
        when: bar.policy === T.ScrollBar.AlwaysOn || (bar.active && bar.size < 1.0)
        PropertyChanges { target: bar.contentItem; opacity: 0.75 }
    }
    transitions: Transition {
        from: "active"
        SequentialAnimation {
            PauseAnimation { duration: 450 }
            NumberAnimation { target: bar.contentItem; property: "opacity"; duration: 200; to: 0 }
        }
    }

    // A bar that appears shows itself briefly.
    function flash() {
        if (!flashOnAppearance || policy !== T.ScrollBar.AsNeeded)
            return
        active = true
        flashEnd.restart()
    }
    Timer {
        id: flashEnd
        interval: 450
        onTriggered: bar.active = false
    }
    Component.onCompleted: flash()
    onVisibleChanged: if (visible) flash()
}
