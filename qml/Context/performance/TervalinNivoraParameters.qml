import QtQuick 2.12
import "../Style"

// Check standards: lot number, expiry date (its own page), the solutions'
// reference values (their own pages) and the last run.
PerformanceParameterFrame {
    id: page
    objectName: "tervalinNivoraPage"
    testTableName: "tervalinNivora"
    testRows: function() {
        return [[_uvtr.getLotNumberStr(), ctx.lotNumberValue, HelpTextFields.lotNumberHelpText, 0, false],
                [_uvtr.getExpiryDateStr(), ctx.expiryDateValue, HelpTextFields.expiryDateHelpText, 0, false],
                [_uvtr.getRefValuesStr(), "...", HelpTextFields.refValueHelpText, 0, false],
                [_uvtr.getLastPerformedStr(), ctx.lastPerformedValue, HelpTextFields.lastPerformedHelpText, 0, true]]
    }
    openRow: function(name) {
        if (name === _uvtr.getExpiryDateStr())
            ctx.goSetDateParam()
        else if (name === _uvtr.getRefValuesStr())
            ctx.goListRefValueParam()
        else
            return false
        return true
    }
    Connections {
        target: page.ctx
        function onLotNumberValueChanged() { page.refresh() }
        function onExpiryDateValueChanged() { page.refresh() }
    }
}
