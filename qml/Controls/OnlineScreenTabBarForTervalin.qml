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
    Repeater {
        model: bar.tabListModel
        OnlineTab {
            objectName: "tab" + index
            text: bar.visible ? modelData.title : ""
            enabled: bar.visible && modelData.enable
            disabledGradient: Colors.gradientPopupListItem_di
        }
    }
    onCurrentIndexChanged: {
        if (currentIndex >= 0) {
            currentIndexTab = currentIndex
            currentIndexSelected(currentIndex)
        }
    }
}
