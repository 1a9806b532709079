import QtQuick 2.12
import "../Controls"
import "../Style"

// The zero adjustment of a coded test: the prompt for the zero cell, then
// the blank state of the correction and the measuring wavelength. The
// buttons follow the screen's state each time the prompt changes.
TabPageBackground {
    id: page
    objectName: "onlineSpectroBlankScreen"
    readonly property int measurement: context ? context.measurementType : 0
    property bool isShowPrompt: false
    readonly property bool isSingleMeasurementVisible: context ? context.isSingleMeasurementVisible : false

    function tabSource() {
        if (isShowPrompt)
            return "qrc:///Controls/MeasurementPrompt.qml"
        return isSingleMeasurementVisible ? "qrc:///Controls/SingleBlank.qml" : "qrc:///Controls/MulityBlank.qml"
    }
    function tipText() {
        var tip = _uvtr.getInsertZeroStr()
        if (!isShowPrompt)
            return tip
        return tip.arg(context.isShowPromptStartButton ? "" : _uvtr.getStartWhenLidCloseStr())
    }
    function loadTab() {
        if (!context)
            return
        content.setSource(tabSource(), { "context": context, "tipText": tipText() })
        content.active = true
    }
    function updateButtons() {
        spinnerVisible = !isShowPrompt
        stopbuttonVisible = !isShowPrompt
        promptSpectroBackBlankVisible = isShowPrompt && !context.isSpectroMainStart
        homebuttonVisible = isShowPrompt && !promptSpectroBackBlankVisible
        startLargeZeroButtonVisible = context.isShowPromptStartButton
    }

    pagetitle: context ? context.pageTitle : ""
    spinnerVisible: false
    stopbuttonVisible: true
    stopbuttonEnable: context ? context.stopButtonEnable : true
    promptSpectroBackBlankVisible: context ? context.isShowPrompt && !context.isSpectroMainStart : false
    homebuttonVisible: !promptSpectroBackBlankVisible

    OnlineScreenTabBar {
        id: tabBar
        objectName: "zeroTabs"
        width: 380
        tabListModel: [_uvtr.getZeroAdjustmentStr()]
        onCurrentIndexSelected: page.loadTab()
    }
    Loader {
        id: content
        objectName: "zeroContent"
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
            page.closeWaitingPop()
            page.isShowPrompt = page.context.isShowPrompt
            page.updateButtons()
            page.loadTab()
        }
        function onIsSingleMeasurementVisibleChanged() { page.loadTab() }
    }
    Timer {
        interval: 500
        running: true
        onTriggered: if (page.context) page.context.enableTouch()
    }
    Component.onCompleted: {
        isShowPrompt = context ? context.isShowPrompt : false
        loadTab()
    }
}
