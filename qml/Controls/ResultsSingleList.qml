import QtQuick 2.12
import "../Style"

// One result: its name and unit over the value.
Item {
    id: panel
    readonly property var screen: typeof context !== "undefined" ? context : null
    readonly property bool stopped: screen !== null && screen.isUserStop === true
    readonly property string unit: screen && screen.resultUnitText ? screen.resultUnitText : ""

    Text {
        objectName: "resultLabel"
        textFormat: Text.PlainText
        x: 12
        y: 10
        text: (panel.screen ? panel.screen.resultNameText : "") + (panel.unit !== "" ? " [" + panel.unit + "]" : "")
        color: Colors.greyMediumPositiveDisabled
        font.pixelSize: Fonts.labelRegularSize
    }
    Text {
        objectName: "resultValue"
        textFormat: Text.PlainText
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 40
        width: 380
        height: 90
        text: panel.screen ? panel.screen.resultValueText : ""
        font.pixelSize: Fonts.valueMediumSize
        font.bold: true
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.WrapAnywhere
        maximumLineCount: 2
        lineHeight: 0.8
        color: panel.stopped ? Colors.greyMediumPositiveDisabled
             : !panel.screen || Qt.colorEqual(panel.screen.resultTextColor, Colors.neutralDarkPositive)
               ? Colors.blueDarkPositive : panel.screen.resultTextColor
    }
}
