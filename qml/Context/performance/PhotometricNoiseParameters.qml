import QtQuick 2.12
import "../Style"

// Photometric noise: test medium, result unit, duration, limit, wavelength,
// last run.
PerformanceParameterFrame {
    id: page
    objectName: "photometricNoisePage"
    testTableName: "photometricNoise"
    testRows: function() {
        return [[_uvtr.getTestMediaStr(), ctx.testMediaValue, HelpTextFields.testMediaHelpText, 0, false],
                [_uvtr.getResultStr(), ctx.unitValue, HelpTextFields.unitHelpText, 1, false],
                [_uvtr.getDurationStr(), ctx.durationValue, HelpTextFields.durationHelpText, 0, false],
                [_uvtr.getLimitStr(), ctx.limitValue, HelpTextFields.limitHelpText, 0, false],
                [_uvtr.getWavelengthStr(), ctx.wavelengths1Value, HelpTextFields.photoNoiseWaveLengthHelpText, 0, false],
                [_uvtr.getLastPerformedStr(), ctx.lastPerformedValue, HelpTextFields.lastPerformedHelpText, 0, true]]
    }
    listFor: function(name) {
        return name === _uvtr.getResultStr() ? ListModels.performanceTestNoiseListModel : null
    }
    writeTest: function(name, value) {
        if (name === _uvtr.getResultStr())
            ctx.unitValue = value
    }
    Connections {
        target: page.ctx
        function onTestMediaValueChanged() { page.refresh() }
        function onUnitValueChanged() { page.refresh() }
        function onDurationValueChanged() { page.refresh() }
        function onLimitValueChanged() { page.refresh() }
        function onWavelengths1ValueChanged() { page.refresh() }
    }
}
