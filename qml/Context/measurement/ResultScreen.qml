import QtQuick 2.12
import "../Controls"
import "../Style"

// The result of a photometric, quantification, scan or colour measurement:
// a tab row by the analysis type, one result panel per tab, and the home,
// restart, OK and close buttons of the frame. A property the screen lacks
// reads as false.
TabPageBackground {
    id: page
    objectName: "resultScreen"

    // The analysis types compared against.
    readonly property var eAnalysisType: ({
        "AnalysisTypeid_AnalysisType_Undefined": 0,
        "AnalysisTypeid_AnalysisType_Photometric": 1,
        "AnalysisTypeid_AnalysisType_Scan": 2,
        "AnalysisTypeid_AnalysisType_Quantification": 3,
        "AnalysisTypeid_AnalysisType_Color": 4,
        "AnalysisTypeid_AnalysisType_Tervalin": 5,
        "AnalysisTypeid_AnalysisType_WavelengthAccuracy": 6,
        "AnalysisTypeid_AnalysisType_PhotometricAccuracy": 7,
        "AnalysisTypeid_AnalysisType_PhotometricNoise": 8,
        "AnalysisTypeid_AnalysisType_Favorites": 9,
        "AnalysisTypeid_AnalysisType_PhotometricDrift": 10,
        "AnalysisTypeid_AnalysisType_BaselineFlatness": 11,
        "AnalysisTypeid_AnalysisType_StrayLight": 12,
        "AnalysisTypeid_AnalysisType_TervalinNivora": 13,
        "AnalysisTypeid_AnalysisType_FilterInitialization": 14,
        "AnalysisTypeid_AnalysisType_GratingInitialization": 15,
        "AnalysisTypeid_AnalysisType_WavelengthCalibration": 16,
        "AnalysisTypeid_AnalysisType_LightSourceInitialization": 17,
        "AnalysisTypeid_AnalysisType_Systembaseline": 18,
        "AnalysisTypeid_AnalysisType_Darkcurrent": 19
    })
    readonly property int photometric: eAnalysisType.AnalysisTypeid_AnalysisType_Photometric
    readonly property int scan: eAnalysisType.AnalysisTypeid_AnalysisType_Scan
    readonly property int quantification: eAnalysisType.AnalysisTypeid_AnalysisType_Quantification
    readonly property int color: eAnalysisType.AnalysisTypeid_AnalysisType_Color

    readonly property int analysis: flag("analysisType") ? context.analysisType : 0
    readonly property int measurement: flag("measurementType") ? context.measurementType : 0
    readonly property int peakValleyType: flag("peakValleyType") ? context.peakValleyType : 0
    readonly property string colorScale: flag("colorScale") ? String(context.colorScale) : ""
    readonly property bool curveParamMeasure: flag("curveParamMeasure")
    readonly property bool isSingleMeasurementVisible: flag("isSingleMeasurementVisible")
    readonly property bool isSingleResultVisible: flag("isSingleResultVisible")
    readonly property bool isSingleColorVisible: flag("isSingleColorVisible")
    readonly property bool tutorialForward: flag("isShowForwardButtonForTutorial")

    // A property of the screen as a truth value: false when it is missing.
    function flag(name) {
        return context ? !!context[name] : false
    }

    pagetitle: !context ? "" : curveParamMeasure ? _uvtr.getStandardStr() : (context.pageTitle || "")
    okButtonVisible: analysis === quantification && curveParamMeasure
    close2ButtonVisible: okButtonVisible && flag("dataPointsMeasCount") && !flag("isUserStop")
    homebuttonVisible: !okButtonVisible && flag("isHomeBtnVisible")
    restartBtnVisible: tutorialForward ? false : !okButtonVisible
    forwardStepButtonVisible: tutorialForward

    function tabTitles() {
        switch (analysis) {
        case 0:
            return []
        case photometric:
            return [_uvtr.getResultsStr()]
        case quantification:
            return curveParamMeasure ? [_uvtr.getStandardStr()] : [_uvtr.getPhotometricDataStr(), _uvtr.getResultsStr()]
        case scan:
            if (peakValleyType === 1)
                return [_uvtr.getSpectrumStr(), _uvtr.getDataStr(), _uvtr.getPeaksHeader()]
            if (peakValleyType === 2)
                return [_uvtr.getSpectrumStr(), _uvtr.getDataStr(), _uvtr.getValleysHeader()]
            if (peakValleyType === 3)
                return [_uvtr.getSpectrumStr(), _uvtr.getDataStr(), _uvtr.getPeaksValleysStr()]
            return [_uvtr.getSpectrumStr(), _uvtr.getDataStr()]
        case color:
            if (measurement === 1) {
                if (colorScale === _uvtr.getEColorScale_avStr()) {
                    var count = context.measureCount
                    return [count === 1 ? _uvtr.getColorResult_SampleBlankStr()
                          : count === 2 ? _uvtr.getColorResult_Unreacted_test_solutionStr()
                                        : _uvtr.getColorResult_Reacted_solutionStr(),
                            colorScale]
                }
                return [_uvtr.getPhotometricDataStr(), colorScale]
            }
            if (measurement === 2)
                return [_uvtr.getSpectrumStr(), colorScale]
            return []
        case eAnalysisType.AnalysisTypeid_AnalysisType_Systembaseline:
        case eAnalysisType.AnalysisTypeid_AnalysisType_Darkcurrent:
            return [_uvtr.getResultStr()]
        default:
            return [_uvtr.getPhotometricDataStr()]
        }
    }

    // The panel of a tab; empty for none.
    function tabSource(index) {
        var single = "qrc:///Controls/ResultSingleMeasurement.qml"
        var multiple = "qrc:///Controls/ResultMulityMeasurement.qml"
        var colour = isSingleColorVisible ? "qrc:///Controls/ColorResultsSingleScreen.qml"
                                          : "qrc:///Controls/ColorResultsMulityList.qml"
        switch (analysis) {
        case photometric:
            return index === 0 ? (isSingleMeasurementVisible ? single : multiple) : ""
        case quantification:
            if (index === 0) {
                if (!isSingleMeasurementVisible)
                    return multiple
                return curveParamMeasure ? "qrc:///Controls/ResultDataPointsMeasurement.qml" : single
            }
            if (index === 1)
                return isSingleResultVisible ? "qrc:///Controls/ResultsSingleList.qml"
                                             : "qrc:///Controls/ResultsMulityList.qml"
            return ""
        case scan:
            return ["qrc:///Controls/ResultScanChart.qml", "qrc:///Controls/ScanTable.qml",
                    "qrc:///Controls/ScanPeakAndValley.qml"][index] || ""
        case color:
            if (measurement === 1)
                return index === 0 ? (isSingleMeasurementVisible ? single : multiple) : index === 1 ? colour : ""
            if (measurement === 2)
                return index === 0 ? "qrc:///Controls/ResultScanChart.qml" : index === 1 ? colour : ""
            return ""
        default:
            return ""
        }
    }

    function selectTab(index) {
        if (analysis === scan && index === 0 && context && typeof context.resetPeakAndValleyCount === "function")
            context.resetPeakAndValleyCount()
        content.source = tabSource(index)
        content.active = content.source != ""
    }

    function rebuildTabs() {
        var current = tabBar.currentIndex
        tabBar.tabListModel = tabTitles()
        if (current >= 0 && current < tabBar.count)
            tabBar.setCurrentIndex(current)
    }

    onScaleChanged: rebuildTabs()

    OnlineScreenTabBar {
        id: tabBar
        objectName: "resultTabs"
        width: 380
        // The colour tabs name the anisidine value's solutions.
        twoLines: true
        onCurrentIndexSelected: page.selectTab(index)
    }
    Loader {
        id: content
        objectName: "resultContent"
        x: 5
        // Down to the frame's inner edge: a header and six rows fit.
        y: tabBar.y + tabBar.height
        width: page.frameInnerRight - x
        height: 190
        active: false
    }
    Component.onCompleted: {
        tabBar.tabListModel = tabTitles()
        var first = (analysis === photometric || analysis === scan || curveParamMeasure) ? 0 : 1
        if (first >= tabBar.count)
            first = 0
        if (tabBar.count > 0) {
            tabBar.setCurrentIndex(first)
            // Tab 0 is current from the start and announces no change.
            if (tabBar.currentIndex === first && content.source == "")
                selectTab(first)
        }
    }
}
