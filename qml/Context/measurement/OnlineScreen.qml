import QtQuick 2.12
import "../Controls"
import "../Style"

// The running measurement of the photometric, quantification, scan and
// colour screens: the prompt while the step waits for the cuvette or the
// lid, then the values, the spectrum or the results, one control per tab,
// chosen by the screen's analysis and measurement types.
TabPageBackground {
    id: page
    objectName: "onlineScreen"
    readonly property int analysis: context ? context.analysisType : 0
    readonly property int measurement: context ? context.measurementType : 0
    readonly property int peakValleyType: context ? context.peakValleyType : 0
    readonly property bool isSingleMeasurementVisible: context ? context.isSingleMeasurementVisible === true : false
    readonly property bool isSingleResultVisible: analysis === 3 && context && context.isSingleResultVisible === true
    readonly property bool updateApplicationChart: context ? context.updateApplicationChart : false
    // Read again on each change of the prompt, before the buttons and the
    // tab follow it.
    property bool isShowPrompt: false
    property int currentTabIndex: 0
    // Tabs selected while the pause before showing one runs.
    property var pendingTabs: []

    function colourAV() {
        return analysis === 4 && context.isColorAVOrColorDiff === true
    }
    function lidClosed() {
        return context.isLidClose === undefined || context.isLidClose
    }
    function colourTabTitle() {
        var index = context.clolorMeasureTabIndex
        return index === 1 ? _uvtr.getColorResult_SampleBlankStr()
                           : index === 2 ? _uvtr.getColorResult_Unreacted_test_solutionStr()
                                         : _uvtr.getColorResult_Reacted_solutionStr()
    }
    function colourScaleTitle() {
        return typeof context.colorScale === "string" ? context.colorScale : ""
    }
    function tabTitles() {
        if (!context)
            return []
        if (isShowPrompt) {
            if (measurement === 1)
                return [colourAV() ? colourTabTitle()
                                   : context.curveParamMeasure === true ? _uvtr.getStandardStr()
                                                                        : _uvtr.getMeasurementStr()]
            return [_uvtr.getMeasurementStr()]
        }
        switch (analysis) {
        case 0:
            return []
        case 1:
            return [_uvtr.getResultsStr()]
        case 2:
            var scan = [_uvtr.getSpectrumStr(), _uvtr.getDataStr()]
            if (peakValleyType === 1)
                scan.push(_uvtr.getPeaksHeader())
            else if (peakValleyType === 2)
                scan.push(_uvtr.getValleysHeader())
            else if (peakValleyType === 3)
                scan.push(_uvtr.getPeaksValleysStr())
            return scan
        case 3:
            return context.curveParamMeasure === true ? [_uvtr.getStandardStr()]
                                                      : [_uvtr.getPhotometricDataStr(), _uvtr.getResultsStr()]
        case 4:
            if (measurement === 1 && colourAV())
                return [colourTabTitle(), colourScaleTitle()]
            if (measurement === 2)
                return [_uvtr.getSpectrumStr(), colourScaleTitle()]
            return [_uvtr.getPhotometricDataStr(), colourScaleTitle()]
        default:
            return [_uvtr.getMeasurementStr(), colourScaleTitle()]
        }
    }
    function measurementSource() {
        return isSingleMeasurementVisible ? "qrc:///Controls/OnlineSingleMeasurement.qml"
                                          : "qrc:///Controls/OnlineMulityMeasurement.qml"
    }
    function tabSource(index) {
        if (isShowPrompt)
            return "qrc:///Controls/MeasurementPrompt.qml"
        if (analysis === 1 || analysis === 3) {
            if (context.curveParamMeasure === true)
                return index === 0 ? "qrc:///Controls/onlinescreen_datapoints.qml" : ""
            if (index === 0)
                return measurementSource()
            if (index === 1 && analysis === 3)
                return isSingleResultVisible ? "qrc:///Controls/ResultsSingleList.qml"
                                             : "qrc:///Controls/ResultsMulityList.qml"
            return ""
        }
        if (analysis === 2)
            return ["qrc:///Controls/ScanChart.qml", "qrc:///Controls/ScanTable.qml",
                    "qrc:///Controls/ScanPeakAndValley.qml"][index] || ""
        if (analysis === 4 && (measurement === 1 || measurement === 2)) {
            if (index === 0)
                return measurement === 1 ? measurementSource() : "qrc:///Controls/ScanChart.qml"
            if (index === 1)
                return context.isSingleColorVisible === true ? "qrc:///Controls/ColorResultsSingleScreen.qml"
                                                             : "qrc:///Controls/ColorResultsMulityList.qml"
        }
        return ""
    }
    function tipText() {
        var closeLid = _uvtr.getStartWhenLidCloseStr()
        var tip = _uvtr.getInsertSampleStr()
        var finished = false
        if (measurement === 1) {
            if (colourAV()) {
                var index = context.clolorMeasureTabIndex
                tip = index === 1 ? _uvtr.getInsertSampleBlankStr()
                                  : index === 2 ? _uvtr.getInsertUnreactedStr() : _uvtr.getInsertReactedStr()
                if (isShowPrompt) {
                    tip = tip.arg(lidClosed() ? "" : closeLid)
                    finished = true
                }
            } else if (context.curveParamMeasure === true) {
                tip = _uvtr.getInsertStandardStr()
            }
        } else if (colourAV()) {
            tip = tip.arg(lidClosed() ? "" : closeLid)
            finished = true
        }
        if (isShowPrompt && !finished)
            tip = tip.arg(context.isShowPromptStartButton ? "" : closeLid)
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
        if (isShowPrompt)
            content.setSource(source, { "context": context, "tipText": tipText() })
        else
            content.setSource(source)
        content.active = true
    }
    function promptChanged() {
        isShowPrompt = context.isShowPrompt
        closeWaitingPop()
        spinnerVisible = !isShowPrompt
        stopbuttonVisible = !isShowPrompt
        homebuttonVisible = isShowPrompt || context.isHomeBtnVisible
        promptStartbuttonVisible = false
        if (colourAV()) {
            var index = context.clolorMeasureTabIndex
            if (!lidClosed()) {
                promptButton2Visible = false
                promptButton3Visible = false
            } else if (index === 2) {
                promptButton2Visible = isShowPrompt
                promptButton3Visible = false
            } else if (index === 3) {
                promptButton3Visible = isShowPrompt
                promptButton2Visible = false
            }
        }
        tabBar.tabListModel = tabTitles()
        tabBar.currentIndexTab = 0
        showTab(0)
    }

    pagetitle: !context ? "" : context.curveParamMeasure === true ? _uvtr.getStandardStr() : context.pageTitle
    stopbuttonEnable: context ? context.stopButtonEnable : true
    onUpdateApplicationChartChanged: showTab(currentTabIndex)

    OnlineScreenTabBar {
        id: tabBar
        objectName: "onlineTabs"
        width: 380
        // The colour tabs name the anisidine value's solutions.
        twoLines: true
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
        width: page.frameInnerRight - x
        height: page.height - 40 - y
        active: false
    }
    Connections {
        target: page.context
        ignoreUnknownSignals: true
        function onIsShowPromptChanged() { page.promptChanged() }
        function onIsSingleMeasurementVisibleChanged() { page.showTab(page.currentTabIndex) }
    }
    Timer {
        interval: 500
        running: true
        onTriggered: if (page.context) page.context.enableTouch()
    }
    // The screen may have changed its prompt before its page was made.
    Component.onCompleted: if (context) promptChanged()
}
