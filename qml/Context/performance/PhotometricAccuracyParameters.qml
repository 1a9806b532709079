import QtQuick 2.12
import "../Style"

// Photometric accuracy: reference material, the reference values (their
// own pages), certificate and the last run.
PerformanceParameterFrame {
    id: page
    objectName: "photometricAccuracyPage"
    testTableName: "photometricAccuracy"
    testRows: function() {
        return [[_uvtr.getRefMaterialIDStr(), ctx.refMaterialIDValue, HelpTextFields.refMaterialIDHelpText, 0, false],
                [_uvtr.getRefValuesStr(), ctx.refValuesValue, HelpTextFields.photoAccurRefValueHelpText, 0, false],
                [_uvtr.getCertificateIDStr(), ctx.certificateIDValue, HelpTextFields.certificateIDHelpText, 0, false],
                [_uvtr.getLastPerformedStr(), ctx.lastPerformedValue, HelpTextFields.lastPerformedHelpText, 0, true]]
    }
    openRow: function(name) {
        if (name !== _uvtr.getRefValuesStr())
            return false
        ctx.goListWavelengthsParam()
        return true
    }
    Connections {
        target: page.ctx
        function onRefMaterialIDValueChanged() { page.refresh() }
        function onCertificateIDValueChanged() { page.refresh() }
    }
}
