import QtQuick 2.12
import "../Style"

// Stray light: reference material, last run, wavelength from the edition's
// list, certificate and limit.
PerformanceParameterFrame {
    id: page
    objectName: "strayLightPage"
    testTableName: "strayLight"
    readonly property int uvisType: ctx ? ctx.uvisType : 0
    testRows: function() {
        return [[_uvtr.getRefMaterialIDStr(), ctx.refMaterialIDValue, HelpTextFields.refMaterialIDHelpText, 0, false],
                [_uvtr.getLastPerformedStr(), ctx.lastPerformedValue, HelpTextFields.lastPerformedHelpText, 0, true],
                [_uvtr.getWavelengthStr(), ctx.wavelengths1Value, HelpTextFields.strayLigtWaveLenHelpText, 1, false],
                [_uvtr.getCertificateIDStr(), ctx.certificateIDValue, HelpTextFields.certificateIDHelpText, 0, false],
                [ctx.getLimitStr(), ctx.limitValue, HelpTextFields.limitHelpText, 0, false]]
    }
    listFor: function(name) {
        if (name !== _uvtr.getWavelengthStr())
            return null
        return page.uvisType === 1 ? ListModels.performanceTestWavelengthEUVListModel
                                   : ListModels.performanceTestWavelengthCommonListModel
    }
    writeTest: function(name, value) {
        if (name === _uvtr.getWavelengthStr())
            ctx.wavelengths1Value = value
    }
    Connections {
        target: page.ctx
        function onRefMaterialIDValueChanged() { page.refresh() }
        function onCertificateIDValueChanged() { page.refresh() }
        function onWavelengths1ValueChanged() { page.refresh() }
        function onLimitValueChanged() { page.refresh() }
    }
}
