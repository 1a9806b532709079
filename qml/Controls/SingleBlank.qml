import QtQuick 2.12
import "../Style"

// A blank at one wavelength: the wavelength left, the blank value right.
Item {
    id: panel
    readonly property var screen: typeof context !== "undefined" ? context : null
    readonly property bool lamda: screen !== null && screen.isLamdaVisible === true
    Rectangle { x: 120; width: 1; height: parent.height; color: "#C9D7ED" }
    Column {
        x: 12
        y: 10
        spacing: 4
        Text { text: _uvtr.getLamdaStr(); color: Colors.greyMediumPositiveDisabled; font.pixelSize: Fonts.labelRegularSize }
        Text {
            text: panel.screen ? panel.screen.waveLength1Value : ""
            color: Colors.blueDarkPositive
            font.bold: true
            font.pixelSize: Fonts.valueRegularSize
        }
        Text {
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
        Text { text: _uvtr.getMeasurementStr(); color: Colors.greyMediumPositiveDisabled; font.pixelSize: Fonts.labelRegularSize }
        Text {
            objectName: "blankValue"
            readonly property string value: panel.screen ? panel.screen.waveLength1_Blank_Value : ""
            text: value
            color: value === _uvtr.getEMeasurementStatus_StopStr() ? Colors.greyLightPositiveDisabled : Colors.blueDarkPositive
            font.bold: true
            font.pixelSize: Fonts.valueMediumSize
        }
        Text {
            visible: panel.lamda
            text: panel.screen && panel.lamda ? panel.screen.lamda_Blank_Value : ""
            color: Colors.greyMediumPositiveDisabled
            font.pixelSize: Fonts.labelRegularSize
        }
    }
}
