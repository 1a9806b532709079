import QtQuick 2.12
import "../Style"

// A grey label above a bold value, as the result panels show them.
Column {
    property alias label: labelText.text
    property alias value: valueText.text
    property alias valueColor: valueText.color
    property alias valueSize: valueText.font.pixelSize
    property alias valueAlignment: valueText.horizontalAlignment
    property alias valueObjectName: valueText.objectName
    spacing: 2
    Text {
        id: labelText
        objectName: "valueLabel"
        textFormat: Text.PlainText
        width: parent.width
        horizontalAlignment: valueText.horizontalAlignment
        color: Colors.greyMediumPositiveDisabled
        font.pixelSize: Fonts.labelRegularSize
        elide: Text.ElideRight
    }
    Text {
        id: valueText
        textFormat: Text.PlainText
        width: parent.width
        color: Colors.blueDarkPositive
        font.bold: true
        font.pixelSize: Fonts.valueRegularSize
        elide: Text.ElideRight
    }
}
