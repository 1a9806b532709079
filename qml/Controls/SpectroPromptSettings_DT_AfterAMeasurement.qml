import QtQuick 2.12
import "../Style"

// The test-kit settings after a measurement: a parameter grid without title,
// back, start and print buttons. Citation, unit, print-out and export are
// chosen from lists beside their cells; the dilution factor opens a
// keyboard, whose answer comes back through keyboardValueUpdate.
Item {
    id: panel
    readonly property var screen: typeof context !== "undefined" ? context : null
    property alias parameters: grid
    property var tappedCell: null

    function member(name, otherwise) {
        return screen && screen[name] !== undefined ? screen[name] : otherwise
    }
    // The choices of a comma-separated list; an empty text gives one empty
    // choice.
    function fillChoices(text) {
        choices.clear()
        const parts = String(text).split(",")
        for (let i = 0; i < parts.length; ++i)
            choices.append({ value: parts[i] })
        return choices
    }
    // The measurement screen names the two row flags after the kit's allowances.
    function differentiationRow() {
        return member("isDifferentiationValueVisible", member("allowDifferential", false))
    }
    function turbidityRow() {
        return member("isTurbidityCorrectionValueVisible", member("allowTurbidity", false))
    }
    readonly property var exportTexts: [_uvtr.getEExportToUSBType_NoStr(), _uvtr.getEExportToUSBType_ShortStr(),
                                        _uvtr.getEExportToUSBType_LongStr()]
    // An export setting kept as a number is shown as its text.
    function exportText() {
        const value = member("exportToUsbValue", "")
        return typeof value === "number" ? (exportTexts[value] !== undefined ? exportTexts[value] : "") : value
    }
    function buildTable() {
        const rows = []
        const differentiation = member("differentiationValue", "")
        const differentiated = differentiationRow() && differentiation !== _uvtr.getBoolNoStr()
        const dilution = member("dilutionValue", "")
        rows.push([_uvtr.getCitationStr(), member("citationValue", ""), HelpTextFields.spectroCitationHelpText, 1, differentiated])
        rows.push([_uvtr.getUnitStr(), member("unitValue", ""), HelpTextFields.spectroUnitHelpText, 1, differentiated])
        if (turbidityRow())
            rows.push([_uvtr.getTurbidityCorrectionStr(), member("turbidityCorrectionValue", ""),
                       HelpTextFields.spectroTurbidityCorrectionHelpText, 2, true])
        if (differentiationRow())
            rows.push([_uvtr.getDifferentiationStr(), differentiation, HelpTextFields.spectroDifferentiationHelpText, 2, true])
        rows.push([_uvtr.getDilutionStr(), dilution, HelpTextFields.spectroDilutionHelpText, 2, true])
        if (dilution === _uvtr.getBoolYesStr())
            rows.push([_uvtr.getDilutionFactorStr(), member("dilutionFactorValue", ""),
                       HelpTextFields.spectroDilutionFactorHelpText, 0, true])
        rows.push([_uvtr.getPrintoutStr(), member("printOutValue", ""), HelpTextFields.printOutHelpText, 1, true])
        rows.push([_uvtr.getResultExportToUSBStr(), exportText(), HelpTextFields.exportResToUsbHelpText, 1, true])
        grid.tableContents = rows
        grid.currentSelectedTablePageIndex = 0
        grid.initCurrentTable(0)
    }
    // Sets the tapped cell and the row of its name.
    function setValue(cell, value) {
        cell.value = value
        const index = grid.getTableCellIndexByName(cell.name)
        if (index < 0)
            return
        const rows = grid.tableContents.slice()
        rows[index] = rows[index].slice()
        rows[index][1] = value
        grid.tableContents = rows
    }
    function keyboardValueUpdate(value) {
        if (!tappedCell)
            return
        tappedCell.value = value
        if (typeof tableBarId === "undefined" || tableBarId.currentIndex === 0)
            setValue(tappedCell, value)
    }

    ListModel { id: choices }

    Parameters {
        id: grid
        objectName: "spectroPromptParameters"
        // Placed over the screen by position, not at its holder's corner.
        anchors.top: undefined
        anchors.left: undefined
        x: -5
        y: -45
        showtitle: false
        showBackBtn: false
        showStartBtn: false
        showPrintBtn: false
        isExpertMode: panel.member("isExpertMode", true)
        onParamterButtonClick: {
            panel.tappedCell = tablebutton
            if (tablebutton.name === _uvtr.getDilutionFactorStr()) {
                if (panel.screen && panel.screen.showStringKeyboardInteraction)
                    panel.screen.showStringKeyboardInteraction(tablebutton.name, tablebutton.value)
                return
            }
            if (tablebutton.type !== 1)
                return
            const name = tablebutton.name
            choiceList.listModel = name === _uvtr.getCitationStr() ? panel.fillChoices(panel.member("citationListStr", ""))
                                 : name === _uvtr.getUnitStr() ? panel.fillChoices(panel.member("unitListStr", ""))
                                 : name === _uvtr.getPrintoutStr() ? ListModels.printOutListModel
                                 : ListModels.exportToUsbListModel
            choiceList.popUpTitle = name
            choiceList.itemsNumber = choiceList.listModel.count
            choiceList.currentSelectedContent = tablebutton.value
            choiceList.setListModelCurrentIndexExceptFavoritePosition()
            choiceList.placeBeside(Layouts.parameterTable_x + tablebutton.x, Layouts.parameterTable_y + tablebutton.y,
                                   tablebutton.height, grid.getTableCellPositionType(tablebutton.y))
            choiceList.open()
        }
    }
    PopUpList {
        id: choiceList
        objectName: "spectroPromptChoices"
        onItemselected: {
            close()
            const cell = panel.tappedCell
            panel.setValue(cell, res)
            if (!panel.screen)
                return
            if (cell.name === _uvtr.getCitationStr())
                panel.screen.citationValue = res
            else if (cell.name === _uvtr.getUnitStr())
                panel.screen.unitValue = res
            else if (cell.name === _uvtr.getPrintoutStr())
                panel.screen.printOutValue = res
            else if (typeof panel.screen.exportToUsbValue === "number")
                panel.screen.exportToUsbValue = Math.max(0, panel.exportTexts.indexOf(res))
            else
                panel.screen.exportToUsbValue = res
        }
    }
    Component.onCompleted: buildTable()
}
