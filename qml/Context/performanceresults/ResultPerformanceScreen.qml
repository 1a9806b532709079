import QtQuick 2.12
import "../Controls"
import "../Style"

// The outcome of a performance test: its chart or references and its
// results, one control per tab; restart (outside service mode) and home.
TabPageBackground {
    id: page
    objectName: "resultPerformanceScreen"
    readonly property int analysis: context ? context.analysisType : 0

    function tabTitles() {
        switch (analysis) {
        case 6:
        case 11: return [_uvtr.getSpectrumStr(), _uvtr.getResultsStr()]
        case 7: return [_uvtr.getReferencesStr(), _uvtr.getResultsStr()]
        case 8:
        case 10: return [_uvtr.getChartStr(), _uvtr.getResultsStr()]
        case 12:
        case 13: return [_uvtr.getResultsStr()]
        default: return []
        }
    }
    function tabSource(index) {
        var pair
        switch (analysis) {
        case 6: pair = ["OnlineScreenPerformanceSpectrumChart", "OnlinePerformanceScanMultiResults"]; break
        case 7: pair = ["PerformanceReferenceScreen", "OnlinePerformancePhotoMultiResults"]; break
        case 8:
        case 10: pair = ["OnlineScreenPerformanceChart", "OnlinePerformanceSingleMeasurement"]; break
        case 11: pair = ["OnlineScreenPerformanceSpectrumChart", "OnlinePerformanceSingleMeasurement"]; break
        case 12: pair = ["OnlinePerformanceSingleMeasurement", "OnlinePerformanceSingleMeasurement"]; break
        case 13: pair = ["OnlinePerformancePhotoMultiResults", "OnlinePerformancePhotoMultiResults"]; break
        default: return ""
        }
        return "qrc:///Controls/" + pair[index === 1 ? 1 : 0] + ".qml"
    }
    function showTab(index) {
        var source = tabSource(index)
        content.source = source
        content.active = source !== ""
    }

    pagetitle: context ? context.pageTitle : ""
    restartBtnVisible: context ? !context.isServiceMode : false
    homebuttonVisible: true

    OnlineScreenTabBar {
        id: tabBar
        objectName: "resultTabs"
        width: 380
        tabListModel: page.tabTitles()
        onCurrentIndexSelected: page.showTab(index)
    }
    Loader {
        id: content
        objectName: "resultContent"
        x: 5
        y: tabBar.y + tabBar.height + 5
        width: page.width - 5 - 90
        height: page.height - 40 - y
        active: false
    }
    Timer {
        interval: 500
        running: true
        onTriggered: if (page.context) page.context.enableTouch()
    }
    Component.onCompleted: {
        var first = analysis === 6 || analysis === 7 ? 1 : 0
        tabBar.currentIndex = first
        showTab(first)
    }
}
