import QtQuick 2.12
import QtQuick.Controls 2.12

// The tab row of measurement and result screens, one tab per text. A page
// selects a tab by setting currentIndexTab; a tap reports through
// currentIndexSelected. With twoLines a label too wide for its tab takes two
// lines.
TabBar {
    id: bar
    property var tabListModel: []
    property int currentIndexTab: 0
    property bool twoLines: false
    signal currentIndexSelected(int index)
    x: 10
    y: 2
    height: 39
    width: parent ? parent.width : 400
    spacing: 1
    padding: 0
    background: Item {}
    Repeater {
        model: bar.tabListModel
        OnlineTab {
            objectName: "tab" + index
            text: modelData
            twoLines: bar.twoLines
            // The tabs share the row: none takes more than its part.
            maximumWidth: Math.floor((bar.width - bar.padding * 2 - bar.spacing * (bar.count - 1)) / Math.max(1, bar.count))
        }
    }
    onCurrentIndexTabChanged: {
        if (currentIndexTab !== currentIndex)
            setCurrentIndex(currentIndexTab)
    }
    onCurrentIndexChanged: {
        if (currentIndex >= 0) {
            currentIndexTab = currentIndex
            currentIndexSelected(currentIndex)
        }
    }
}
