import QtQuick 2.12
import "../Style"

// A blank at one wavelength: the wavelength left, the blank value right.
Item {
    id: panel
    readonly property var screen: typeof context !== "undefined" ? context : null
    readonly property bool lamda: screen !== null && screen.isLamdaVisible === true
    readonly property string blank: screen ? screen.waveLength1_Blank_Value : ""
    Rectangle { x: 120; width: 1; height: parent.height; color: "#C9D7ED" }
    Column {
        x: 12
        y: 10
        spacing: 4
        LabeledValue {
            width: 100
            label: _uvtr.getLamdaStr()
            value: panel.screen ? panel.screen.waveLength1Value : ""
        }
        Text {
            textFormat: Text.PlainText
            visible: panel.lamda
            text: panel.screen && panel.lamda ? panel.screen.lamdaWavelengthValue : ""
            color: Colors.greyMediumPositiveDisabled
            font.pixelSize: Fonts.labelRegularSize
        }
    }
    Column {
        x: 131
        y: 10
        spacing: 4
        LabeledValue {
            width: panel.width - 131
            label: _uvtr.getMeasurementStr()
            value: panel.blank
            valueObjectName: "blankValue"
            valueSize: Fonts.valueMediumSize
            valueColor: panel.blank === _uvtr.getEMeasurementStatus_StopStr() ? Colors.greyLightPositiveDisabled
                                                                             : Colors.blueDarkPositive
        }
        Text {
            textFormat: Text.PlainText
            visible: panel.lamda
            text: panel.screen && panel.lamda ? panel.screen.lamda_Blank_Value : ""
            color: Colors.greyMediumPositiveDisabled
            font.pixelSize: Fonts.labelRegularSize
        }
    }
}
