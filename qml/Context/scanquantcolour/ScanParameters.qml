import QtQuick 2.12
import "../Controls"
import "../Style"

// The scan method's parameters in two tables on two tabs: the method (name,
// printout, export, sample ID, barcode, favourite) and the scan (path
// length, wavelength range, speed, step, results, peaks and valleys). Rows
// that depend on a choice come and go with it.
Item {
    id: page
    objectName: "scanParametersPage"
    property var context
    width: Layouts.viewWidth
    height: Layouts.viewHeight

    readonly property var ctx: page.context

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
    function scanRows() {
        if (!ctx)
            return []
        const rows = [[_uvtr.getPathLengthStr(), ctx.pathLengthValue, HelpTextFields.pathLengthHelpText, 1, false]]
        if (ctx.pathLengthValue === _uvtr.getEPathLengthType_FixedStr())
            rows.push([_uvtr.getPathLengthFixedStr(), ctx.pathLengthFixedValue, HelpTextFields.pathLengthFixedHelpText, 1, false])
        rows.push([_uvtr.getMinWavelengthStr(), ctx.minWaveLengthValue, HelpTextFields.minWaveLengthHelpText, 0, false])
        rows.push([_uvtr.getMaxWavelengthStr(), ctx.maxWaveLengthValue, HelpTextFields.maxWaveLengthHelpText, 0, false])
        rows.push([_uvtr.getScanSpeedStr(), ctx.scanSpeedValue, HelpTextFields.scanSpeedHelpText, 1, false])
        rows.push([_uvtr.getStepStr(), ctx.step_nmValue, HelpTextFields.step_nm_HelpText, 1, false])
        rows.push([_uvtr.getResultsStr(), ctx.scanUnitValue, HelpTextFields.scanUnitHelpText, 1, false])
        rows.push([_uvtr.getPeaksValleysStr(), ctx.peaksValleysValue, HelpTextFields.peaksValleysHelpText, 1, false])
        if (ctx.peaksValleysValue !== _uvtr.getEPeakValleyType_NoStr()) {
            rows.push([_uvtr.getSensitivityStr(), ctx.sensitivityValue, HelpTextFields.sensitivityHelpText, 1, false])
            if (ctx.sensitivityValue === _uvtr.getESensitivity_OwnStr()) {
                rows.push([_uvtr.getThresholdStr(), ctx.thresholdValue, HelpTextFields.thresholdHelpText, 0, false])
                rows.push([_uvtr.getProminenceStr(), ctx.prominenceValue, HelpTextFields.prominenceHelpText, 0, false])
            }
            rows.push([_uvtr.getDectMinStr(), ctx.detectMinValue, HelpTextFields.detectMinHelpText, 0, false])
            rows.push([_uvtr.getDectMaxStr(), ctx.detectMaxValue, HelpTextFields.dectectMaxHelpText, 0, false])
        }
        return rows
    }
    function stepTexts() {
        return [_nonuvtr.getScanStepSize_05Str(), _nonuvtr.getScanStepSize_1Str(), _nonuvtr.getScanStepSize_2Str(),
                _nonuvtr.getScanStepSize_5Str(), _nonuvtr.getScanStepSize_10Str()]
    }
    function listFor(name) {
        if (name === _uvtr.getPrintoutStr() || name === _uvtr.getResultExportToUSBStr())
            return ListModels.printOutListModel
        if (name === _uvtr.getSampleIDStr())
            return ListModels.sampleIDListModel
        if (name === _uvtr.getPathLengthStr())
            return ListModels.pathLengthListModel
        if (name === _uvtr.getScanSpeedStr())
            return ListModels.scanSpeedListModel
        if (name === _uvtr.getStepStr())
            return tables.fillList(stepTexts())
        if (name === _uvtr.getResultsStr())
            return ListModels.scanUnitListModel
        if (name === _uvtr.getPeaksValleysStr())
            return ListModels.peaksValleysListModel
        if (name === _uvtr.getSensitivityStr())
            return ListModels.sensitivityListModel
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
        else if (name === _uvtr.getScanSpeedStr())
            ctx.scanSpeedValue = value
        else if (name === _uvtr.getStepStr())
            ctx.step_nmValue = value
        else if (name === _uvtr.getResultsStr())
            ctx.scanUnitValue = value
        else if (name === _uvtr.getPeaksValleysStr())
            ctx.peaksValleysValue = value
        else if (name === _uvtr.getSensitivityStr())
            ctx.sensitivityValue = value
    }
    function refresh() { tables.refresh() }

    MethodParameterTabs {
        id: tables
        ctx: page.ctx
        secondTableName: "scanTable"
        secondTabText: _uvtr.getEAnalysisType_ScanStr()
        firstRows: page.methodRows
        secondRows: page.scanRows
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
        function onMinWaveLengthValueChanged() { page.refresh() }
        function onMaxWaveLengthValueChanged() { page.refresh() }
        function onScanSpeedValueChanged() { page.refresh() }
        function onStep_nmValueChanged() { page.refresh() }
        function onScanUnitValueChanged() { page.refresh() }
        function onPeaksValleysValueChanged() { page.refresh() }
        function onSensitivityValueChanged() { page.refresh() }
        function onThresholdValueChanged() { page.refresh() }
        function onProminenceValueChanged() { page.refresh() }
        function onDetectMinValueChanged() { page.refresh() }
        function onDetectMaxValueChanged() { page.refresh() }
    }
    Component.onCompleted: refresh()
}
