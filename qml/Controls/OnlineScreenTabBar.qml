import QtQuick 2.12
import QtQuick.Controls 2.12

// The tab row of measurement and result screens, one tab per text.
TabBar {
    id: bar
    property var tabListModel: []
    property int currentIndexTab: 0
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
        OnlineTab { objectName: "tab" + index; text: modelData }
    }
    onCurrentIndexChanged: {
        if (currentIndex >= 0) {
            currentIndexTab = currentIndex
            currentIndexSelected(currentIndex)
        }
    }
}
