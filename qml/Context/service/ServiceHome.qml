import QtQuick 2.12
import "../Main"
import "../Style"

// The service home page while the PC drives the instrument; no button: the
// PC or the pulled cable ends service mode.
Item {
    id: page
    objectName: "serviceHomePage"
    property var context
    width: Layouts.viewWidth
    height: Layouts.viewHeight

    Rectangle {
        anchors.fill: parent
        color: Colors.backgroundColor
    }
    PageHeader {
        objectName: "serviceHomeTitle"
        title: _uvtr.getServiceStr()
    }
    Text {
        objectName: "serviceHomeText"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        width: parent.width * 2 / 3
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        color: Colors.appButtonTextColor
        font.pixelSize: Fonts.pageInfoFontPixelSize
        text: _nonuvtr.getServiceModeStr()
    }
}
