import QtQuick 2.12
import QtTest 1.2
import "qrc:/Style"

// The result panels over a screen context that offers what they read.
Rectangle {
    id: root
    width: 480
    height: 272
    color: Colors.backgroundColor

    property var context: QtObject {
        property string resultNameText: "Nitrate"
        property string resultUnitText: "mg/l"
        property string resultValueText: "12.45"
        property color resultTextColor: Colors.neutralDarkPositive
        property bool isUserStop: false
        property string nameInfo: "Hazen"
        property string resultInfo: "35"
        property string resultColor: "Red"
        property string resFootText: "Within the range of the scale."
        property string waveLength1Value: "546 nm"
        property bool isLamdaVisible: false
        property string waveLength1_Blank_Value: "0.012"
        property string colorScale: ""
        property bool isResAVFilterVisible: false
        property bool isMeasurementStop: false
        property int analysisType: 13
    }

    Loader {
        id: panel
        x: 0
        y: 45
        width: 390
        height: 180
    }

    TestCase {
        name: "ResultPanels"
        when: windowShown

        function show(name) {
            panel.source = "qrc:/Controls/" + name + ".qml"
            tryCompare(panel, "status", Loader.Ready)
            return panel.item
        }

        function test_singleResultColours() {
            const item = show("ResultsSingleList")
            const value = findChild(item, "resultValue")
            verify(Qt.colorEqual(value.color, Colors.blueDarkPositive)) // black means the standard blue
            root.context.resultTextColor = "red"
            verify(Qt.colorEqual(value.color, "red"))
            root.context.isUserStop = true
            verify(Qt.colorEqual(value.color, Colors.greyMediumPositiveDisabled))
            root.context.isUserStop = false
            root.context.resultTextColor = Colors.neutralDarkPositive
            compare(findChild(item, "resultLabel").text, "Nitrate [mg/l]")
        }

        function test_colourResultRedButStopInGrey() {
            const value = findChild(show("ColorResultsSingleScreen"), "resultValue")
            verify(Qt.colorEqual(value.color, "#FF0000"))
            root.context.resultInfo = _uvtr.getEMeasurementStatus_StopStr()
            verify(Qt.colorEqual(value.color, Colors.greyMediumPositiveDisabled))
            root.context.resultInfo = "35"
        }

        function test_everyPanelLoads_data() {
            return [{ tag: "SingleBlank" }, { tag: "MulityBlank" }, { tag: "ResultsMulityList" },
                    { tag: "PerformanceReferenceScreen" }, { tag: "ColorResultsMulityList" }, { tag: "ScanTable" },
                    { tag: "ScanPeakAndValley" }, { tag: "OnlinePerformancePhotoMultiResults" },
                    { tag: "OnlinePerformanceScanMultiResults" }, { tag: "OnlinePerformanceSingleMeasurement" },
                    { tag: "OnlineSpectroReagentMulityMeasurement" }, { tag: "OnlineSpectroStartAMulityMeasurement" }]
        }

        function test_colourListColumnsFollowTheScale_data() {
            return [
                { tag: "ASTM", scale: _uvtr.getEColorScale_astmStr(), widths: [50, 50] },
                { tag: "Color 410", scale: _uvtr.getEColorScale_color410Str(), widths: [50, 50] },
                { tag: "Anisidine value", scale: _uvtr.getEColorScale_avStr(), widths: [65, 35] },
                { tag: "Hazen", scale: _uvtr.getEColorScale_hazenStr(), widths: [60, 40] }
            ]
        }
        function test_colourListColumnsFollowTheScale(data) {
            root.context.colorScale = data.scale
            const list = findChild(show("ColorResultsMulityList"), "panelList")
            compare(list.columnWidths, data.widths)
            root.context.colorScale = ""
        }

        function test_rowsDrawnDisabledOnlyAfterAStop() {
            const results = findChild(show("ResultsMulityList"), "panelList")
            compare(results.rowDisabled, false)
            root.context.isUserStop = true
            compare(results.rowDisabled, true)
            root.context.isUserStop = false
            const performance = findChild(show("OnlinePerformancePhotoMultiResults"), "panelList")
            compare(performance.columnWidths, [30, 25, 20, 25]) // coded check standard
            compare(performance.rowDisabled, false)
            root.context.isMeasurementStop = true
            compare(performance.rowDisabled, true)
            root.context.isMeasurementStop = false
        }
        function test_everyPanelLoads(data) {
            verify(show(data.tag) !== null)
        }
    }
}
