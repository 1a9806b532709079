import QtQuick 2.12
import "../Style"

// One colour result: red or green by its verdict, grey when stopped.
Item {
    id: panel
    readonly property var screen: typeof context !== "undefined" ? context : null
    readonly property string value: screen ? screen.resultInfo : ""
    Text {
        objectName: "colourResultName"
        textFormat: Text.PlainText
        x: 12
        y: 10
        text: panel.screen ? panel.screen.nameInfo : ""
        color: Colors.greyMediumPositiveDisabled
        font.pixelSize: Fonts.labelRegularSize
    }
    Text {
        objectName: "resultValue"
        textFormat: Text.PlainText
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 40
        text: panel.value
        font.pixelSize: Fonts.valueMediumSize
        font.bold: true
        color: panel.value === _uvtr.getEMeasurementStatus_StopStr() ? Colors.greyMediumPositiveDisabled
             : panel.screen && panel.screen.resultColor === "Red" ? "#FF0000"
             : panel.screen && panel.screen.resultColor === "Green" ? "#00FF00" : Colors.blueDarkPositive
    }
    Text {
        objectName: "resFootText"
        textFormat: Text.PlainText
        visible: text !== ""
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.bottom: parent.bottom
        width: 390
        text: panel.screen && panel.screen.resFootText ? panel.screen.resFootText : ""
        color: Colors.greyMediumPositiveDisabled
        font.pixelSize: Fonts.labelRegularSize
        wrapMode: Text.WordWrap
        maximumLineCount: 4
        horizontalAlignment: Text.AlignRight
    }
}
