import QtQuick 2.12
import "../Style"

// One measuring wavelength: the wavelength left; right the absorbance and
// the transmittance, stacked when both show, otherwise the one centred. The
// correction wavelength's values stand small under each. A stopped value is
// grey.
Item {
    id: panel
    readonly property var screen: typeof context !== "undefined" ? context : null
    readonly property string stopText: _uvtr.getEMeasurementStatus_StopStr()
    readonly property var columns: screen ? [
        { "name": "absorbance", "shown": screen.isAbsorbanceVisible === true, "label": _uvtr.getAbsorbanceStr(),
          "value": screen.singleWavelengthAbsorbance || "", "lamda": screen.singleLamdaAbsorbance || "" },
        { "name": "transm", "shown": screen.isTransmVisible === true, "label": _uvtr.getTransmittanceHeader(),
          "value": screen.singleWavelengthTransm || "", "lamda": screen.singleLamdaTransm || "" }
    ].filter(function(c) { return c.shown }) : []

    Rectangle { x: 120; width: 1; height: parent.height; color: "#C9D7ED" }
    Column {
        x: 12
        y: 10
        spacing: 4
        LabeledValue {
            width: 100
            label: _uvtr.getLamdaStr()
            value: panel.screen ? panel.screen.singleWaveLengthValue || "" : ""
            valueObjectName: "wavelengthValue"
        }
        Text {
            objectName: "wavelengthLamda"
            textFormat: Text.PlainText
            visible: text !== ""
            text: panel.screen ? panel.screen.singleLamdaValue || "" : ""
            color: Colors.greyMediumPositiveDisabled
            font.pixelSize: Fonts.labelRegularSize
        }
    }
    Column {
        id: values
        x: 131
        width: panel.width - 131
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        Repeater {
            model: panel.columns
            // Stacked, the correction value stands beside the value; alone,
            // below it.
            Item {
                id: block
                readonly property bool stacked: panel.columns.length > 1
                width: values.width
                height: (lamdaText.visible && !stacked ? lamdaText.y + lamdaText.height : valueText.y + valueText.height)
                Rectangle {
                    visible: index > 0
                    y: -4
                    width: parent.width - 12
                    height: 1
                    color: "#C9D7ED"
                }
                Text {
                    id: labelText
                    objectName: modelData.name + "Label"
                    textFormat: Text.PlainText
                    width: parent.width - 12
                    text: modelData.label
                    color: Colors.greyMediumPositiveDisabled
                    font.pixelSize: Fonts.labelRegularSize
                    elide: Text.ElideRight
                }
                Text {
                    id: valueText
                    objectName: modelData.name + "Value"
                    textFormat: Text.PlainText
                    y: labelText.height + 2
                    width: Math.min(implicitWidth, parent.width - 12)
                    text: modelData.value
                    font.bold: true
                    font.pixelSize: block.stacked ? Fonts.labelLargeSize + 6 : Fonts.valueMediumSize
                    elide: Text.ElideRight
                    color: modelData.value === panel.stopText ? Colors.greyLightPositiveDisabled
                                                              : Colors.blueDarkPositive
                }
                Text {
                    id: lamdaText
                    objectName: modelData.name + "Lamda"
                    textFormat: Text.PlainText
                    visible: text !== ""
                    x: block.stacked ? valueText.width + 12 : 0
                    y: block.stacked ? valueText.y + valueText.baselineOffset - baselineOffset
                                     : valueText.y + valueText.height + 2
                    width: block.stacked ? Math.max(0, parent.width - 12 - x) : parent.width - 12
                    text: modelData.lamda
                    color: Colors.greyMediumPositiveDisabled
                    font.pixelSize: Fonts.labelRegularSize
                    elide: Text.ElideRight
                }
            }
        }
    }
}
