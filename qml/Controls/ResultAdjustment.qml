import QtQuick 2.12
import "../Style"

// The outcome of an adjustment: the status word, dark blue when it passed
// (or was stopped) and dark red when it failed, and its explanation.
Item {
    id: panel
    readonly property var screen: typeof context !== "undefined" ? context : null
    Column {
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 20
        spacing: 4
        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: _uvtr.getStatusStr()
            color: Colors.greyMediumPositiveDisabled
            font.pixelSize: Fonts.labelRegularSize
        }
        Text {
            objectName: "adjustmentResult"
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: panel.screen ? panel.screen.adjustResult : ""
            color: panel.screen && panel.screen.bAdjustRes ? Colors.blueDarkPositive : Colors.redDarkPositive
            font.bold: true
            font.pixelSize: Fonts.valueMediumSize
            elide: Text.ElideRight
        }
        Text {
            objectName: "adjustmentInfo"
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: panel.screen ? panel.screen.adjustInfo : ""
            color: Colors.greyMediumPositiveDisabled
            font.pixelSize: Fonts.labelRegularSize
            wrapMode: Text.WordWrap
            maximumLineCount: 4
            elide: Text.ElideRight
        }
    }
}
