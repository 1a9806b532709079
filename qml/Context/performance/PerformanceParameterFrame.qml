import QtQuick 2.12
import "../Controls"
import "../Style"

// The frame of a performance test's parameters: the common rows (name,
// place in the list, exports, printout) on the first tab, the test's own
// rows (testRows) on the second. A page names its test table and rows, the
// lists of its pop-up rows (listFor), where a chosen text goes (writeTest)
// and rows that open a page of their own (openRow).
Item {
    id: frame
    property var context
    readonly property var ctx: frame.context
    width: Layouts.viewWidth
    height: Layouts.viewHeight

    property string testTableName: "testTable"
    property var testRows: function() { return [] }
    property var listFor: function(name) { return null }
    property var writeTest: function(name, value) {}
    property var openRow: function(name) { return false }
    property int currentTab: 0
    property string listRow: ""

    function commonRows() {
        if (!ctx)
            return []
        return [[_uvtr.getMethodNameStr(), ctx.methodNameValue, HelpTextFields.methodNameHelpText, 0, true],
                [_uvtr.getPerformanceTestPositionStr(), ctx.positionValue, HelpTextFields.positionHelpText, 1, false],
                [_uvtr.getResultExportToKovaDirectStr(), ctx.exportKovaDirectValue, HelpTextFields.exportKovaDirectHelpText, 2, false],
                [_uvtr.getPrintoutStr(), ctx.printOutValue, HelpTextFields.performancePrintOutHelpText, 2, false],
                [_uvtr.getResultExportToUSBStr(), ctx.exportToUsbValue, HelpTextFields.exportToUsbHelpText, 2, false]]
    }
    function refill(table, rows) {
        table.tableContents = rows
        const pages = Math.max(1, Math.ceil(rows.length / 6))
        if (table.currentSelectedTablePageIndex >= pages)
            table.currentSelectedTablePageIndex = pages - 1
        table.initCurrentTable(table.currentSelectedTablePageIndex)
    }
    function refresh() {
        refill(commonTable, commonRows())
        refill(testTable, ctx ? frame.testRows() : [])
    }
    // Every place back to its number, the filled places with their tests.
    function fillPositions() {
        choices.clear()
        const count = ctx.getPositionCount()
        for (let i = 0; i < 12; ++i) {
            const number = String(i + 1)
            choices.append({ "value": i < count ? number + " " + ctx.getPerformanceTestMethodName(i) : number,
                             "enable": true })
        }
        return choices
    }
    function write(name, value) {
        if (name === _uvtr.getPerformanceTestPositionStr()) {
            const blank = value.indexOf(" ")
            ctx.positionValue = blank < 0 ? value : value.substring(0, blank)
        } else if (name === _uvtr.getResultExportToKovaDirectStr())
            ctx.exportKovaDirectValue = value
        else if (name === _uvtr.getPrintoutStr())
            ctx.printOutValue = value
        else if (name === _uvtr.getResultExportToUSBStr())
            ctx.exportToUsbValue = value
        else
            frame.writeTest(name, value)
        refresh()
    }
    function cellClicked(table, cell) {
        if (!ctx)
            return
        if (frame.openRow(cell.name))
            return
        if (cell.type === 0) {
            ctx.showStringKeyboardInteraction(cell.name, cell.value)
        } else if (cell.type === 2) {
            write(cell.name, cell.value)
        } else if (cell.type === 1) {
            const model = cell.name === _uvtr.getPerformanceTestPositionStr() ? fillPositions() : frame.listFor(cell.name)
            if (!model)
                return
            listRow = cell.name
            choiceList.listModel = model
            choiceList.popUpTitle = cell.name
            choiceList.itemsNumber = model.count
            choiceList.currentSelectedContent = cell.value
            choiceList.setListModelCurrentIndexExceptFavoritePosition()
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
        id: commonTable
        objectName: "commonTable"
        visible: frame.currentTab === 0
        pagetile: frame.ctx ? frame.ctx.pageTitle : ""
        isExpertMode: frame.ctx ? frame.ctx.isExpertMode : true
        enablePrintBtn: frame.ctx ? frame.ctx.isLinePrinterConnected : false
        onParamterButtonClick: frame.cellClicked(commonTable, tablebutton)
        onClickPrintBtnCommand: frame.printRows(commonTable)
    }
    Parameters {
        id: testTable
        objectName: frame.testTableName
        visible: frame.currentTab === 1
        pagetile: frame.ctx ? frame.ctx.pageTitle : ""
        isExpertMode: frame.ctx ? frame.ctx.isExpertMode : true
        enablePrintBtn: frame.ctx ? frame.ctx.isLinePrinterConnected : false
        onParamterButtonClick: frame.cellClicked(testTable, tablebutton)
        onClickPrintBtnCommand: frame.printRows(testTable)
    }
    TableBarCustom {
        objectName: "parameterTabs"
        x: Layouts.parameterTable_x
        y: 4
        tableBarString1: _uvtr.getGeneralStr()
        tableBarString2: _uvtr.getMeasurementStr()
        currentIndexTab: frame.currentTab
        onCurrentIndexSelected: {
            const from = frame.currentTab === 0 ? commonTable : testTable
            const to = index === 0 ? commonTable : testTable
            if (to !== from && to.isOnlineHelpButtonClicked !== from.isOnlineHelpButtonClicked)
                to.setHelpMode(from.isOnlineHelpButtonClicked)
            frame.currentTab = index
            frame.refresh()
        }
    }
    PopUpList {
        id: choiceList
        objectName: "parameterChoices"
        onItemselected: {
            close()
            frame.write(frame.listRow, res)
        }
    }
    Connections {
        target: frame.ctx
        function onPageTitleChanged() { frame.refresh() }
        function onPositionValueChanged() { frame.refresh() }
        function onPrintOutValueChanged() { frame.refresh() }
        function onExportToUsbValueChanged() { frame.refresh() }
        function onExportKovaDirectValueChanged() { frame.refresh() }
    }
    Component.onCompleted: refresh()
}
