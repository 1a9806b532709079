import QtQuick 2.12
import "../Style"

// The reading at one wavelength: the wavelength left of the splitter, the
// absorbance and the transmittance right of it, one above the other when
// both are shown. A stopped value is grey.
Item {
    id: panel
    readonly property var screen: typeof context !== "undefined" ? context : null
    readonly property bool lamda: screen !== null && screen.isLamdaVisible === true
    readonly property bool absorbance: screen !== null && screen.isAbsorbanceVisible === true
    readonly property bool transmittance: screen !== null && screen.isTransmVisible === true
    readonly property string stopText: _uvtr.getEMeasurementStatus_StopStr()
    readonly property int splitX: 120

    function valueColor(text) {
        return text === stopText ? Colors.greyLightPositiveDisabled : Colors.blueDarkPositive
    }

    Rectangle { x: panel.splitX; width: 1; height: parent.height; color: "#C9D7ED" }
    Column {
        x: 0
        y: 10
        width: panel.splitX - 12
        spacing: 4
        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: _uvtr.getLamdaStr()
            color: Colors.greyMediumPositiveDisabled
            font.pixelSize: Fonts.labelRegularSize
        }
        Text {
            objectName: "singleWavelength"
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: panel.screen ? panel.screen.waveLength1Value : ""
            color: Colors.blueDarkPositive
            font.bold: true
            font.pixelSize: Fonts.valueRegularSize
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Fonts.labelRegularSize
        }
        Text {
            objectName: "singleLamdaWavelength"
            textFormat: Text.PlainText
            visible: panel.lamda
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: panel.screen && panel.lamda ? panel.screen.lamdaWavelengthValue : ""
            color: Colors.greyMediumPositiveDisabled
            font.pixelSize: Fonts.labelRegularSize
        }
    }
    Item {
        id: values
        x: panel.splitX + 1
        width: panel.width - x
        height: panel.height
        readonly property bool both: panel.absorbance && panel.transmittance
        Rectangle {
            visible: values.both
            y: Math.round(values.height / 2)
            width: values.width
            height: 1
            color: "#C9D7ED"
        }
        Repeater {
            model: [
                { "name": "singleAbsorbance", "shown": panel.absorbance, "label": _uvtr.getAbsorbanceStr(),
                  "value": panel.screen ? panel.screen.waveLength1_A_Value : "",
                  "lamdaValue": panel.screen && panel.lamda ? panel.screen.lamda_A_Value : "", "upper": true },
                { "name": "singleTransmittance", "shown": panel.transmittance,
                  "label": _uvtr.getTransmittanceHeader(),
                  "value": panel.screen ? panel.screen.waveLength1_T_Value : "",
                  "lamdaValue": panel.screen && panel.lamda ? panel.screen.lamda_T_Value : "",
                  "upper": !panel.absorbance }
            ]
            Item {
                visible: modelData.shown
                readonly property bool alone: !values.both
                y: alone ? 0 : modelData.upper ? 0 : Math.round(values.height / 2) + 1
                width: values.width
                height: alone ? values.height : Math.round(values.height / 2)
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 24
                    spacing: 2
                    Text {
                        textFormat: Text.PlainText
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData.label
                        color: Colors.greyMediumPositiveDisabled
                        font.pixelSize: Fonts.labelRegularSize
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: modelData.name
                        textFormat: Text.PlainText
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData.value
                        color: panel.valueColor(modelData.value)
                        font.bold: true
                        // Both quantities with their lamda values share the height.
                        font.pixelSize: values.both && panel.lamda ? Fonts.valueRegularSize : Fonts.valueMediumSize
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Fonts.labelRegularSize
                    }
                    Text {
                        objectName: modelData.name + "Lamda"
                        textFormat: Text.PlainText
                        visible: panel.lamda
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData.lamdaValue
                        color: Colors.greyMediumPositiveDisabled
                        font.pixelSize: Fonts.labelRegularSize
                    }
                }
            }
        }
    }
}
