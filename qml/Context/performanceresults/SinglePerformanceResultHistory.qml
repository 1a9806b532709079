import QtQuick 2.12
import "../Controls"
import "../Style"

// One stored performance-test result: its printout lines ("All data"), its
// printout on the line printer and back.
Rectangle {
    id: page
    objectName: "singlePerformanceResultHistory"
    property var context

    enum AnalysisTypeid {
        AnalysisTypeid_AnalysisType_Undefined = 0,
        AnalysisTypeid_AnalysisType_WavelengthAccuracy = 6,
        AnalysisTypeid_AnalysisType_PhotometricAccuracy = 7,
        AnalysisTypeid_AnalysisType_PhotometricNoise = 8,
        AnalysisTypeid_AnalysisType_PhotometricDrift = 10,
        AnalysisTypeid_AnalysisType_BaselineFlatness = 11,
        AnalysisTypeid_AnalysisType_StrayLight = 12,
        AnalysisTypeid_AnalysisType_TervalinNivora = 13
    }
    readonly property int analysisType: context ? context.analysisType : 0
    readonly property bool performanceTest: [6, 7, 8, 10, 11, 12, 13].indexOf(analysisType) >= 0
    readonly property var resultsModel: context ? context.resultsModel : null
    readonly property bool isChartShowEnable: context ? context.isChartShowEnable : false
    readonly property int measurementType: context ? context.measurementType : 0
    readonly property bool measurementStatus: context ? context.getMeasurementStatus() : false
    readonly property bool isUsbMemoryStickConnected: context ? context.isUsbMemoryStickConnected : false
    readonly property bool isLongFormat: context ? context.isLongFormat : true
    width: Layouts.viewWidth
    height: Layouts.viewHeight
    color: Colors.backgroundColor

    function showTab(index) {
        tabContent.source = index === 0 && page.performanceTest ? "qrc:///Controls/HistoryAllData.qml" : ""
    }

    PageFrame {
        frameX: -7
        frameY: 33
        source: Images.online_Background_NoTabs
    }
    OnlineScreenTabBar {
        id: tabBar
        objectName: "resultTabs"
        width: 380
        tabListModel: page.performanceTest ? [_uvtr.getAllDataStr()] : []
        onCurrentIndexSelected: page.showTab(index)
    }
    Loader {
        id: tabContent
        objectName: "tabContent"
        x: 4
        y: 44
        width: 384
        height: 182
        onLoaded: item.context = page.context
    }
    Timer {
        id: printDelay
        interval: 500
        onTriggered: if (page.context) page.context.printData()
    }
    FunctionButton {
        objectName: "printButton"
        x: Layouts.funcbutton_x + 10
        y: 127
        functionButtonWidth: 65
        functionButtonHeight: 65
        enabled: page.context !== undefined && page.context !== null && page.context.isLinePrinterConnected
        backgroundImage_re: enabled ? Images.functionButton_Print_Normal : Images.functionButton_Print_Disabled
        backgroundImage_pr: Images.functionButton_Print_Pressed
        onClicked: {
            if (!page.context.isLinePrinterConnected || printDelay.running)
                return
            printDelay.start()
            page.context.showWaitingPopup()
        }
    }
    FunctionButton {
        objectName: "backButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ybottom
        backgroundImage_re: Images.functionButton_Back_Normal
        backgroundImage_pr: Images.functionButton_Back_Pressed
        onClicked: page.context.goBackButtonEvent()
    }
    Component.onCompleted: {
        tabBar.currentIndex = 0
        showTab(0)
    }
}
