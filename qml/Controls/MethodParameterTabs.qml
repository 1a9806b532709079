import QtQuick 2.12
import "../Style"

// The two parameter tables of a method on two tabs: the method table (name,
// printout, export, sample ID, barcode, favourite) and the table of the
// method type. The page hands the rows of each table, each
// [label, shown text, help text, kind (0 keyboard, 1 list, 2 toggle), false],
// the lists of its own list rows and the write of a chosen or toggled text;
// the favourites slot, the fixed path lengths, the keyboards and the print
// buttons are handled here.
Item {
    id: tabs
    anchors.fill: parent

    property var ctx
    property string secondTableName
    property string secondTabText
    property var firstRows: function() { return [] }
    property var secondRows: function() { return [] }
    // The list of a list row of the page; null for none.
    property var listFor: function(name) { return null }
    property var writeValue: function(name, value) {}

    // The start buttons of both tables.
    property bool startEnabled: true

    property int currentTab: 0
    // The second table is made when its tab is first opened, not with the page.
    property bool secondOpened: false
    readonly property var secondTable: secondLoader.item
    // The row whose list is open.
    property string listRow: ""

    // Shows the rows again, on the page the table was on (or its last).
    function refill(table, rows) {
        table.tableContents = rows
        const pages = Math.max(1, Math.ceil(rows.length / 6))
        if (table.currentSelectedTablePageIndex >= pages)
            table.currentSelectedTablePageIndex = pages - 1
        table.initCurrentTable(table.currentSelectedTablePageIndex)
    }
    function refresh() {
        if (!ctx)
            return
        refill(firstTable, firstRows())
        if (secondTable)
            refill(secondTable, secondRows())
    }
    function fixedPathTexts() {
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
    function listOf(name) {
        if (name === _uvtr.getFavoritePositionStr())
            return fillFavorites()
        if (name === _uvtr.getPathLengthFixedStr())
            return fillList(fixedPathTexts())
        return listFor(name)
    }
    function choose(name, value) {
        if (name === _uvtr.getFavoritePositionStr()) {
            const blank = value.indexOf(" ")
            ctx.favoritePositionValue = blank < 0 ? value : value.substring(0, blank)
        } else {
            writeValue(name, value)
        }
        refresh()
    }
    function cellClicked(table, cell) {
        if (!ctx)
            return
        if (cell.type === 0) {
            ctx.showStringKeyboardInteraction(cell.name, cell.value)
        } else if (cell.type === 2) {
            choose(cell.name, cell.value)
        } else if (cell.type === 1) {
            const model = listOf(cell.name)
            if (model === null || model === undefined)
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
    // The rows of the table shown, as [label, shown text] pairs.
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
        id: firstTable
        objectName: "methodTable"
        visible: tabs.currentTab === 0
        pagetile: tabs.ctx ? tabs.ctx.pageTitle : ""
        isExpertMode: tabs.ctx ? tabs.ctx.isExpertMode : true
        mouseAreaEnable: tabs.ctx ? tabs.ctx.isEditModeEnter : false
        enablePrintBtn: tabs.ctx ? tabs.ctx.isLinePrinterConnected : false
        startBtnEnabled: tabs.startEnabled
        onParamterButtonClick: tabs.cellClicked(firstTable, tablebutton)
        onClickPrintBtnCommand: tabs.printRows(firstTable)
    }
    Loader {
        id: secondLoader
        active: tabs.secondOpened
        sourceComponent: Parameters {
            id: table
            objectName: tabs.secondTableName
            visible: tabs.currentTab === 1
            pagetile: tabs.ctx ? tabs.ctx.pageTitle : ""
            isExpertMode: tabs.ctx ? tabs.ctx.isExpertMode : true
            mouseAreaEnable: tabs.ctx ? tabs.ctx.isEditModeEnter : false
            enablePrintBtn: tabs.ctx ? tabs.ctx.isLinePrinterConnected : false
            startBtnEnabled: tabs.startEnabled
            onParamterButtonClick: tabs.cellClicked(table, tablebutton)
            onClickPrintBtnCommand: tabs.printRows(table)
        }
        onLoaded: {
            if (tabs.ctx)
                tabs.refill(item, tabs.secondRows())
        }
    }
    TableBarCustom {
        objectName: "parameterTabs"
        x: Layouts.parameterTable_x
        y: 4
        tableBarString1: _uvtr.getGeneralStr()
        tableBarString2: tabs.secondTabText
        currentIndexTab: tabs.currentTab
        onCurrentIndexSelected: {
            // The other table takes over the online-help state.
            if (index === 1)
                tabs.secondOpened = true
            const from = tabs.currentTab === 0 ? firstTable : secondTable
            const to = index === 0 ? firstTable : secondTable
            if (to !== from && to.isOnlineHelpButtonClicked !== from.isOnlineHelpButtonClicked)
                to.setHelpMode(from.isOnlineHelpButtonClicked)
            tabs.currentTab = index
        }
    }
    PopUpList {
        id: choiceList
        objectName: "parameterChoices"
        onItemselected: {
            close()
            tabs.choose(tabs.listRow, res)
        }
    }
}
