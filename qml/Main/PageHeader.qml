import QtQuick 2.12
import "../Style"

// A page header: the title on the header colour, a line below.
Rectangle {
    property alias title: titleText.text
    width: Layouts.viewWidth
    height: Layouts.pageHeaderHeight
    color: Colors.pageHeaderBgColor
    Text {
        id: titleText
        textFormat: Text.PlainText
        anchors.fill: parent
        anchors.leftMargin: 10
        color: Colors.neutralLightNegative
        font.pixelSize: Fonts.pageTitleFontPixelSize
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Colors.mainBorderLineColor }
}
