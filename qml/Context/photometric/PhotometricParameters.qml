import QtQuick 2.12
import "../Controls"
import "../Style"

// The photometric method's parameters in two tables on two tabs: the method
// (name, printout, export, sample ID, barcode, favourite) and the
// photometric settings (path length, results, wavelengths, background
// correction, decimals). Rows that depend on a choice come and go with it.
Item {
    id: page
    objectName: "photometricParametersPage"
    property var context
    width: Layouts.viewWidth
    height: Layouts.viewHeight

    readonly property var ctx: page.context

    function yes() { return _uvtr.getBoolYesStr() }
    function exportText(index) {
        const list = ListModels.exportToUsbListModel
        return index >= 0 && index < list.count ? list.get(index).value : ""
    }
    function methodRows() {
        if (!ctx)
            return []
        const rows = [
            [_uvtr.getMethodNameStr(), ctx.methodNameValue, HelpTextFields.methodNameHelpText, 0, false],
            [_uvtr.getPrintoutStr(), ctx.printOutValue, HelpTextFields.printOutHelpText, 1, false],
            [_uvtr.getResultExportToUSBStr(), exportText(ctx.exportToUsbValue), HelpTextFields.exportToUsbHelpText, 1, false],
            [_uvtr.getResultExportToKovaDirectStr(), ctx.exportKovaDirectValue, HelpTextFields.exportKovaDirectHelpText, 2, false],
            [_uvtr.getSampleIDStr(), ctx.sampleIDValue, HelpTextFields.sampleIDHelpText, 1, false]]
        if (ctx.sampleIDValue === _uvtr.getESampleIDType_FixedStr())
            rows.push([_uvtr.getIDStr(), ctx.idNameValue, HelpTextFields.idHelpText, 0, false])
        rows.push([_uvtr.getMethodBarcodeStr(), ctx.methodBarcodeValue, HelpTextFields.methodBarcodeHelpText, 0, false])
        rows.push([_uvtr.getFavoritePositionStr(), ctx.favoritePositionValue, HelpTextFields.favoritePositionHelpText, 1, false])
        return rows
    }
    function photometricRows() {
        if (!ctx)
            return []
        const rows = [[_uvtr.getPathLengthStr(), ctx.pathLengthValue, HelpTextFields.pathLengthHelpText, 1, false]]
        if (ctx.pathLengthValue === _uvtr.getEPathLengthType_FixedStr())
            rows.push([_uvtr.getPathLengthFixedStr(), ctx.pathLengthFixedValue, HelpTextFields.pathLengthFixedHelpText, 1, false])
        rows.push([_uvtr.getResultsStr(), ctx.photometricUnitValue, HelpTextFields.photometricUnitHelpText, 1, false])
        rows.push([_uvtr.getPromptForWavelengthStr(), ctx.promptForWavelengthsValue, HelpTextFields.promptForWavelengthsHelpText, 2, false])
        rows.push([_uvtr.getWavelengthsNumberStr(), ctx.waveLengthsValue, HelpTextFields.waveLengthsHelpText, 1, false])
        if (ctx.promptForWavelengthsValue !== yes()) {
            const labels = [_uvtr.getWavelength1Str(), _uvtr.getWavelength2Str(), _uvtr.getWavelength3Str(),
                            _uvtr.getWavelength4Str(), _uvtr.getWavelength5Str()]
            const values = [ctx.waveLength1Value, ctx.waveLength2Value, ctx.waveLength3Value, ctx.waveLength4Value,
                            ctx.waveLength5Value]
            const helps = [HelpTextFields.waveLength1HelpText, HelpTextFields.waveLength2HelpText,
                           HelpTextFields.waveLength3HelpText, HelpTextFields.waveLength4HelpText,
                           HelpTextFields.waveLength5HelpText]
            const count = Math.max(0, Math.min(5, parseInt(ctx.waveLengthsValue)))
            for (let i = 0; i < count; ++i)
                rows.push([labels[i], values[i], helps[i], 0, false])
        }
        rows.push([_uvtr.getBackGroundCorrStr(), ctx.photometricBackgroundCorrValue, HelpTextFields.photometricBackgroundCorrHelpText, 2, false])
        if (ctx.photometricBackgroundCorrValue === yes())
            rows.push([_uvtr.getLambdaCorrStr(), ctx.corrValue, HelpTextFields.lamda_corrHelpText, 0, false])
        const unit = ctx.photometricUnitValue
        if (unit === _uvtr.getEUnit_absorbanceStr() || unit === _uvtr.getEUnit_bothStr())
            rows.push([_uvtr.getDecimalsAbsStr(), ctx.decimals_A_Value, HelpTextFields.decimals_A_HelpText, 1, false])
        if (unit === _uvtr.getEUnit_transmittanceStr() || unit === _uvtr.getEUnit_bothStr())
            rows.push([_uvtr.getDecimalTransStr(), ctx.decimals_T_Value, HelpTextFields.decimals_T_HelpText, 1, false])
        return rows
    }
    function listFor(name) {
        if (name === _uvtr.getPrintoutStr())
            return ListModels.printOutListModel
        if (name === _uvtr.getResultExportToUSBStr())
            return ListModels.exportToUsbListModel
        if (name === _uvtr.getSampleIDStr())
            return ListModels.sampleIDListModel
        if (name === _uvtr.getPathLengthStr())
            return ListModels.pathLengthListModel
        if (name === _uvtr.getResultsStr())
            return ListModels.photometricUnitListModel
        if (name === _uvtr.getWavelengthsNumberStr())
            return ListModels.waveLengthsListModel
        if (name === _uvtr.getDecimalsAbsStr())
            return ListModels.decimalsAListModel
        if (name === _uvtr.getDecimalTransStr())
            return ListModels.decimalsTListModel
        return null
    }
    // Writes the chosen or toggled text to the row's property.
    function writeValue(name, value) {
        if (name === _uvtr.getPrintoutStr())
            ctx.printOutValue = value
        else if (name === _uvtr.getResultExportToUSBStr()) {
            for (let i = 0; i < ListModels.exportToUsbListModel.count; ++i)
                if (ListModels.exportToUsbListModel.get(i).value === value)
                    ctx.exportToUsbValue = i
        } else if (name === _uvtr.getResultExportToKovaDirectStr())
            ctx.exportKovaDirectValue = value
        else if (name === _uvtr.getSampleIDStr())
            ctx.sampleIDValue = value
        else if (name === _uvtr.getPathLengthStr())
            ctx.pathLengthValue = value
        else if (name === _uvtr.getPathLengthFixedStr())
            ctx.pathLengthFixedValue = value
        else if (name === _uvtr.getResultsStr())
            ctx.photometricUnitValue = value
        else if (name === _uvtr.getPromptForWavelengthStr())
            ctx.promptForWavelengthsValue = value
        else if (name === _uvtr.getWavelengthsNumberStr())
            ctx.waveLengthsValue = value
        else if (name === _uvtr.getBackGroundCorrStr())
            ctx.photometricBackgroundCorrValue = value
        else if (name === _uvtr.getDecimalsAbsStr())
            ctx.decimals_A_Value = value
        else if (name === _uvtr.getDecimalTransStr())
            ctx.decimals_T_Value = value
    }
    function refresh() { tables.refresh() }

    MethodParameterTabs {
        id: tables
        ctx: page.ctx
        secondTableName: "photometricTable"
        secondTabText: _uvtr.getEAnalysisType_PhotometricStr()
        firstRows: page.methodRows
        secondRows: page.photometricRows
        listFor: page.listFor
        writeValue: page.writeValue
    }

    // A value changed by a keyboard or by the screen shows in its row.
    Connections {
        target: page.ctx
        function onMethodNameValueChanged() { page.refresh() }
        function onFavoritePositionValueChanged() { page.refresh() }
        function onPrintOutValueChanged() { page.refresh() }
        function onExportToUsbValueChanged() { page.refresh() }
        function onExportKovaDirectValueChanged() { page.refresh() }
        function onSampleIDValueChanged() { page.refresh() }
        function onIdNameValueChanged() { page.refresh() }
        function onMethodBarcodeValueChanged() { page.refresh() }
        function onPathLengthValueChanged() { page.refresh() }
        function onPathLengthFixedValueChanged() { page.refresh() }
        function onPhotometricUnitValueChanged() { page.refresh() }
        function onPromptForWavelengthsValueChanged() { page.refresh() }
        function onWaveLengthsValueChanged() { page.refresh() }
        function onWaveLength1ValueChanged() { page.refresh() }
        function onWaveLength2ValueChanged() { page.refresh() }
        function onWaveLength3ValueChanged() { page.refresh() }
        function onWaveLength4ValueChanged() { page.refresh() }
        function onWaveLength5ValueChanged() { page.refresh() }
        function onPhotometricBackgroundCorrValueChanged() { page.refresh() }
        function onCorrValueChanged() { page.refresh() }
        function onDecimals_A_ValueChanged() { page.refresh() }
        function onDecimals_T_ValueChanged() { page.refresh() }
    }
    Component.onCompleted: refresh()
}
