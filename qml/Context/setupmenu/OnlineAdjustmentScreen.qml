import QtQuick 2.12
import "../Controls"
import "../Style"

// A running adjustment: the system baseline drawn as it is measured, or the
// dark current's status panel. The stop
// button stays disabled: the adjustment runs to its end.
TabPageBackground {
    id: page
    objectName: "onlineAdjustmentScreen"
    readonly property int analysis: context ? context.analysisType : 0

    pagetitle: context ? context.pageTitle : ""
    spinnerVisible: true
    stopbuttonVisible: context ? !context.isHomeBtnVisible : false
    stopbuttonEnable: false
    homebuttonVisible: context ? context.isHomeBtnVisible : false

    function loadTab() {
        var source = analysis === 19 ? "qrc:///Controls/SingleAdjustment.qml"
                   : analysis === 18 ? "qrc:///Controls/ScanAdjustment.qml" : ""
        content.source = source
    }

    OnlineScreenTabBar {
        id: tabBar
        objectName: "adjustmentTabs"
        width: 380
        tabListModel: [_uvtr.getMeasurementStr()]
        onCurrentIndexSelected: if (index === 0) page.loadTab()
    }
    Loader {
        id: content
        objectName: "adjustmentContent"
        x: 5
        y: tabBar.y + tabBar.height + 5
        width: page.width - 5 - 90
        height: page.height - 40 - y
    }
    Component.onCompleted: loadTab()
}
