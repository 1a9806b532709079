import QtQuick 2.12
import "../Controls"
import "../Style"

// The running performance test: the prompt while the step waits, then the
// chart, the references and the results of the test, one control per tab;
// the check standard offers the start of each further cuvette.
TabPageBackground {
    id: page
    objectName: "onlinePerformanceScreen"
    readonly property int analysis: context ? context.analysisType : 0
    readonly property int measurement: context ? context.measurementType : 0
    readonly property bool updateApplicationChart: context ? context.updateApplicationChart : false
    readonly property int photometricAccuracy: 7
    property bool isShowPrompt: false
    property int currentTabIndex: 0
    property var pendingTabs: []

    function tabTitles() {
        if (!context)
            return []
        if (isShowPrompt && analysis !== photometricAccuracy)
            return [_uvtr.getMeasurementStr()]
        switch (analysis) {
        case 0: return []
        case 6: return [_uvtr.getSpectrumStr(), _uvtr.getResultsStr()]
        case 7: return [_uvtr.getReferencesStr(), _uvtr.getResultsStr()]
        case 8:
        case 10: return [_uvtr.getChartStr(), _uvtr.getResultsStr()]
        case 11: return [_uvtr.getSpectrumStr(), _uvtr.getResultsStr()]
        case 12:
        case 13: return [_uvtr.getResultsStr()]
        default: return [_uvtr.getMeasurementStr()]
        }
    }
    function tabSource(index) {
        if (isShowPrompt && analysis !== photometricAccuracy)
            return "qrc:///Controls/MeasurementPrompt.qml"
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
    function lidClosed() {
        return context.isLidClose === undefined || context.isLidClose
    }
    function tipText() {
        var tip = _uvtr.getInsertSampleStr()
        var closeLid = _uvtr.getStartWhenLidCloseStr()
        if (measurement === 1 && analysis === 13)
            return tip.arg("") + context.nivoraTipText + "%1".arg(lidClosed() ? "" : closeLid)
        if (context.isShowPrompt)
            return tip.arg(context.isShowPromptStartButton ? "" : closeLid)
        return tip
    }
    function showTab(index) {
        if (!context)
            return
        currentTabIndex = index
        var source = tabSource(index)
        if (source === "") {
            content.active = false
            return
        }
        if (source.indexOf("MeasurementPrompt") >= 0)
            content.setSource(source, { "context": context, "tipText": tipText() })
        else
            content.setSource(source)
        content.active = true
    }
    function promptChanged() {
        isShowPrompt = context.isShowPrompt
        closeWaitingPop()
        spinnerVisible = !isShowPrompt
        stopbuttonVisible = !isShowPrompt && !context.isServiceMode
        homebuttonVisible = isShowPrompt || context.isHomeBtnVisible
        if (analysis === 13) {
            var index = context.nivoraMeasureTabIndex
            var closed = lidClosed()
            if (closed)
                promptStartbuttonVisible = false
            promptButton1Visible = false
            promptButton2Visible = closed && isShowPrompt && index === 2
            promptButton3Visible = closed && isShowPrompt && index === 3
            promptButton4Visible = closed && isShowPrompt && index === 4
        } else {
            promptStartbuttonVisible = false
            homebuttonVisible = false
        }
        tabBar.tabListModel = tabTitles()
        var first = analysis === photometricAccuracy ? 1 : 0
        tabBar.currentIndex = first
        showTab(first)
    }

    pagetitle: context ? context.pageTitle : ""
    stopbuttonEnable: context ? context.stopButtonEnable : true
    onUpdateApplicationChartChanged: showTab(currentTabIndex)

    OnlineScreenTabBar {
        id: tabBar
        objectName: "onlineTabs"
        width: 380
        tabListModel: page.tabTitles()
        onCurrentIndexSelected: {
            // During a photometric measurement a tab shows after a short
            // pause, so that quick switches keep off the cell's readings.
            if (page.measurement !== 1) {
                page.showTab(index)
                return
            }
            page.pendingTabs.push(index)
            if (!tabPause.running)
                tabPause.start()
        }
    }
    Timer {
        id: tabPause
        interval: 100
        onTriggered: {
            var tabs = page.pendingTabs
            page.pendingTabs = []
            for (var i = 0; i < tabs.length; ++i)
                page.showTab(tabs[i])
        }
    }
    Loader {
        id: content
        objectName: "onlineContent"
        x: 5
        y: tabBar.y + tabBar.height + 5
        width: page.width - 5 - 90
        height: page.height - 40 - y
        active: false
    }
    Connections {
        target: page.context
        ignoreUnknownSignals: true
        function onIsShowPromptChanged() { page.promptChanged() }
    }
    Timer {
        interval: 500
        running: true
        onTriggered: if (page.context) page.context.enableTouch()
    }
    Component.onCompleted: {
        if (!context)
            return
        // The screen may have shown its prompt before its page was made.
        if (context.isShowPrompt) {
            promptChanged()
            return
        }
        if (analysis === photometricAccuracy)
            tabBar.currentIndex = 1
        showTab(analysis === photometricAccuracy ? 1 : 0)
    }
}
