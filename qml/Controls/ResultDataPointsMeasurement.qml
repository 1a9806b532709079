import QtQuick 2.12
import "../Style"

// A standard of a calibration curve: wavelength and concentration left, the
// absorbance right and, while earlier absorbances of the standard exist,
// their mean.
Item {
    id: panel
    readonly property var screen: typeof context !== "undefined" ? context : null
    readonly property int count: screen && screen.dataPointsMeasCount ? screen.dataPointsMeasCount : 0
    readonly property string unit: screen && screen.curveResUnitValue ? screen.curveResUnitValue : ""
    readonly property string absorbance: screen ? screen.singleWavelengthAbsorbance || "" : ""
    readonly property bool meanShown: screen !== null && screen.curveParamMeasureOverwrite !== true
                                      && screen.analysisType === 3 && screen.curveParamMeasure === true
                                      && count !== 0

    Rectangle { x: 120; width: 1; height: parent.height; color: "#C9D7ED" }
    Column {
        x: 12
        y: 10
        width: 100
        spacing: 4
        LabeledValue {
            width: parent.width
            label: _uvtr.getLamdaStr()
            value: panel.screen ? panel.screen.singleWaveLengthValue || "" : ""
            valueObjectName: "wavelengthValue"
        }
        Text {
            textFormat: Text.PlainText
            visible: text !== ""
            text: panel.screen ? panel.screen.singleLamdaValue || "" : ""
            color: Colors.greyMediumPositiveDisabled
            font.pixelSize: Fonts.labelRegularSize
        }
        Text {
            objectName: "concentrationLabel"
            textFormat: Text.PlainText
            width: parent.width
            text: _uvtr.getConcAbbrText() + (panel.unit === "" ? " " : " [" + panel.unit + "]")
            color: Colors.greyMediumPositiveDisabled
            font.pixelSize: Fonts.labelRegularSize
            elide: Text.ElideRight
        }
        Text {
            objectName: "concentrationValue"
            textFormat: Text.PlainText
            width: parent.width
            text: panel.screen ? panel.screen.dataPointsConcentration || "" : ""
            color: Colors.blueDarkPositive
            font.bold: true
            font.pixelSize: Fonts.valueRegularSize
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
    Column {
        x: 131
        y: 10
        width: panel.width - 131 - 12
        spacing: 4
        LabeledValue {
            width: parent.width
            label: _uvtr.getAbsorbanceStr() + (panel.meanShown ? " (%1)".arg(panel.count + 1) : "")
            value: panel.absorbance
            valueObjectName: "absorbanceValue"
            valueSize: Fonts.valueMediumSize
            valueColor: panel.absorbance === _uvtr.getEMeasurementStatus_StopStr() ? Colors.greyLightPositiveDisabled
                                                                                   : Colors.blueDarkPositive
        }
        Text {
            textFormat: Text.PlainText
            visible: text !== ""
            text: panel.screen ? panel.screen.singleLamdaAbsorbance || "" : ""
            color: Colors.greyMediumPositiveDisabled
            font.pixelSize: Fonts.labelRegularSize
        }
        Text {
            objectName: "meanLabel"
            textFormat: Text.PlainText
            visible: panel.meanShown
            text: _uvtr.getAbsorbanceMeanNumber().arg(panel.count)
            color: Colors.greyLightPositiveDisabled
            font.pixelSize: Fonts.labelRegularSize
        }
        Text {
            objectName: "meanValue"
            textFormat: Text.PlainText
            visible: panel.meanShown
            text: panel.screen && panel.screen.dataPointsMeasAbsorbances ? panel.screen.dataPointsMeasAbsorbances : ""
            color: Colors.greyLightPositiveDisabled
            font.bold: true
            font.pixelSize: Fonts.valueRegularSize
        }
    }
}
