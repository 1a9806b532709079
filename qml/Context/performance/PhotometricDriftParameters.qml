import QtQuick 2.12
import "../Style"

// Photometric drift: unit, limit, duration, interval, wavelength, last run.
PerformanceParameterFrame {
    id: page
    objectName: "photometricDriftPage"
    testTableName: "photometricDrift"
    testRows: function() {
        return [[_uvtr.getUnitStr(), ctx.unitValue, HelpTextFields.unitHelpText, 1, false],
                [_uvtr.getLimitStr(), ctx.limitValue, HelpTextFields.limitHelpText, 0, false],
                [_uvtr.getDurationStr(), ctx.durationValue, HelpTextFields.durationHelpText, 0, false],
                [_uvtr.getIntervalStr(), ctx.intervalValue, HelpTextFields.intervalHelpText, 0, false],
                [_uvtr.getWavelengthStr(), ctx.wavelengths1Value, HelpTextFields.driftWaveLengthHelpText, 0, true],
                [_uvtr.getLastPerformedStr(), ctx.lastPerformedValue, HelpTextFields.lastPerformedHelpText, 0, true]]
    }
    listFor: function(name) {
        return name === _uvtr.getUnitStr() ? ListModels.performanceTestDriftListModel : null
    }
    writeTest: function(name, value) {
        if (name === _uvtr.getUnitStr())
            ctx.unitValue = value
    }
    Connections {
        target: page.ctx
        function onUnitValueChanged() { page.refresh() }
        function onLimitValueChanged() { page.refresh() }
        function onDurationValueChanged() { page.refresh() }
        function onIntervalValueChanged() { page.refresh() }
    }
}
