import QtQuick 2.12
import QtQuick.Templates 2.12 as T
import ORV.Controls 1.0 as Kit

// The application's scroll bar: a rounded handle 16 pixels in from the
// bar's left edge; it does not flash when it appears.
Kit.ScrollBarCustom {
    id: bar
    property bool qdInteractive: false
    readonly property bool isInteractive: scrollBarStyle.interactive || qdInteractive

    scrollBarStyle: ScrollBarCustomStyle {}
    flashOnAppearance: false
    padding: 2
    // The handle runs from 16 pixels right of the bar's left edge to its
    // right edge.
    leftPadding: 16
    rightPadding: 0
    visible: policy !== T.ScrollBar.AlwaysOff
    minimumSize: 0.1
    interactive: isInteractive
    implicitWidth: 20
    implicitHeight: 20

    contentItem: Rectangle {
        // A handle as long as the bar has nothing to scroll: it goes at once
        // (the rows of a list just emptied), not as it fades.
        visible: bar.size < 1.0
        implicitWidth: bar.isInteractive ? bar.scrollBarStyle.interactiveWidth : bar.scrollBarStyle.nonInteractiveWidth
        radius: width / 2
        color: bar.pressed ? bar.scrollBarStyle.barColorPressed : bar.scrollBarStyle.barColorRegular
        opacity: 0
    }
}
