import QtQuick 2.12
import "../Controls"
import "../Style"

// One formula result: name, unit and formula on keyboards, the limits
// toggle with its bounds, the decimal places from a list; delete while more
// than one result is defined.
Item {
    id: page
    objectName: "quantificationResSettingParamPage"
    property var context
    width: Layouts.viewWidth
    height: Layouts.viewHeight
    readonly property var ctx: page.context
    readonly property int result: ctx ? ctx.listIndex + 1 : 1

    // The screen's property of this result: formulaResName_2Value and so on.
    function prop(base, part) { return ctx[base + result + part] }
    function setProp(base, value) { ctx["setFormula" + base.substring(7) + result + "Value"](value) }
    function rows() {
        if (!ctx)
            return []
        const r = [[_uvtr.getNameStr(), prop("formulaResName_", "Value"), HelpTextFields.formulaResNameHelpText, 0, false],
                   [_uvtr.getUnitStr(), prop("formulaResUnit_", "Value"), HelpTextFields.formulaResUnitHelpText, 0, false],
                   [_uvtr.getECalculationType_formulaStr(), prop("formulaRes_", "Value"), HelpTextFields.formulaResHelpText, 0, false],
                   [_uvtr.getResultLimitStr(), prop("formulaResLimits_", "Value"), HelpTextFields.formulaResLimitsHelpText, 2, false]]
        if (prop("formulaResLimits_", "Value") === _uvtr.getBoolYesStr()) {
            r.push([_uvtr.getLowerLimitStr(), prop("formulaResLowerLimit_", "Value"), HelpTextFields.formulaResLowerLimitHelpText, 0, false])
            r.push([_uvtr.getUpperLimitStr(), prop("formulaResUpperLimit_", "Value"), HelpTextFields.formulaResUpperLimitHelpText, 0, false])
        }
        r.push([_uvtr.getDecimalPlaceStr(), prop("formulaResDecimal_", "Value"), HelpTextFields.formulaResDecimalHelpText, 1, false])
        return r
    }
    // The label the screen knows a row by.
    function keyOf(name) {
        const bases = [[_uvtr.getNameStr(), "formulaResName_"], [_uvtr.getUnitStr(), "formulaResUnit_"],
                       [_uvtr.getECalculationType_formulaStr(), "formulaRes_"],
                       [_uvtr.getLowerLimitStr(), "formulaResLowerLimit_"],
                       [_uvtr.getUpperLimitStr(), "formulaResUpperLimit_"]]
        for (const b of bases)
            if (b[0] === name)
                return prop(b[1], "Name")
        return ""
    }
    function refresh() {
        table.tableContents = rows()
        const pages = Math.max(1, Math.ceil(table.tableContents.length / 6))
        if (table.currentSelectedTablePageIndex >= pages)
            table.currentSelectedTablePageIndex = pages - 1
        table.initCurrentTable(table.currentSelectedTablePageIndex)
    }
    function cellClicked(cell) {
        if (!ctx)
            return
        if (cell.type === 0) {
            ctx.showStringKeyboardInteraction(keyOf(cell.name), cell.value)
        } else if (cell.type === 2) {
            ctx["setFormulaResLimits_" + result + "Value"](cell.value)
            refresh()
        } else if (cell.type === 1) {
            choiceList.listModel = ListModels.decimalsAListModel
            choiceList.popUpTitle = cell.name
            choiceList.itemsNumber = ListModels.decimalsAListModel.count
            choiceList.currentSelectedContent = cell.value
            choiceList.setListModelCurrentIndexExceptFavoritePosition()
            choiceList.itemList_Nose_Left_Or_Right = cell.postionLeftOrRight
            choiceList.placeBeside(Layouts.parameterTable_x + cell.x, Layouts.parameterTable_y + cell.y,
                                   cell.height, table.getTableCellPositionType(cell.y))
            choiceList.open()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Colors.backgroundColor
    }
    Parameters {
        id: table
        objectName: "resultTable"
        pagetile: _uvtr.getResultsStr() + " " + page.result
        showStartBtn: false
        showPrintBtn: false
        isExpertMode: page.ctx ? page.ctx.isExpertMode : true
        onParamterButtonClick: page.cellClicked(tablebutton)
    }
    FunctionButton {
        objectName: "deleteButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ymiddle + 12
        visible: page.ctx ? page.ctx.formulaNumOfResValue !== "1" : false
        backgroundImage_re: Images.functionButton_Delete_Normal
        backgroundImage_pr: Images.functionButton_Delete_Pressed
        onClicked: page.ctx.delResultsItem(page.ctx.listIndex)
    }
    PopUpList {
        id: choiceList
        objectName: "parameterChoices"
        onItemselected: {
            close()
            page.ctx["setFormulaResDecimal_" + page.result + "Value"](res)
            page.refresh()
        }
    }
    Connections {
        target: page.ctx
        function onFormulaResName_1ValueChanged() { page.refresh() }
        function onFormulaResName_2ValueChanged() { page.refresh() }
        function onFormulaResName_3ValueChanged() { page.refresh() }
        function onFormulaResName_4ValueChanged() { page.refresh() }
        function onFormulaResUnit_1ValueChanged() { page.refresh() }
        function onFormulaResUnit_2ValueChanged() { page.refresh() }
        function onFormulaResUnit_3ValueChanged() { page.refresh() }
        function onFormulaResUnit_4ValueChanged() { page.refresh() }
        function onFormulaRes_1ValueChanged() { page.refresh() }
        function onFormulaRes_2ValueChanged() { page.refresh() }
        function onFormulaRes_3ValueChanged() { page.refresh() }
        function onFormulaRes_4ValueChanged() { page.refresh() }
        function onFormulaResLowerLimit_1ValueChanged() { page.refresh() }
        function onFormulaResLowerLimit_2ValueChanged() { page.refresh() }
        function onFormulaResLowerLimit_3ValueChanged() { page.refresh() }
        function onFormulaResLowerLimit_4ValueChanged() { page.refresh() }
        function onFormulaResUpperLimit_1ValueChanged() { page.refresh() }
        function onFormulaResUpperLimit_2ValueChanged() { page.refresh() }
        function onFormulaResUpperLimit_3ValueChanged() { page.refresh() }
        function onFormulaResUpperLimit_4ValueChanged() { page.refresh() }
    }
    Component.onCompleted: refresh()
}
