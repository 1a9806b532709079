import QtQuick 2.12
import "../Style"

// The dark current while it is measured: a fixed status panel.
Item {
    Column {
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Text {
            textFormat: Text.PlainText
            anchors.right: parent.right
            text: _uvtr.getStatusStr()
            color: Colors.greyMediumPositiveDisabled
            font.pixelSize: Fonts.labelRegularSize
        }
        Text {
            objectName: "adjustmentStatus"
            textFormat: Text.PlainText
            anchors.right: parent.right
            text: "---"
            color: Colors.blueDarkPositive
            font.bold: true
            font.pixelSize: Fonts.valueMediumSize
        }
        Text {
            textFormat: Text.PlainText
            anchors.right: parent.right
            text: "---"
            color: Colors.greyMediumPositiveDisabled
            font.pixelSize: Fonts.labelRegularSize
        }
    }
}
