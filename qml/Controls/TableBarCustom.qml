import QtQuick 2.12
import QtQuick.Controls 2.12

// The two tabs of a parameter page (general and measurement settings). The
// page keeps the current tab in currentIndexTab.
Item {
    id: control
    property string tableBarString1: _uvtr.getGeneralStr()
    property bool tableBar1Visible: true
    property string tableBarString2: _uvtr.getMeasurementStr()
    property bool tableBar2Visible: true
    property int currentIndexTab: 0
    signal currentIndexSelected(int index)
    width: bar.width
    height: 39

    TabBar {
        id: bar
        x: control.x
        y: control.y
        spacing: 1
        padding: 0
        height: 39
        width: contentWidth + 1
        currentIndex: control.currentIndexTab
        background: Item {}
        OnlineTab { objectName: "tab0"; text: control.tableBarString1; visible: control.tableBar1Visible }
        OnlineTab { objectName: "tab1"; text: control.tableBarString2; visible: control.tableBar2Visible }
        onCurrentIndexChanged: control.currentIndexSelected(currentIndex)
    }
    Rectangle {
        x: bar.x
        y: bar.y + bar.height - 2
        width: bar.width - 1
        height: 2
        color: "white"
    }
}
