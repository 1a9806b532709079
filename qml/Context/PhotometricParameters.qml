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
    property int currentTab: 0
    // The row whose list is open.
    property string listRow: ""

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
    // Shows the rows again, on the page the table was on (or its last).
    function refill(table, rows) {
        table.tableContents = rows
        const pages = Math.max(1, Math.ceil(rows.length / 6))
        if (table.currentSelectedTablePageIndex >= pages)
            table.currentSelectedTablePageIndex = pages - 1
        table.initCurrentTable(table.currentSelectedTablePageIndex)
    }
    function refresh() {
        refill(methodTable, methodRows())
        refill(photometricTable, photometricRows())
    }
    function fixedPathModel() {
        return [_nonuvtr.geteCuvettePosition_10mmStr(), _nonuvtr.geteCuvettePosition_16mmStr(),
                _nonuvtr.geteCuvettePosition_20mmStr(), _nonuvtr.geteCuvettePosition_30mmStr(),
                _nonuvtr.geteCuvettePosition_40mmStr(), _nonuvtr.geteCuvettePosition_1inchStr(),
                _nonuvtr.geteCuvettePosition_50mmStr(), _nonuvtr.geteCuvettePosition_01mmStr(),
                _nonuvtr.geteCuvettePosition_02mmStr(), _nonuvtr.geteCuvettePosition_05mmStr(),
                _nonuvtr.geteCuvettePosition_1mmStr(), _nonuvtr.geteCuvettePosition_2mmStr(),
                _nonuvtr.geteCuvettePosition_5mmStr()]
    }
    function fillList(texts) {
        choices.clear()
        for (const text of texts)
            choices.append({ "value": text, "enable": true })
        return choices
    }
    // Every entry back to its number, then the filled slots with their
    // methods and the next free one enabled; "None" always.
    function fillFavorites() {
        choices.clear()
        const count = ctx.getFavoritePositionCount()
        const numbers = [_nonuvtr.get_favoritePos_1_Str(), _nonuvtr.get_favoritePos_2_Str(),
                         _nonuvtr.get_favoritePos_3_Str(), _nonuvtr.get_favoritePos_4_Str(),
                         _nonuvtr.get_favoritePos_5_Str(), _nonuvtr.get_favoritePos_6_Str(),
                         _nonuvtr.get_favoritePos_7_Str(), _nonuvtr.get_favoritePos_8_Str(),
                         _nonuvtr.get_favoritePos_9_Str(), _nonuvtr.get_favoritePos_10_Str()]
        for (let i = 0; i < numbers.length; ++i) {
            const filled = i < count
            choices.append({ "value": filled ? numbers[i] + " " + ctx.getFavoriteMethodName(i) : numbers[i],
                             "enable": i <= count })
        }
        choices.append({ "value": _uvtr.get_favoritePos_0_Str(), "enable": true })
        return choices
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
        if (name === _uvtr.getPathLengthFixedStr())
            return fillList(fixedPathModel())
        if (name === _uvtr.getResultsStr())
            return ListModels.photometricUnitListModel
        if (name === _uvtr.getWavelengthsNumberStr())
            return ListModels.waveLengthsListModel
        if (name === _uvtr.getDecimalsAbsStr())
            return ListModels.decimalsAListModel
        if (name === _uvtr.getDecimalTransStr())
            return ListModels.decimalsTListModel
        if (name === _uvtr.getFavoritePositionStr())
            return fillFavorites()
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
        else if (name === _uvtr.getFavoritePositionStr()) {
            const blank = value.indexOf(" ")
            ctx.favoritePositionValue = blank < 0 ? value : value.substring(0, blank)
        }
        refresh()
    }
    function cellClicked(table, cell) {
        if (!ctx)
            return
        if (cell.type === 0) {
            ctx.showStringKeyboardInteraction(cell.name, cell.value)
        } else if (cell.type === 2) {
            writeValue(cell.name, cell.value)
        } else if (cell.type === 1) {
            const model = listFor(cell.name)
            if (model === null)
                return
            listRow = cell.name
            choiceList.isSpecialForFavoritePosition = cell.name === _uvtr.getFavoritePositionStr()
            choiceList.listModel = model
            choiceList.popUpTitle = cell.name
            choiceList.itemsNumber = model.count
            choiceList.currentSelectedContent = cell.value
            if (choiceList.isSpecialForFavoritePosition) {
                const position = parseInt(cell.value)
                choiceList.setFavoritePositionModelListCurrentIndex(isNaN(position) ? 10 : position - 1)
            } else {
                choiceList.setListModelCurrentIndexExceptFavoritePosition()
            }
            choiceList.itemList_Nose_Left_Or_Right = cell.postionLeftOrRight
            choiceList.placeBeside(Layouts.parameterTable_x + cell.x, Layouts.parameterTable_y + cell.y,
                                   cell.height, table.getTableCellPositionType(cell.y))
            choiceList.open()
        }
    }
    function printRows(table) {
        const params = []
        for (const row of table.tableContents)
            params.push([row[0], row[1]])
        ctx.printParamsEvent(params)
    }

    ListModel { id: choices }

    Rectangle {
        anchors.fill: parent
        color: Colors.backgroundColor
    }

    Parameters {
        id: methodTable
        objectName: "methodTable"
        visible: page.currentTab === 0
        pagetile: page.ctx ? page.ctx.pageTitle : ""
        isExpertMode: page.ctx ? page.ctx.isExpertMode : true
        mouseAreaEnable: page.ctx ? page.ctx.isEditModeEnter : false
        enablePrintBtn: page.ctx ? page.ctx.isLinePrinterConnected : false
        onParamterButtonClick: page.cellClicked(methodTable, tablebutton)
        onClickPrintBtnCommand: page.printRows(methodTable)
    }
    Parameters {
        id: photometricTable
        objectName: "photometricTable"
        visible: page.currentTab === 1
        pagetile: page.ctx ? page.ctx.pageTitle : ""
        isExpertMode: page.ctx ? page.ctx.isExpertMode : true
        mouseAreaEnable: page.ctx ? page.ctx.isEditModeEnter : false
        enablePrintBtn: page.ctx ? page.ctx.isLinePrinterConnected : false
        onParamterButtonClick: page.cellClicked(photometricTable, tablebutton)
        onClickPrintBtnCommand: page.printRows(photometricTable)
    }
    TableBarCustom {
        objectName: "parameterTabs"
        x: Layouts.parameterTable_x
        y: 4
        tableBarString1: _uvtr.getGeneralStr()
        tableBarString2: _uvtr.getEAnalysisType_PhotometricStr()
        currentIndexTab: page.currentTab
        onCurrentIndexSelected: {
            // The other table takes over the online-help state.
            const from = page.currentTab === 0 ? methodTable : photometricTable
            const to = index === 0 ? methodTable : photometricTable
            if (to !== from && to.isOnlineHelpButtonClicked !== from.isOnlineHelpButtonClicked)
                to.setHelpMode(from.isOnlineHelpButtonClicked)
            page.currentTab = index
        }
    }
    PopUpList {
        id: choiceList
        objectName: "parameterChoices"
        onItemselected: {
            close()
            page.writeValue(page.listRow, res)
        }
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
