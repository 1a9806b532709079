import QtQuick 2.12
import "../Controls"
import "../Style"

// The result of a coded test kit: the blank series with back or measure
// again, or the kit settings, the blanks and the result behind the
// coded-test tab row.
TabPageBackground {
    id: page
    objectName: "resultTervalinScreen"
    readonly property bool blankSeries: context ? context.blankSRMeasure : false
    readonly property var tabs: context ? context.tabBar : null
    readonly property int kind: tabs ? tabs.getBlankSRMeasureType() : 0
    readonly property bool userStop: context ? context.isUserStop : false
    property int tab: tabs ? tabs.currentIndexTabForStartAMeasurement : 2

    function tabSource(index) {
        if (blankSeries)
            return "qrc:///Controls/OnlineSpectroReagentMulityMeasurement.qml"
        return index === 0 ? "qrc:///Controls/SpectroPromptSettings_DT_AfterAMeasurement.qml"
                           : "qrc:///Controls/OnlineSpectroStartAMulityMeasurement.qml"
    }
    function loadTab(index) {
        if (!context)
            return
        tab = index
        content.setSource(tabSource(index), { "context": context })
        content.active = true
    }
    function promptButtons() {
        promptSpectroReagentButtonVisible = blankSeries && kind === 2
        promptSpectroSampleButtonVisible = blankSeries && kind === 3
    }

    pagetitle: context ? context.pageTitle : ""
    restartBtnVisible: !blankSeries && (tab === 2 || blankSeries)
    spectroSRBlankBackButtonVisible: blankSeries && !userStop
    closeButtonVisible: blankSeries && userStop
    homebuttonVisible: !spectroSRBlankBackButtonVisible && !closeButtonVisible

    OnlineScreenTabBar {
        id: seriesBar
        objectName: "seriesResultTabs"
        visible: page.blankSeries
        width: 380
        tabListModel: [page.kind === 3 ? _uvtr.getColorResult_SampleBlankStr() : _uvtr.getReagentBlankStr()]
    }
    OnlineScreenTabBarForTervalin {
        id: kitBar
        objectName: "kitResultTabs"
        visible: !page.blankSeries
        width: 420
        tabListModel: page.tabs ? [
            { title: page.tabs.getTabbarSettingsTitle(), enable: page.tabs.bTabbarSettings_D_T_Enable },
            { title: page.tabs.getTabbarBlankssTitle(), enable: page.tabs.bTabbarBlanks_S_R_Enable },
            { title: _uvtr.getResultsStr(), enable: page.tabs.bTabbarResults_Enable }] : []
        currentIndex: page.tab
        onCurrentIndexSelected: page.loadTab(index)
    }
    Loader {
        id: content
        objectName: "tervalinResultContent"
        x: 5
        y: 46
        width: page.width - 5 - 90
        height: page.height - 40 - y
        active: false
    }
    Connections {
        target: page.context
        ignoreUnknownSignals: true
        function onCitationValueChanged() { page.promptButtons() }
    }
    Component.onCompleted: {
        promptButtons()
        loadTab(blankSeries ? 0 : tab)
    }
}
