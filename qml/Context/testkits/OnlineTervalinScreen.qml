import QtQuick 2.12
import "../Controls"
import "../Style"

// The measurement of a coded test kit: in the blank series the reagent or
// sample blank readings and their mean; otherwise the kit settings, the
// blanks and the sample or its results, behind the coded-test tab row.
TabPageBackground {
    id: page
    objectName: "onlineTervalinScreen"
    property bool isShowPrompt: false
    readonly property bool blankSeries: context ? context.blankSRMeasure : false
    readonly property var tabs: context ? context.tabBar : null
    readonly property int kind: tabs ? tabs.getBlankSRMeasureType() : 0

    function seriesTitle() {
        return kind === 3 ? _uvtr.getColorResult_SampleBlankStr() : _uvtr.getReagentBlankStr()
    }
    function kitTabs() {
        if (!tabs)
            return []
        return [{ title: tabs.getTabbarSettingsTitle(), enable: tabs.bTabbarSettings_D_T_Enable },
                { title: tabs.getTabbarBlankssTitle(), enable: tabs.bTabbarBlanks_S_R_Enable },
                isShowPrompt ? { title: _uvtr.getSampleStr(), enable: true }
                             : { title: _uvtr.getResultsStr(), enable: tabs.bTabbarResults_Enable }]
    }
    function tabSource(index) {
        if (isShowPrompt && index === 2)
            return "qrc:///Controls/MeasurementPrompt.qml"
        if (isShowPrompt && index === 0)
            return "qrc:///Controls/SpectroPromptSettings_DT_AfterAMeasurement.qml"
        return blankSeries ? "qrc:///Controls/OnlineSpectroReagentMulityMeasurement.qml"
                           : "qrc:///Controls/OnlineSpectroStartAMulityMeasurement.qml"
    }
    function tipText() {
        var tip
        if (blankSeries)
            tip = kind === 2 ? _uvtr.getInsertReagentBlankStr() : kind === 3 ? _uvtr.getInsertSampleBlankStr()
                                                                             : _uvtr.getInsertSampleStr()
        else if (context.differentiationValue === _uvtr.getBoolYesStr())
            tip = context.spectroBMeasure ? _uvtr.getInsertSampleBStr() : _uvtr.getInsertSampleAStr()
        else
            tip = _uvtr.getInsertSampleStr()
        if (!isShowPrompt)
            return tip
        return tip.arg(context.isLidClose ? "" : _uvtr.getStartWhenLidCloseStr())
    }
    function loadTab(index) {
        if (!context)
            return
        content.setSource(tabSource(index), { "context": context, "tipText": tipText() })
        content.active = true
        promptSpectroStartBButtonVisible = !blankSeries && index === 2 && isShowPrompt
                                           && context.isShowPromptStartButton && context.spectroBMeasure
    }
    function updateButtons() {
        spinnerVisible = !isShowPrompt
        stopbuttonVisible = !isShowPrompt
        spectroSRBlankBackButtonVisible = false
        promptSpectroBackBlankVisible = isShowPrompt && blankSeries
        homebuttonVisible = isShowPrompt && !promptSpectroBackBlankVisible
        promptStartbuttonVisible = false
        promptSpectroReagentButtonVisible = isShowPrompt && blankSeries && context.isShowPromptStartButton && kind === 2
        promptSpectroSampleButtonVisible = isShowPrompt && blankSeries && context.isShowPromptStartButton && kind === 3
    }

    pagetitle: context ? context.pageTitle : ""
    stopbuttonVisible: true
    stopbuttonEnable: context ? context.stopButtonEnable : true

    OnlineScreenTabBar {
        id: seriesBar
        objectName: "seriesTabs"
        visible: page.blankSeries
        width: 380
        tabListModel: [page.seriesTitle()]
        onCurrentIndexSelected: page.loadTab(2)
    }
    OnlineScreenTabBarForTervalin {
        id: kitBar
        objectName: "kitTabs"
        visible: !page.blankSeries
        width: 420
        tabListModel: page.kitTabs()
        currentIndex: page.tabs ? page.tabs.currentIndexTabForStartAMeasurement : 2
        onCurrentIndexSelected: {
            page.loadTab(index)
            if (page.tabs)
                page.tabs.currentIndexTabForStartAMeasurement = index
        }
    }
    Loader {
        id: content
        objectName: "tervalinContent"
        x: 5
        y: 46
        width: page.width - 5 - 90
        height: page.height - 40 - y
        active: false
    }
    Connections {
        target: page.context
        ignoreUnknownSignals: true
        function onIsShowPromptChanged() {
            page.closeWaitingPop()
            page.isShowPrompt = page.context.isShowPrompt
            page.updateButtons()
            kitBar.tabListModel = page.kitTabs()
            kitBar.currentIndex = 2
            page.loadTab(2)
        }
        function onCitationValueChanged() {
            seriesBar.tabListModel = []
            seriesBar.tabListModel = [page.seriesTitle()]
        }
        function onBTabbarSettings_D_T_EnableChanged() { kitBar.tabListModel = page.kitTabs() }
        function onBTabbarBlanks_S_R_EnableChanged() { kitBar.tabListModel = page.kitTabs() }
        function onBTabbarResults_EnableChanged() { kitBar.tabListModel = page.kitTabs() }
    }
    Timer {
        interval: 500
        running: true
        onTriggered: if (page.context) page.context.enableTouch()
    }
    Component.onCompleted: {
        isShowPrompt = context ? context.isShowPrompt : false
        if (context && isShowPrompt)
            updateButtons()
        loadTab(blankSeries ? 2 : kitBar.currentIndex)
    }
}
