import QtQuick 2.12
import "../Style"

// Baseline flatness: the limit and the last run.
PerformanceParameterFrame {
    id: page
    objectName: "baselineFlatnessPage"
    testTableName: "baselineFlatness"
    testRows: function() {
        return [[_uvtr.getLimitStr(), ctx.limitValue, HelpTextFields.limitHelpText, 0, false],
                [_uvtr.getLastPerformedStr(), ctx.lastPerformedValue, HelpTextFields.lastPerformedHelpText, 0, true]]
    }
    Connections {
        target: page.ctx
        function onLimitValueChanged() { page.refresh() }
    }
}
