import QtQuick 2.12
import "../Style"

// One performance-test measurement: the wavelengths left of a line; right
// of it the limit and the result above, the status below.
Item {
    id: panel
    readonly property var screen: typeof context !== "undefined" ? context : null
    function member(name, otherwise) {
        return screen && screen[name] !== undefined ? screen[name] : otherwise
    }
    readonly property int analysisType: member("analysisType", 0)
    readonly property bool twoWavelengths: member("wavelength2DisplayValueVisible", false)
    readonly property bool absorbance: member("isAbsorbanceVisible", false)
    readonly property bool transmittance: member("isTransmVisible", false)
    readonly property color resultColor: member("resultTextColor", Colors.blueDarkPositive)

    Rectangle { x: 120; width: 1; height: parent.height; color: "#C9D7ED" }
    Rectangle { x: 121; y: parent.height / 2; width: parent.width - 121; height: 1; color: "#C9D7ED" }

    LabeledValue {
        objectName: "wavelength1"
        x: 12
        width: 100
        y: panel.twoWavelengths ? 14 : (panel.height - height) / 2
        label: panel.twoWavelengths ? _uvtr.getMinLamdaText() : _uvtr.getLamdaStr()
        value: panel.member("wavelength1DisplayValue", "")
    }
    LabeledValue {
        visible: panel.twoWavelengths
        x: 12
        width: 100
        y: panel.height / 2 + 14
        label: _uvtr.getMaxLamdaText()
        value: panel.member("wavelength2DisplayValue", "")
    }
    LabeledValue {
        objectName: "limit"
        visible: [8, 10, 11, 12].indexOf(panel.analysisType) >= 0
        y: 14
        width: 80
        x: panel.width - (panel.analysisType === 10 && panel.transmittance ? 203 : 185) - width
        label: _uvtr.getLimitStr() + (panel.analysisType === 12 ? " [%]" : "")
        value: panel.member("limitValue", "")
        valueSize: Fonts.standardSize
        valueAlignment: Text.AlignRight
    }
    LabeledValue {
        objectName: "result"
        y: 14
        width: 170
        x: panel.width - width - 12
        label: panel.analysisType === 8 ? (panel.absorbance ? _uvtr.getAbsorbance_RMSStr()
                                                            : panel.transmittance ? _uvtr.getTMax_MinStr() : "")
             : panel.analysisType === 10 ? (panel.absorbance ? _uvtr.getAbsMaxDevText()
                                                             : panel.transmittance ? _uvtr.getTranMaxDevText() : "")
             : panel.analysisType === 11 ? _uvtr.getAbsMaxDevText()
             : panel.analysisType === 12 ? _uvtr.getTransmittanceHeader() : ""
        value: panel.member("resultValue", "")
        valueObjectName: "resultValue"
        valueSize: Fonts.valueMediumSize
        valueAlignment: Text.AlignRight
        valueColor: panel.member("isMeasurementStop", false) ? Colors.greyMediumPositiveDisabled : panel.resultColor
    }
    LabeledValue {
        objectName: "status"
        y: panel.height / 2 + 14
        width: 170
        x: panel.width - width - 12
        label: _uvtr.getStatusStr()
        value: panel.member("statusValue", "")
        valueAlignment: Text.AlignRight
        valueColor: panel.resultColor
    }
}
