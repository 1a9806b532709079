import QtQuick 2.12
import "../Controls"
import "../Style"

// The general settings in two tabs: the settings (the lamp rows on VIS
// instruments only) and the system information with its export entry. In
// routine mode only the routine-mode row can be changed.
Item {
    id: page
    objectName: "setupSettingsPage"
    property var context
    width: Layouts.viewWidth
    height: Layouts.viewHeight

    readonly property var ctx: page.context
    readonly property bool vis: ctx ? ctx.getInstrumentType() === 1 : false
    property int currentTab: 0
    property string listRow: ""

    function settingsRows() {
        if (!ctx)
            return []
        const locked = !ctx.isExpertMode
        const rows = [
            [_uvtr.getDateFormatStr(), ctx.dateFormatValue, HelpTextFields.dateFormatHelpText, 1, locked],
            [_uvtr.getTimeFormatStr(), ctx.timeFormatValue, HelpTextFields.timeFormatHelpText, 1, locked],
            [_uvtr.getDateOrTimeStr(), ctx.dateTimeValue, HelpTextFields.dateOrTimeHelpText, 0, locked],
            [_uvtr.getAudioSignalStr(), ctx.audioSignalValue, HelpTextFields.audioSignalHelpText, 2, locked],
            [_uvtr.getRapidMeasureStr(), ctx.promptForBlankValue, HelpTextFields.promptForBlankHelpText, 2, locked],
            [_uvtr.getRoutineModeStr(), ctx.routineModeValue, HelpTextFields.routineModeHelpText, 2, false],
            [_uvtr.getKovaDirectWarningStr(), ctx.kovaDirectWarningValue, HelpTextFields.kovaDirectWarningHelpText, 2, locked]]
        if (vis) {
            rows.push([_uvtr.getLampSleepStr(), ctx.lampSleepValue, HelpTextFields.lampSleepOnlyForKVISHelpText, 1, locked])
            rows.push([_uvtr.getLampResetStr(), "...", HelpTextFields.lampResetHelpText, 0, locked])
        }
        return rows
    }
    function systemRows() {
        if (!ctx)
            return []
        const rows = []
        if (vis)
            rows.push([_uvtr.getLampUsageHoursStr(), ctx.lampHoursValue, HelpTextFields.lampUsageHoursHelpText, 0, true])
        else
            rows.push([_uvtr.getLampUsageFlashesStr(), ctx.lampFlashesValue, HelpTextFields.lampUsageFlashsHelpText, 0, true])
        rows.push([_uvtr.getSNRInstrumentStr(), ctx.snrInstrumentValue, HelpTextFields.snrInstrumentHelpText, 0, true])
        rows.push([_uvtr.getFWInstrumentStr(), ctx.fwInstrumentValue, HelpTextFields.fwInstrumentHelpText, 0, true])
        if (ctx.innerBarcodeReaderState)
            rows.push([_uvtr.getTervalinVersionStr(), ctx.tervalinVersionValue, HelpTextFields.tervalinVersionHelpText, 0, true])
        rows.push([_uvtr.getSNROpticalUnitStr(), ctx.snrOpticalUnitValue, HelpTextFields.snrInstrumentHelpText, 0, true])
        rows.push([_uvtr.getFWOpticalUnitStr(), ctx.fwOpticalUnitValue, HelpTextFields.fwOpticalUnitHelpText, 0, true])
        rows.push([_uvtr.getOSVersionStr(), ctx.osVersionValue, HelpTextFields.osVersionHelpText, 0, true])
        rows.push([_uvtr.getExportStr(), "...", HelpTextFields.exportHelpText, 0, false])
        return rows
    }
    function refill(table, rows) {
        table.tableContents = rows
        const pages = Math.max(1, Math.ceil(rows.length / 6))
        if (table.currentSelectedTablePageIndex >= pages)
            table.currentSelectedTablePageIndex = pages - 1
        table.initCurrentTable(table.currentSelectedTablePageIndex)
    }
    function refresh() {
        refill(settingsTable, settingsRows())
        refill(systemTable, systemRows())
    }
    function listFor(name) {
        if (name === _uvtr.getDateFormatStr())
            return ListModels.dateFormatListModel
        if (name === _uvtr.getTimeFormatStr())
            return ListModels.timeFormatListModel
        if (name === _uvtr.getLampSleepStr())
            return ListModels.lampSleepListModel
        return null
    }
    function writeValue(name, value) {
        if (name === _uvtr.getDateFormatStr())
            ctx.dateFormatValue = value
        else if (name === _uvtr.getTimeFormatStr())
            ctx.timeFormatValue = value
        else if (name === _uvtr.getAudioSignalStr())
            ctx.audioSignalValue = value
        else if (name === _uvtr.getRapidMeasureStr())
            ctx.promptForBlankValue = value
        else if (name === _uvtr.getRoutineModeStr())
            ctx.routineModeValue = value
        else if (name === _uvtr.getKovaDirectWarningStr())
            ctx.kovaDirectWarningValue = value
        else if (name === _uvtr.getLampSleepStr())
            ctx.lampSleepValue = value
        refresh()
    }
    function cellClicked(table, cell) {
        if (!ctx)
            return
        if (cell.type === 2) {
            writeValue(cell.name, cell.value)
        } else if (cell.type === 1) {
            const model = listFor(cell.name)
            if (model === null)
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
        } else if (cell.name === _uvtr.getDateOrTimeStr()) {
            ctx.showDateTimeSettingsPage()
        } else if (cell.name === _uvtr.getLampResetStr()) {
            ctx.showPopUpLampReset()
        } else if (cell.name === _uvtr.getExportStr()) {
            if (ctx.checkUSBAvailable()) {
                ctx.showWaitingPopup()
                exportDelay.start()
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Colors.backgroundColor
    }
    Parameters {
        id: settingsTable
        objectName: "settingsTable"
        visible: page.currentTab === 0
        pagetile: _uvtr.getSetupSettingsText()
        showStartBtn: false
        showPrintBtn: false
        onParamterButtonClick: page.cellClicked(settingsTable, tablebutton)
    }
    Parameters {
        id: systemTable
        objectName: "systemInfoTable"
        visible: page.currentTab === 1
        pagetile: _uvtr.getSystemInformationStr()
        showStartBtn: false
        showPrintBtn: false
        onParamterButtonClick: page.cellClicked(systemTable, tablebutton)
    }
    TableBarCustom {
        objectName: "settingsTabs"
        x: Layouts.parameterTable_x
        y: 4
        tableBarString1: _uvtr.getSetupSettingsText()
        tableBarString2: _uvtr.getSystemInformationStr()
        currentIndexTab: page.currentTab
        onCurrentIndexSelected: page.currentTab = index
    }
    PopUpList {
        id: choiceList
        objectName: "settingsChoices"
        onItemselected: {
            close()
            page.writeValue(page.listRow, res)
        }
    }
    // The waiting popup shows before the export starts.
    Timer {
        id: exportDelay
        interval: 500
        onTriggered: if (page.ctx && page.ctx.exportSystemInfoToUsb) page.ctx.exportSystemInfoToUsb()
    }

    Connections {
        target: page.ctx
        function onDateFormatValueChanged() { page.refresh() }
        function onTimeFormatValueChanged() { page.refresh() }
        function onDateTimeValueChanged() { page.refresh() }
        function onAudioSignalValueChanged() { page.refresh() }
        function onRoutineModeValueChanged() { page.refresh() }
        function onIsExpertModeChanged() { page.refresh() }
        function onPromptForBlankValueChanged() { page.refresh() }
        function onKovaDirectWarningValueChanged() { page.refresh() }
        function onLampSleepValueChanged() { page.refresh() }
        function onLampHoursValueChanged() { page.refresh() }
        function onLampFlashesValueChanged() { page.refresh() }
        function onInnerBarcodeReaderStateChanged() { page.refresh() }
    }
    Component.onCompleted: refresh()
}
