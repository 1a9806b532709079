import QtQuick 2.12
import "../Style"

// The reading of a calibration standard: the wavelength and the standard's
// concentration left of the splitter, its absorbance right of it and, once
// readings of the standard exist, their mean below.
Item {
    id: panel
    readonly property var screen: typeof context !== "undefined" ? context : null
    readonly property bool lamda: screen !== null && screen.isLamdaVisible === true
    readonly property bool absorbance: screen !== null && screen.isAbsorbanceVisible === true
    readonly property int count: screen && screen.dataPointsMeasCount !== undefined ? screen.dataPointsMeasCount : 0
    readonly property string unit: screen && screen.curveResUnitValue !== undefined ? screen.curveResUnitValue : ""
    readonly property bool meanShown: screen !== null && screen.curveParamMeasureOverwrite === false
                                      && screen.analysisType === 3 && screen.curveParamMeasure === true
                                      && count !== 0
    readonly property string stopText: _uvtr.getEMeasurementStatus_StopStr()
    readonly property int splitX: 120

    Rectangle { x: panel.splitX; width: 1; height: parent.height; color: "#C9D7ED" }
    Column {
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
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: panel.screen ? panel.screen.waveLength1Value : ""
            color: Colors.blueDarkPositive
            font.bold: true
            font.pixelSize: Fonts.valueRegularSize
        }
        Text {
            textFormat: Text.PlainText
            visible: panel.lamda
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: panel.screen && panel.lamda ? panel.screen.lamdaWavelengthValue : ""
            color: Colors.greyMediumPositiveDisabled
            font.pixelSize: Fonts.labelRegularSize
        }
    }
    Column {
        y: Math.round(panel.height / 2)
        width: panel.splitX - 12
        spacing: 4
        Text {
            objectName: "concentrationLabel"
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: panel.unit === "" ? _uvtr.getConcAbbrText() + " " : _uvtr.getConcAbbrText() + " [" + panel.unit + "]"
            color: Colors.greyMediumPositiveDisabled
            font.pixelSize: Fonts.labelRegularSize
            elide: Text.ElideRight
        }
        Text {
            objectName: "dataPointConcentration"
            textFormat: Text.PlainText
            anchors.right: parent.right
            width: 105
            horizontalAlignment: Text.AlignRight
            text: panel.screen && panel.screen.dataPointsConcentration !== undefined
                  ? panel.screen.dataPointsConcentration : ""
            color: Colors.blueDarkPositive
            font.bold: true
            font.pixelSize: Fonts.standardSize
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 2
            // Two lines sit close; one keeps its full height.
            lineHeight: lineCount > 1 ? 0.7 : 1.0
        }
    }
    Item {
        id: values
        x: panel.splitX + 1
        width: panel.width - x
        height: panel.height
        Rectangle {
            visible: panel.meanShown
            y: Math.round(values.height / 2)
            // Ends inside the frame's border.
            width: values.width - 8
            height: 1
            color: "#C9D7ED"
        }
        Column {
            visible: panel.absorbance
            anchors.horizontalCenter: parent.horizontalCenter
            y: ((panel.meanShown ? values.height / 2 : values.height) - height) / 2
            width: parent.width - 24
            spacing: 2
            Text {
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: panel.meanShown ? _uvtr.getAbsorbanceStr() + " (%1)".arg(panel.count + 1)
                                      : _uvtr.getAbsorbanceStr()
                color: Colors.greyMediumPositiveDisabled
                font.pixelSize: Fonts.labelRegularSize
            }
            Text {
                objectName: "dataPointAbsorbance"
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: panel.screen ? panel.screen.waveLength1_A_Value : ""
                color: text === panel.stopText ? Colors.greyLightPositiveDisabled : Colors.blueDarkPositive
                font.bold: true
                font.pixelSize: Fonts.valueMediumSize
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Fonts.labelRegularSize
            }
            Text {
                textFormat: Text.PlainText
                visible: panel.lamda
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: panel.screen && panel.lamda ? panel.screen.lamda_A_Value : ""
                color: Colors.greyMediumPositiveDisabled
                font.pixelSize: Fonts.labelRegularSize
            }
        }
        Column {
            visible: panel.meanShown
            anchors.horizontalCenter: parent.horizontalCenter
            y: values.height / 2 + (values.height / 2 - height) / 2
            width: parent.width - 24
            spacing: 2
            Text {
                objectName: "meanLabel"
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: _uvtr.getAbsorbanceMeanNumber().arg(panel.count)
                color: Colors.greyMediumPositiveDisabled
                font.pixelSize: Fonts.labelRegularSize
                // A long label shrinks rather than runs past the panel.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
            }
            Text {
                objectName: "dataPointMeanAbsorbance"
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: panel.screen && panel.screen.dataPointsMeasAbsorbances !== undefined
                      ? String(panel.screen.dataPointsMeasAbsorbances) : ""
                color: Colors.blueDarkPositive
                font.bold: true
                font.pixelSize: Fonts.valueMediumSize
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Fonts.labelRegularSize
            }
        }
    }
}
