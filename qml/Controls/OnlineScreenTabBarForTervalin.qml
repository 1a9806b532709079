import QtQuick 2.12
import QtQuick.Controls 2.12
import "../Style"

// The tab row of test-kit screens: entries with a title and an enable flag;
// a hidden bar's tabs are disabled and empty.
TabBar {
    id: bar
    property var tabListModel: []
    property int currentIndexTab: 0
    signal currentIndexSelected(int index)
    x: 10
    y: 2
    height: 39
    width: 400
    spacing: 1
    padding: 0
    background: Item {}
    // The tabs' widths for their whole labels; where they do not fit the row
    // together, the widest share the room left by the narrower ones.
    property var naturalWidths: []
    function setNaturalWidth(index, width) {
        const widths = naturalWidths.slice(0, bar.count)
        widths[index] = width
        naturalWidths = widths
    }
    readonly property real tabLimit: {
        const widths = naturalWidths.slice(0, bar.count).map(function(w) { return w || 0 }).sort(function(a, b) { return a - b })
        var room = bar.width - bar.spacing * Math.max(0, widths.length - 1)
        for (var i = 0; i < widths.length; ++i) {
            const share = Math.floor(room / (widths.length - i))
            if (widths[i] > share)
                return share
            room -= widths[i]
        }
        return Number.POSITIVE_INFINITY
    }
    Repeater {
        model: bar.tabListModel
        OnlineTab {
            objectName: "tab" + index
            text: bar.visible ? modelData.title : ""
            enabled: bar.visible && modelData.enable
            disabledGradient: Colors.gradientPopupListItem_di
            twoLines: true
            maximumWidth: bar.tabLimit
            onNaturalWidthChanged: bar.setNaturalWidth(index, naturalWidth)
            Component.onCompleted: bar.setNaturalWidth(index, naturalWidth)
        }
    }
    onCurrentIndexChanged: {
        if (currentIndex >= 0) {
            currentIndexTab = currentIndex
            currentIndexSelected(currentIndex)
        }
    }
}
