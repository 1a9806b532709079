import QtQuick 2.12
import "../Style"

// Wavelength accuracy: reference material, certificate, calibration
// uncertainty, the edition's reference wavelengths and the last run.
PerformanceParameterFrame {
    id: page
    objectName: "wavelengthAccuracyPage"
    testTableName: "wavelengthAccuracy"
    testRows: function() {
        const rows = [[_uvtr.getRefMaterialIDStr(), ctx.refMaterialIDValue, HelpTextFields.refMaterialIDHelpText, 0, false],
                      [_uvtr.getCertificateIDStr(), ctx.certificateIDValue, HelpTextFields.certificateIDHelpText, 0, false],
                      [_uvtr.getCalibrationUncertaintyStr(), ctx.calibUncertaintyValue, HelpTextFields.calibUncertaintyHelpText, 0, false]]
        const references = ctx.referenceWavelengths
        for (let i = 0; i < references.length; ++i)
            rows.push([_uvtr.getWavelengthStr() + " " + (i + 1), references[i], HelpTextFields.photoAccuracyTestPointWaveLengthHelpText, 0, true])
        rows.push([_uvtr.getLastPerformedStr(), ctx.lastPerformedValue, HelpTextFields.lastPerformedHelpText, 0, true])
        return rows
    }
    Connections {
        target: page.ctx
        function onRefMaterialIDValueChanged() { page.refresh() }
        function onCertificateIDValueChanged() { page.refresh() }
        function onCalibUncertaintyValueChanged() { page.refresh() }
    }
}
