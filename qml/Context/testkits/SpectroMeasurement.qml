import QtQuick 2.12
import "../Controls"
import "../Style"

// The measurement page of one coded test kit: settings, blanks and sample
// tabs, the zero and start buttons and the way home. The sample tab's prompt
// follows the lid; closing it there starts the measurement.
TabPageBackground {
    id: page
    objectName: "spectroMeasurement"

    // Differential measurement is on (the kit allows it and it is chosen).
    function isDifferential() {
        return page.context !== null && page.context.allowDifferential === true
               && page.context.differentiationValue === _uvtr.getBoolYesStr()
    }
    readonly property bool differential: page.context !== null && page.context.differentiationValue !== undefined
                                         && isDifferential()
    readonly property bool startShown: page.context !== null && page.context.isShowPromptStartAButton

    pagetitleVisible: false
    homebuttonVisible: true
    startSmallZeroButtonVisible: true
    spectroStartNormalButtonVisible: startShown && !differential
    spectroStartAButtonVisible: startShown && differential
    spinnerVisible: buttonHeld || (page.context !== null && page.context.isWaittingShow)

    // "D,T,Δ" from the options that are on; the plain title without any.
    function settingsTitle() {
        if (!page.context)
            return _uvtr.getSettingsStr()
        const letters = []
        if (page.context.dilutionValue === _uvtr.getBoolYesStr())
            letters.push("D")
        if (page.context.turbidityCorrectionValue === _uvtr.getBoolYesStr())
            letters.push("T")
        const deltaOn = page.isDifferential()
        const deltaOff = page.context.differentiationValue === _uvtr.getBoolNoStr()
        if (deltaOn)
            letters.push("Δ")
        else if (!deltaOff || letters.length === 0)
            return _uvtr.getSettingsStr()
        return _uvtr.getSpectroSettingsStr().arg(letters.join(","))
    }
    function blanksTitle() {
        if (page.context && page.context.differentiationValue === _uvtr.getBoolNoStr()) {
            if (page.context.isReagentBlankCustom && page.context.isSampleBlank)
                return _uvtr.getBlanksSRStr()
            if (page.context.isReagentBlankCustom)
                return _uvtr.getBlanksRStr()
            if (page.context.isSampleBlank)
                return _uvtr.getBlanksSStr()
        }
        return _uvtr.getBlanksStr()
    }
    readonly property string tipText: !page.visible ? ""
        : (page.differential ? _uvtr.getInsertSampleAStr() : _uvtr.getInsertSampleStr())
              .arg(page.startShown ? "" : _uvtr.getStartWhenLidCloseStr())
    // Set while the tab row is rebuilt: its passing index changes are no choice.
    property bool rebuilding: false
    function rebuildTabs() {
        const settings = settingsTitle()
        const blanksText = blanksTitle()
        const shown = tabBar.currentIndex
        rebuilding = true
        tabBar.tabListModel = [
            { title: settings, enable: true },
            { title: blanksText, enable: !page.isDifferential() },
            { title: _uvtr.getSampleStr(), enable: true }
        ]
        if (shown >= 0)
            tabBar.currentIndex = shown
        rebuilding = false
        if (page.context) {
            page.context.setTabbarSettingsTitle(settings)
            page.context.setTabbarBlanksTitle(blanksText)
        }
    }
    readonly property var tabPages: ["qrc:///Controls/SpectroPromptSettings_DT.qml",
                                     "qrc:///Controls/SpectroPromptBlanks_SR.qml",
                                     "qrc:///Controls/MeasurementPrompt.qml"]
    // A reload for the prompt's lid text keeps the popups (an error shown
    // by a refused start stays).
    function loadTab(index, keepPopups) {
        if (index < 0 || index > 2)
            return
        if (index === 2 && page.context && !keepPopups)
            page.context.closePopup()
        content.setSource(tabPages[index], { "context": page.context, "tipText": page.tipText })
        content.active = true
    }
    function selectTab(index) {
        if (tabBar.currentIndex !== index)
            tabBar.currentIndex = index
        else
            loadTab(index)
    }

    // The settings grid shows the title itself, beside its help and paging.
    Text {
        objectName: "spectroMeasurementTitle"
        textFormat: Text.PlainText
        visible: !page.context || page.context.spectroTab !== 0
        x: 10
        y: 230
        width: Layouts.pagetileWidthLongFormat
        height: 42
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: page.context ? page.context.pageTitle : ""
        color: Colors.pageTitleTextColor
        font.pixelSize: Fonts.pageTitleFontPixelSize
    }
    OnlineScreenTabBarForTervalin {
        id: tabBar
        objectName: "spectroMeasurementTabs"
        x: 10
        y: 3
        width: page.width - 100
        onCurrentIndexSelected: {
            if (page.rebuilding)
                return
            page.loadTab(index)
            if (page.context && page.context.spectroTab !== index)
                page.context.spectroTab = index
        }
    }
    Loader {
        id: content
        objectName: "spectroMeasurementContent"
        x: 5
        y: tabBar.y + tabBar.height + 3
        width: page.width - 5 - 90
        height: page.height - 40 - y
        active: false
    }
    onTipTextChanged: {
        if (content.item && content.item.tipText !== undefined)
            content.item.tipText = page.tipText
    }

    Connections {
        target: page.context
        function onSpectroTabChanged() { page.selectTab(page.context.spectroTab) }
        function onCitationValueChanged() { page.rebuildTabs() }
        function onDifferentiationValueChanged() { page.rebuildTabs() }
        function onTurbidityCorrectionValueChanged() { page.rebuildTabs() }
        function onDilutionValueChanged() { page.rebuildTabs() }
        function onIsReagentBlankCustomChanged() { page.rebuildTabs(); page.selectTab(1) }
        function onIsSampleBlankChanged() { page.rebuildTabs(); page.selectTab(1) }
    }
    onSpectroStartNormalButtonVisibleChanged: startButtonsChanged()
    onSpectroStartAButtonVisibleChanged: startButtonsChanged()
    function startButtonsChanged() {
        page.closeWaitingPop()
        if (tabBar.currentIndex === 2)
            loadTab(2, true)
    }

    onVisibleChanged: {
        if (!page.context)
            return
        if (visible)
            page.context.onScreenPageShow()
        else
            page.context.onScreenPageHide()
    }
    Component.onCompleted: {
        rebuildTabs()
        selectTab(2)
        if (page.context)
            page.context.onScreenPageShow()
    }
    Component.onDestruction: if (page.context && page.visible) page.context.onScreenPageHide()
}
