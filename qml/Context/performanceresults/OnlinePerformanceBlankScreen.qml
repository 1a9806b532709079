import QtQuick 2.12

// The blank of a performance test: the blank screen's frame and content with
// the tests' own tabs, tips and buttons. Drift and baseline flatness measure
// blank and sample in one run; the check standard starts its sample with
// its own button; a run for the remote service shows no navigation.
OnlineBlankScreen {
    id: performancePage
    objectName: "onlinePerformanceBlankScreen"
    readonly property bool serviceMode: context ? !!context.isServiceMode : false

    function tabTitles() {
        if (!context)
            return undefined
        if (isShowPrompt && context.blankAnalysisDone)
            return [_uvtr.getMeasurementStr()]
        if (analysis === 10 || analysis === 11)
            return [_uvtr.getBlankAndSampleTitleStr()]
        if (analysis === 0)
            return undefined
        return [_uvtr.getBlankTitleStr()]
    }
    function tipText() {
        var tip
        if (isShowSamplePrompt)
            tip = analysis === 13 ? _uvtr.getInsertSampleStr().arg("") + context.nivoraTipText + "%1"
                                  : _uvtr.getInsertSampleStr()
        else if (analysis === 10 || analysis === 11)
            tip = _uvtr.getEmptyTheHolderTipText() + " %1"
        else
            tip = _uvtr.getInsertBlankStr()
        return tip.arg(context.isShowPromptStartButton ? "" : _uvtr.getStartWhenLidCloseStr())
    }
    function homeVisible() {
        if (serviceMode)
            return false
        if (isShowPrompt)
            return isShowSamplePrompt || !context.isBackBtnVisible
        return context.isHomeBtnVisible
    }
    function updateButtons() {
        if (!context)
            return
        spinnerVisible = !isShowPrompt
        stopbuttonVisible = !isShowPrompt && !serviceMode
        homebuttonVisible = homeVisible()
        var standardSample = isShowSamplePrompt && analysis === 13
        promptStartbuttonVisible = isShowPrompt && context.isShowPromptStartButton && !standardSample
        promptStartbuttonForSpectroNivoraVisible = isShowPrompt && context.isShowPromptStartButton && standardSample
        promptBlankBackbuttonVisible = isShowPrompt && context.blankAnalysisDone && context.isBackBtnVisible
                                       && !serviceMode
        promptBackbuttonVisible = isShowPrompt && context.isBackBtnVisible && !promptBlankBackbuttonVisible
                                  && !serviceMode
    }
    function initialButtons() {
        spinnerVisible = false
        stopbuttonVisible = !serviceMode
        homebuttonVisible = ((isShowPrompt && !context.isBackBtnVisible) || context.isHomeBtnVisible) && !serviceMode
        promptBackbuttonVisible = context.isBackBtnVisible && !serviceMode
    }
}
