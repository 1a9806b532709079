import QtQuick 2.12
import "../Style"

// A page footer: a line above, the page's own items on the background.
Rectangle {
    default property alias content: body.data
    width: Layouts.viewWidth
    height: Layouts.pageFooterHeight
    color: Colors.backgroundColor
    Rectangle { width: parent.width; height: 1; color: Colors.mainBorderLineColor }
    Item { id: body; anchors.fill: parent; anchors.topMargin: 1 }
}
