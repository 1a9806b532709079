import QtQuick 2.12
import "../Controls"
import "../Style"

// The outcome of an adjustment: its status and explanation, or the stopped
// system baseline's empty chart. Home leads back.
TabPageBackground {
    id: page
    objectName: "resultAdjustmentScreen"
    readonly property bool stopped: context ? context.isUserStop : false

    pagetitle: context ? context.pageTitle : ""
    homebuttonVisible: true

    OnlineScreenTabBar {
        id: tabBar
        objectName: "adjustmentResultTabs"
        width: 380
        tabListModel: [page.stopped ? _uvtr.getMeasurementStr() : _uvtr.getResultStr()]
    }
    Loader {
        id: content
        objectName: "adjustmentResultContent"
        x: 5
        y: tabBar.y + tabBar.height + 5
        width: page.width - 5 - 90
        height: page.height - 40 - y
        source: page.stopped && page.context && page.context.analysisType === 18
                ? "qrc:///Controls/ScanAdjustment.qml" : "qrc:///Controls/ResultAdjustment.qml"
    }
}
