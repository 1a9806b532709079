import QtQuick 2.12
import "../Style"

// The progress of the sub-board firmware update; the page has no way out.
Item {
    id: page
    objectName: "subboardFwUpdatePage"
    property var context
    width: Layouts.viewWidth
    height: Layouts.viewHeight

    property real progress: 0.1

    Rectangle {
        anchors.fill: parent
        color: Colors.backgroundColor
    }
    Text {
        objectName: "subboardFwUpdateText"
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 - height - 20
        width: parent.width * 2 / 3
        maximumLineCount: 2
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        color: Colors.appButtonTextColor
        font.pixelSize: Fonts.homeButtonFontPixelSize
        text: _uvtr.getSubboardFWUpdateStr()
    }
    Rectangle {
        objectName: "subboardFwUpdateBar"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2
        width: parent.width * 2 / 3
        height: 30
        radius: 3
        color: "#e6e6e6"
        Rectangle {
            width: parent.width * Math.max(0, Math.min(1, page.progress))
            height: parent.height
            radius: 3
            color: "#17a81a"
        }
        Text {
            objectName: "subboardFwUpdatePercent"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            font.pixelSize: Fonts.homeButtonFontPixelSize
            // 1 only once the last step is done.
            text: (page.progress >= 1 ? 100 : Math.floor(page.progress * 100)) + "%"
        }
    }
    Connections {
        target: page.context
        function onFwPercentChanged() { page.progress = page.context.get_fwPercent() }
    }
}
