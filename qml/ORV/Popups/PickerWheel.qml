import QtQuick 2.12

// One wheel of the date and time picker: three entries, the selected one in
// the middle, the outer ones fading with their distance from the centre.
ListView {
    id: wheel
    property var texts: []
    property int fontSize: 22
    property color textColor: "#001366"
    readonly property real rowHeight: height / 3

    model: texts
    clip: true
    snapMode: ListView.SnapToItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    preferredHighlightBegin: rowHeight
    preferredHighlightEnd: 2 * rowHeight
    highlightMoveDuration: 0
    boundsBehavior: Flickable.StopAtBounds

    // The selected entry back in the middle once the wheel has its size or
    // new entries.
    function recenter() {
        if (currentIndex >= 0 && height > 0)
            positionViewAtIndex(currentIndex, ListView.SnapPosition)
    }
    onHeightChanged: recenter()
    onCountChanged: recenter()
    onCurrentIndexChanged: if (!moving) recenter()

    delegate: Text {
        textFormat: Text.PlainText
        width: wheel.width
        height: wheel.rowHeight
        text: modelData
        font.pixelSize: wheel.fontSize
        color: wheel.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: Math.max(0, 1.0 - Math.abs(y - wheel.contentY - wheel.rowHeight) / (1.5 * wheel.rowHeight))
    }
}
