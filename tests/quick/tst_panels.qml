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
                    { tag: "PerformanceReferenceScreen" }]
        }
        function test_everyPanelLoads(data) {
            verify(show(data.tag) !== null)
        }
    }
}
