import QtQuick 2.12
import "../Controls"
import "../Style"

// The colour method's parameters in two tables on two tabs: the method
// (name, printout, export, sample ID, barcode, favourite) and the colour
// settings (path length, colour scale with the rows of its group, result
// limits). Rows that depend on a choice come and go with it.
Item {
    id: page
    objectName: "colorParametersPage"
    property var context
    width: Layouts.viewWidth
    height: Layouts.viewHeight

    readonly property var ctx: page.context

    function yes() { return _uvtr.getBoolYesStr() }
    function methodRows() {
        if (!ctx)
            return []
        const rows = [
            [_uvtr.getMethodNameStr(), ctx.methodNameValue, HelpTextFields.methodNameHelpText, 0, false],
            [_uvtr.getPrintoutStr(), ctx.printOutValue, HelpTextFields.printOutHelpText, 1, false],
            [_uvtr.getResultExportToUSBStr(), ctx.exportToUsbValue, HelpTextFields.exportToUsbHelpText, 1, false],
            [_uvtr.getResultExportToKovaDirectStr(), ctx.exportKovaDirectValue, HelpTextFields.exportKovaDirectHelpText, 2, false],
            [_uvtr.getSampleIDStr(), ctx.sampleIDValue, HelpTextFields.sampleIDHelpText, 1, false]]
        if (ctx.sampleIDValue === _uvtr.getESampleIDType_FixedStr())
            rows.push([_uvtr.getIDStr(), ctx.idNameValue, HelpTextFields.idHelpText, 0, false])
        rows.push([_uvtr.getMethodBarcodeStr(), ctx.methodBarcodeValue, HelpTextFields.methodBarcodeHelpText, 0, false])
        rows.push([_uvtr.getFavoritePositionStr(), ctx.favoritePositionValue, HelpTextFields.favoritePositionHelpText, 1, false])
        return rows
    }
    // The scale's own rows: its group by the scale's position in the list
    // of all scales (1 Anisidine value to 30 Yellowness Index).
    function scaleRows(scale) {
        const step = [_uvtr.getStepStr(), ctx.colorStepValue, HelpTextFields.colorStepHelpText, 1, false]
        const normalization = [_uvtr.getNormalizationStr(), ctx.colorNormalizationValue, HelpTextFields.colorNormalizationHelpText, 2, false]
        const range = [_uvtr.getWavelengthRangeStr(), ctx.colorWavelengthRangeValue, HelpTextFields.colorWavelengthRangeHelpText, 1, false]
        const lighting = [[_uvtr.getIlluminantStr(), ctx.colorIlluminantValue, HelpTextFields.colorIlluminantHelpText, 1, false],
                          [_uvtr.getObserverStr(), ctx.colorObserverValue, HelpTextFields.colorObserverHelpText, 1, false]]
        if (scale === 1)
            return [[_uvtr.getSampleWeightStr(), ctx.sampleWeightValue, _uvtr.sampleWeigthtHelpText, 0, false]]
        if (scale === 25)
            return [[_uvtr.getSampleWeightStr(), ctx.sampleWeightListValue, _uvtr.sampleWeigthtHelpText, 1, false]]
        if ([26, 30, 4, 6, 7, 5].indexOf(scale) >= 0)
            return lighting.concat([step, normalization, range])
        if ([2, 10, 28, 29].indexOf(scale) >= 0)
            return [[_uvtr.getDilutionfStr(), ctx.colorDilutionfactorValue, HelpTextFields.colorDilutionfactorHelpText, 0, false]]
        if ([13, 3, 21, 27, 16, 11].indexOf(scale) >= 0)
            return [step, normalization, range]
        if (scale === 8)
            return [[_uvtr.getAStr(), ctx.coloraValue, HelpTextFields.coloraStepHelpText, 0, false],
                    [_uvtr.getUnitStr(), ctx.colorUnitValue, HelpTextFields.colorUnitHelpText, 1, false]]
        if ([22, 23, 24].indexOf(scale) >= 0)
            return [[_uvtr.getRDSStr(), ctx.colorRdsValue, HelpTextFields.colorRdsHelpText, 0, false]]
        return []
    }
    function scaleNumber() {
        const all = ListModels.colorScaleListModelForKUV
        for (let i = 0; i < all.count; ++i)
            if (all.get(i).value === ctx.colorScaleValue)
                return i + 1
        return 0
    }
    function colorRows() {
        if (!ctx)
            return []
        const rows = [[_uvtr.getPathLengthStr(), ctx.pathLengthValue, HelpTextFields.pathLengthHelpText, 1, false]]
        if (ctx.pathLengthValue === _uvtr.getEPathLengthType_FixedStr())
            rows.push([_uvtr.getPathLengthFixedStr(), ctx.pathLengthFixedValue, HelpTextFields.pathLengthFixedHelpText, 1, false])
        rows.push([_uvtr.getColorScaleStr(), ctx.colorScaleValue, HelpTextFields.colorScaleHelpText, 1, false])
        for (const row of scaleRows(scaleNumber()))
            rows.push(row)
        rows.push([_uvtr.getResultLimitStr(), ctx.colorResultLimitationValue, HelpTextFields.colorResultLimitsHelpText, 2, false])
        if (ctx.colorResultLimitationValue === yes()) {
            const lowNames = [ctx.result1LowLimitName, ctx.result2LowLimitName, ctx.result3LowLimitName,
                              ctx.result4LowLimitName, ctx.result5LowLimitName]
            const highNames = [ctx.result1HighLimitName, ctx.result2HighLimitName, ctx.result3HighLimitName,
                               ctx.result4HighLimitName, ctx.result5HighLimitName]
            const lows = [ctx.result1LowLimitValue, ctx.result2LowLimitValue, ctx.result3LowLimitValue,
                          ctx.result4LowLimitValue, ctx.result5LowLimitValue]
            const highs = [ctx.result1HighLimitValue, ctx.result2HighLimitValue, ctx.result3HighLimitValue,
                           ctx.result4HighLimitValue, ctx.result5HighLimitValue]
            for (let i = 0; i < ctx.resultCount(); ++i) {
                rows.push([lowNames[i], lows[i], HelpTextFields.colorLowerlimitHelpText, 0, false])
                rows.push([highNames[i], highs[i], HelpTextFields.colorUpperlimitHelpText, 0, false])
            }
        }
        return rows
    }
    function refresh() {
        tables.refresh()
        // Read again after every change: the scan step and the range decide it.
        tables.startEnabled = ctx ? ctx.startBtnEnabled : false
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
        if (name === _uvtr.getColorScaleStr())
            return ctx.isKUVInstrument ? ListModels.colorScaleListModelForKUV : ListModels.colorScaleListModelForKV
        if (name === _uvtr.getSampleWeightStr()) {
            weightClasses.clear()
            for (const text of [_nonuvtr.getSampleSizeType_5g(), _nonuvtr.getSampleSizeType_10g(),
                                _nonuvtr.getSampleSizeType_20g()])
                weightClasses.append({ "value": text, "enable": true })
            return weightClasses
        }
        if (name === _uvtr.getIlluminantStr())
            return scaleNumber() === 30 ? ListModels.yellownessIlluminantListModel : ListModels.illuminantListModel
        if (name === _uvtr.getObserverStr())
            return ListModels.observerListModel
        if (name === _uvtr.getStepStr())
            return ListModels.stepSizeListModel
        if (name === _uvtr.getWavelengthRangeStr())
            return ListModels.colorWavelengthRangeListModel
        if (name === _uvtr.getUnitStr())
            return ListModels.colorUnitListModel
        return null
    }
    // Writes the chosen or toggled text to the row's property.
    function writeValue(name, value) {
        if (name === _uvtr.getPrintoutStr())
            ctx.printOutValue = value
        else if (name === _uvtr.getResultExportToUSBStr())
            ctx.exportToUsbValue = value
        else if (name === _uvtr.getResultExportToKovaDirectStr())
            ctx.exportKovaDirectValue = value
        else if (name === _uvtr.getSampleIDStr())
            ctx.sampleIDValue = value
        else if (name === _uvtr.getPathLengthStr())
            ctx.pathLengthValue = value
        else if (name === _uvtr.getPathLengthFixedStr())
            ctx.pathLengthFixedValue = value
        else if (name === _uvtr.getColorScaleStr())
            ctx.colorScaleValue = value
        else if (name === _uvtr.getSampleWeightStr())
            ctx.sampleWeightListValue = value
        else if (name === _uvtr.getIlluminantStr())
            ctx.colorIlluminantValue = value
        else if (name === _uvtr.getObserverStr())
            ctx.colorObserverValue = value
        else if (name === _uvtr.getStepStr())
            ctx.colorStepValue = value
        else if (name === _uvtr.getNormalizationStr())
            ctx.colorNormalizationValue = value
        else if (name === _uvtr.getWavelengthRangeStr())
            ctx.colorWavelengthRangeValue = value
        else if (name === _uvtr.getUnitStr())
            ctx.colorUnitValue = value
        else if (name === _uvtr.getResultLimitStr())
            ctx.colorResultLimitationValue = value
        refresh()
    }
    ListModel { id: weightClasses }

    MethodParameterTabs {
        id: tables
        ctx: page.ctx
        secondTableName: "colorTable"
        secondTabText: _uvtr.getEAnalysisType_ColorStr()
        firstRows: page.methodRows
        secondRows: page.colorRows
        listFor: page.listFor
        writeValue: page.writeValue
    }

    // A value changed by a keyboard or by the screen shows in its row; the
    // changes of one step come as one refresh.
    Connections {
        target: page.ctx
        function onMethodNameValueChanged() { Qt.callLater(page.refresh) }
        function onFavoritePositionValueChanged() { Qt.callLater(page.refresh) }
        function onPrintOutValueChanged() { Qt.callLater(page.refresh) }
        function onExportToUsbValueChanged() { Qt.callLater(page.refresh) }
        function onExportKovaDirectValueChanged() { Qt.callLater(page.refresh) }
        function onSampleIDValueChanged() { Qt.callLater(page.refresh) }
        function onIdNameValueChanged() { Qt.callLater(page.refresh) }
        function onSampleWeightValueChanged() { Qt.callLater(page.refresh) }
        function onSampleWeightListValueChanged() { Qt.callLater(page.refresh) }
        function onMethodBarcodeValueChanged() { Qt.callLater(page.refresh) }
        function onPathLengthValueChanged() { Qt.callLater(page.refresh) }
        function onPathLengthFixedValueChanged() { Qt.callLater(page.refresh) }
        function onColorScaleValueChanged() { Qt.callLater(page.refresh) }
        function onColorIlluminantValueChanged() { Qt.callLater(page.refresh) }
        function onColorObserverValueChanged() { Qt.callLater(page.refresh) }
        function onColorStepValueChanged() { Qt.callLater(page.refresh) }
        function onColorWavelengthRangeValueChanged() { Qt.callLater(page.refresh) }
        function onColorDilutionfactorValueChanged() { Qt.callLater(page.refresh) }
        function onColoraValueChanged() { Qt.callLater(page.refresh) }
        function onColorUnitValueChanged() { Qt.callLater(page.refresh) }
        function onColorRdsValueChanged() { Qt.callLater(page.refresh) }
        function onColorNormalizationValueChanged() { Qt.callLater(page.refresh) }
        function onColorResultLimitationValueChanged() { Qt.callLater(page.refresh) }
        function onResult1LowLimitValueChanged() { Qt.callLater(page.refresh) }
        function onResult1HighLimitValueChanged() { Qt.callLater(page.refresh) }
        function onResult2LowLimitValueChanged() { Qt.callLater(page.refresh) }
        function onResult2HighLimitValueChanged() { Qt.callLater(page.refresh) }
        function onResult3LowLimitValueChanged() { Qt.callLater(page.refresh) }
        function onResult3HighLimitValueChanged() { Qt.callLater(page.refresh) }
        function onResult4LowLimitValueChanged() { Qt.callLater(page.refresh) }
        function onResult4HighLimitValueChanged() { Qt.callLater(page.refresh) }
        function onResult5LowLimitValueChanged() { Qt.callLater(page.refresh) }
        function onResult5HighLimitValueChanged() { Qt.callLater(page.refresh) }
    }
    Component.onCompleted: refresh()
}
