import QtQuick 2.12
import "../Controls"
import "../Style"

// The quantification method's parameters in two tables on two tabs: the
// method (name, printout, export, sample ID, barcode, favourite) and the
// quantification settings: path length, background correction, calculation
// type, then the formula's sub-pages or the curve's result and standards.
// Rows that depend on a choice come and go with it.
Item {
    id: page
    objectName: "quantificationParametersPage"
    property var context
    width: Layouts.viewWidth
    height: Layouts.viewHeight

    readonly property var ctx: page.context
    property int currentTab: 0
    // The row whose list is open.
    property string listRow: ""

    function yes() { return _uvtr.getBoolYesStr() }
    function isCurve() { return ctx && ctx.quantificationCalibValue === _uvtr.getECalculationType_curveStr() }
    function methodRows() {
        if (!ctx)
            return []
        const rows = [
            [ctx.methodNameName, ctx.methodNameValue, HelpTextFields.methodNameHelpText, 0, false],
            [ctx.printOutName, ctx.printOutValue, HelpTextFields.printOutHelpText, 1, false],
            [ctx.exportToUsbName, ctx.exportToUsbValue, HelpTextFields.exportToUsbHelpText, 1, false],
            [ctx.exportKovaDirectName, ctx.exportKovaDirectValue, HelpTextFields.exportKovaDirectHelpText, 2, false],
            [ctx.sampleIDName, ctx.sampleIDValue, HelpTextFields.sampleIDHelpText, 1, false]]
        if (ctx.sampleIDValue === _uvtr.getESampleIDType_FixedStr())
            rows.push([ctx.idNameName, ctx.idNameValue, HelpTextFields.idHelpText, 0, false])
        rows.push([ctx.methodBarcodeName, ctx.methodBarcodeValue, HelpTextFields.methodBarcodeHelpText, 0, false])
        rows.push([ctx.favoritePositionName, ctx.favoritePositionValue, HelpTextFields.favoritePositionHelpText, 1, false])
        return rows
    }
    function quantificationRows() {
        if (!ctx)
            return []
        const curve = isCurve()
        const fixed = ctx.pathLengthValue === _uvtr.getEPathLengthType_FixedStr()
        const rows = [[ctx.pathLengthName, ctx.pathLengthValue, HelpTextFields.pathLengthHelpText, 1, curve]]
        if (fixed)
            rows.push([ctx.pathLengthFixedName, ctx.pathLengthFixedValue, HelpTextFields.pathLengthFixedHelpText, 1, false])
        if (!curve && (!fixed || ctx.pathLengthFixedValue !== _nonuvtr.geteCuvettePosition_10mmStr()))
            rows.push([ctx.normPathName, ctx.normPathValue, HelpTextFields.normParhLengthHelpText, 2, false])
        rows.push([ctx.quantificationBackgroundCorrName, ctx.quantificationBackgroundCorrValue,
                   HelpTextFields.photometricBackgroundCorrHelpText, 2, false])
        if (ctx.quantificationBackgroundCorrValue === yes())
            rows.push([ctx.corrName, ctx.corrValue, HelpTextFields.lamda_corrHelpText, 0, false])
        rows.push([ctx.quantificationCalibName, ctx.quantificationCalibValue,
                   HelpTextFields.quantificationCalculationHelpText, 1, false])
        if (!curve) {
            rows.push([_uvtr.getAandTStr(), "...", HelpTextFields.formulaAandTNameHelpText, 3, false])
            rows.push([_uvtr.getConstantsStr(), "...", HelpTextFields.formulaConstantsHelpText, 3, false])
            rows.push([_uvtr.getSampleFactorsStr(), "...", HelpTextFields.formulaResAuxValueHelpText, 3, false])
            rows.push([_uvtr.getResultsStr(), "...", HelpTextFields.formulaResultsHelpText, 3, false])
            return rows
        }
        rows.push([ctx.curveResNameName, ctx.curveResNameValue, HelpTextFields.curveResNameValueHelpText, 0, false])
        rows.push([ctx.curveResUnitName, ctx.curveResUnitValue, HelpTextFields.curveResUnitHelpText, 0, false])
        rows.push([_uvtr.getDecimalPlaceStr(), ctx.decimals_A_Value, HelpTextFields.decimals_A_HelpText, 1, false])
        rows.push([ctx.lamadaMeasName, ctx.lamadaMeasValue, HelpTextFields.lamadaMeasHelpText, 0, false])
        rows.push([ctx.curveResLimitsName, ctx.curveResLimitsValue, HelpTextFields.curveResLimitsHelpText, 2, false])
        if (ctx.curveResLimitsValue === yes()) {
            rows.push([ctx.curveResLowerLimitName, ctx.curveResLowerLimitValue, HelpTextFields.curveResLowerLimitHelpText, 0, false])
            rows.push([ctx.curveResUpperLimitName, ctx.curveResUpperLimitValue, HelpTextFields.curveResUpperLimitHelpText, 0, false])
        }
        rows.push([ctx.curveResTypeName, ctx.curveResTypeValue, HelpTextFields.curveResTypeHelpText, 1, false])
        if (ctx.curveResTypeValue === _uvtr.getECurveType_linearStr())
            rows.push([ctx.curveResForceZeroName, ctx.curveForceZeroValue, HelpTextFields.curveForceZeroHelpText, 2, false])
        rows.push([ctx.curveDataPointsName, ctx.curveDataPointsValue, HelpTextFields.curveDataPointsHelpText, 3, false])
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
        refill(quantificationTable, quantificationRows())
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
        if (name === ctx.printOutName || name === ctx.exportToUsbName)
            return ListModels.printOutListModel
        if (name === ctx.sampleIDName)
            return ListModels.sampleIDListModel
        if (name === ctx.pathLengthName)
            return ListModels.pathLengthListModel
        if (name === ctx.pathLengthFixedName)
            return fillList(fixedPathModel())
        if (name === ctx.quantificationCalibName)
            return ListModels.quantificationCalibListModel
        if (name === ctx.curveResTypeName)
            return fillList([_uvtr.getECurveType_cubicStr(), _uvtr.getECurveType_quadraticStr(),
                             _uvtr.getECurveType_linearStr()])
        if (name === _uvtr.getDecimalPlaceStr())
            return ListModels.decimalsAListModel
        if (name === ctx.favoritePositionName)
            return fillFavorites()
        return null
    }
    // Writes the chosen or toggled text to the row's property.
    function writeValue(name, value) {
        if (name === ctx.printOutName)
            ctx.printOutValue = value
        else if (name === ctx.exportToUsbName)
            ctx.exportToUsbValue = value
        else if (name === ctx.exportKovaDirectName)
            ctx.exportKovaDirectValue = value
        else if (name === ctx.sampleIDName)
            ctx.sampleIDValue = value
        else if (name === ctx.pathLengthName)
            ctx.pathLengthValue = value
        else if (name === ctx.pathLengthFixedName)
            ctx.pathLengthFixedValue = value
        else if (name === ctx.normPathName)
            ctx.normPathValue = value
        else if (name === ctx.quantificationBackgroundCorrName)
            ctx.quantificationBackgroundCorrValue = value
        else if (name === ctx.quantificationCalibName) {
            ctx.quantificationCalibValue = value
            // A curve is measured in a fixed cuvette.
            if (isCurve())
                ctx.pathLengthValue = _uvtr.getEPathLengthType_FixedStr()
        } else if (name === _uvtr.getDecimalPlaceStr())
            ctx.decimals_A_Value = value
        else if (name === ctx.curveResLimitsName)
            ctx.curveResLimitsValue = value
        else if (name === ctx.curveResTypeName)
            ctx.curveResTypeValue = value
        else if (name === ctx.curveResForceZeroName)
            ctx.curveForceZeroValue = value
        else if (name === ctx.favoritePositionName) {
            const blank = value.indexOf(" ")
            ctx.favoritePositionValue = blank < 0 ? value : value.substring(0, blank)
        }
        refresh()
    }
    function openSubPage(name) {
        if (name === _uvtr.getAandTStr())
            ctx.goListLamadaParam()
        else if (name === _uvtr.getConstantsStr())
            ctx.goSetConstantsParam()
        else if (name === _uvtr.getSampleFactorsStr())
            ctx.goListLAuxValuesParam()
        else if (name === _uvtr.getResultsStr())
            ctx.goListResultsParam()
        else if (name === ctx.curveDataPointsName)
            ctx.goListDataPointsParam()
    }
    function cellClicked(table, cell) {
        if (!ctx)
            return
        if (cell.type === 0) {
            ctx.showStringKeyboardInteraction(cell.name, cell.value)
        } else if (cell.type === 2) {
            writeValue(cell.name, cell.value)
        } else if (cell.type === 3) {
            openSubPage(cell.name)
        } else if (cell.type === 1) {
            const model = listFor(cell.name)
            if (model === null)
                return
            listRow = cell.name
            choiceList.isSpecialForFavoritePosition = cell.name === ctx.favoritePositionName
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
        startBtnEnabled: page.ctx ? page.ctx.startBtnEnabled : true
        onParamterButtonClick: page.cellClicked(methodTable, tablebutton)
        onClickPrintBtnCommand: page.printRows(methodTable)
    }
    Parameters {
        id: quantificationTable
        objectName: "quantificationTable"
        visible: page.currentTab === 1
        pagetile: page.ctx ? page.ctx.pageTitle : ""
        isExpertMode: page.ctx ? page.ctx.isExpertMode : true
        mouseAreaEnable: page.ctx ? page.ctx.isEditModeEnter : false
        enablePrintBtn: page.ctx ? page.ctx.isLinePrinterConnected : false
        startBtnEnabled: page.ctx ? page.ctx.startBtnEnabled : true
        onParamterButtonClick: page.cellClicked(quantificationTable, tablebutton)
        onClickPrintBtnCommand: page.printRows(quantificationTable)
    }
    TableBarCustom {
        objectName: "parameterTabs"
        x: Layouts.parameterTable_x
        y: 4
        tableBarString1: _uvtr.getGeneralStr()
        tableBarString2: _uvtr.getEAnalysisType_QuantificationStr()
        currentIndexTab: page.currentTab
        onCurrentIndexSelected: {
            // The other table takes over the online-help state.
            const from = page.currentTab === 0 ? methodTable : quantificationTable
            const to = index === 0 ? methodTable : quantificationTable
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

    // A value changed by a keyboard, a question or the screen shows in its row.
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
        function onNormPathValueChanged() { page.refresh() }
        function onQuantificationBackgroundCorrValueChanged() { page.refresh() }
        function onCorrValueChanged() { page.refresh() }
        function onQuantificationCalibValueChanged() { page.refresh() }
        function onCurveResNameValueChanged() { page.refresh() }
        function onCurveResUnitValueChanged() { page.refresh() }
        function onDecimals_A_ValueChanged() { page.refresh() }
        function onLamadaMeasValueChanged() { page.refresh() }
        function onCurveResLimitsValueChanged() { page.refresh() }
        function onCurveResLowerLimitValueChanged() { page.refresh() }
        function onCurveResUpperLimitValueChanged() { page.refresh() }
        function onCurveResTypeValueChanged() { page.refresh() }
        function onCurveForceZeroValueChanged() { page.refresh() }
    }
    Component.onCompleted: refresh()
}
