import QtQuick 2.12
import "../Controls"
import "../Style"

// The blank measurement before the samples: the prompt for the blank or the
// sample, then the blank status of each wavelength or the blank curve of a
// scan. The buttons follow the screen's state each time the prompt changes.
TabPageBackground {
    id: page
    objectName: "onlineBlankScreen"
    readonly property int analysis: context ? context.analysisType : 0
    readonly property int measurement: context ? context.measurementType : 0
    // Read again on each change of the prompt, before the buttons and the
    // tab follow it.
    property bool isShowPrompt: false
    property bool isShowSamplePrompt: false
    readonly property bool updateApplicationChart: context ? context.updateApplicationChart : false
    readonly property bool isSingleMeasurementVisible: context ? !!context.isSingleMeasurementVisible : false

    function tabTitles() {
        if (!context)
            return undefined
        var colourAV = analysis === 4 && context.isColorAVOrColorDiff
        if (isShowPrompt && context.blankAnalysisDone) {
            if (measurement === 1)
                return [colourAV ? _uvtr.getColorResult_SampleBlankStr()
                                 : context.curveParamMeasure ? _uvtr.getStandardStr() : _uvtr.getMeasurementStr()]
            return [analysis === 4 && context.isColorCIEDiff ? _uvtr.getColorReferenceSampleStr()
                                                              : _uvtr.getMeasurementStr()]
        }
        if (analysis === 0)
            return undefined
        if (analysis === 4 && colourAV && measurement === 1)
            return [_uvtr.getBlankIsooctanceTitleStr()]
        return [_uvtr.getBlankTitleStr()]
    }
    function tabSource() {
        if (isShowPrompt)
            return "qrc:///Controls/MeasurementPrompt.qml"
        if (measurement === 1)
            return isSingleMeasurementVisible ? "qrc:///Controls/SingleBlank.qml" : "qrc:///Controls/MulityBlank.qml"
        if (measurement === 2)
            return "qrc:///Controls/ScanBlank.qml"
        return ""
    }
    function tipText() {
        var tip
        if (isShowSamplePrompt) {
            if (analysis === 4 && context.isColorAVOrColorDiff)
                tip = context.isColorCIEDiff ? _uvtr.getInsertReferenceSampleStr() : _uvtr.getInsertSampleBlankStr()
            else if (analysis === 3 && context.curveParamMeasure)
                tip = _uvtr.getInsertStandardStr()
            else
                tip = _uvtr.getInsertSampleStr()
        } else {
            tip = _uvtr.getInsertBlankStr()
        }
        return tip.arg(context.isShowPromptStartButton ? "" : _uvtr.getStartWhenLidCloseStr())
    }
    function loadTab() {
        if (!context)
            return
        if (isShowPrompt)
            content.setSource(tabSource(), { "context": context, "tipText": tipText() })
        else
            content.setSource(tabSource())
        content.active = true
    }
    // The home button by the state of the prompt.
    function homeVisible() {
        if (context.curveParamMeasure)
            return false
        if (isShowPrompt)
            return isShowSamplePrompt || !context.isBackBtnVisible
        return context.isHomeBtnVisible
    }
    function updateButtons() {
        if (!context)
            return
        spinnerVisible = !isShowPrompt
        stopbuttonVisible = !isShowPrompt
        homebuttonVisible = homeVisible()
        var colourCase = context.blankAnalysisDone && analysis === 4 && context.isColorAVOrColorDiff
        promptColorAVButton1Visible = isShowPrompt && context.isShowPromptStartButton && colourCase
        promptStartbuttonVisible = isShowPrompt && context.isShowPromptStartButton && !colourCase
        promptBlankBackbuttonVisible = isShowPrompt && context.blankAnalysisDone && context.isBackBtnVisible
                                       && !context.curveParamMeasure
        promptBackbuttonVisible = isShowPrompt && (context.curveParamMeasure
                                                   || (context.isBackBtnVisible && !promptBlankBackbuttonVisible))
    }

    pagetitle: !context ? "" : context.curveParamMeasure ? _uvtr.getStandardStr() : context.pageTitle
    stopbuttonEnable: context ? context.stopButtonEnable : true

    OnlineScreenTabBar {
        id: tabBar
        objectName: "blankTabs"
        width: 380
        onCurrentIndexSelected: page.loadTab()
    }
    Loader {
        id: content
        objectName: "blankContent"
        x: 5
        y: tabBar.y + tabBar.height + 5
        width: page.width - 5 - 90
        height: page.height - 40 - y
        active: false
    }
    Connections {
        target: page.context
        ignoreUnknownSignals: true
        function onIsShowPromptChanged() {
            page.isShowPrompt = page.context.isShowPrompt
            page.isShowSamplePrompt = !!page.context.isShowSamplePrompt
            page.updateButtons()
            tabBar.tabListModel = page.tabTitles()
            page.loadTab()
            page.closeWaitingPop()
        }
        function onUpdateApplicationChartChanged() { page.loadTab() }
        function onIsSingleMeasurementVisibleChanged() { page.loadTab() }
    }
    Timer {
        interval: 500
        running: true
        onTriggered: if (page.context) page.context.enableTouch()
    }
    // The buttons before the first change of the prompt.
    function initialButtons() {
        spinnerVisible = false
        stopbuttonVisible = true
        homebuttonVisible = !context.curveParamMeasure && context.isHomeBtnVisible
    }
    Component.onCompleted: {
        isShowPrompt = context ? context.isShowPrompt : false
        isShowSamplePrompt = context ? !!context.isShowSamplePrompt : false
        if (context && isShowPrompt) {
            // Pushed while it prompts already: the start button must show.
            updateButtons()
        } else if (context) {
            initialButtons()
        }
        tabBar.tabListModel = tabTitles()
        loadTab()
    }
}
