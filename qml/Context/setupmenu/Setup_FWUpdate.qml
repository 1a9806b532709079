import QtQuick 2.12
import "../Controls"
import "../Style"

// What to update (instrument, optical unit or test kits) and the start; the
// back button only where the update may be left.
Item {
    id: page
    objectName: "setupFWUpdatePage"
    property var context
    width: Layouts.viewWidth
    height: Layouts.viewHeight

    readonly property var ctx: page.context

    function rows() {
        if (!ctx)
            return []
        return [[_uvtr.getUpdateTitleText(), ctx.fwSelection, HelpTextFields.fwUpdateHelpText, 1, ctx.updating]]
    }
    function refresh() { table.refill(rows()) }
    function cellClicked(cell) {
        const model = ListModels.fwUpdateWithSpectroListModel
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

    Rectangle {
        anchors.fill: parent
        color: Colors.backgroundColor
    }
    SettingsParameters {
        id: table
        objectName: "fwUpdateTable"
        pagetile: _uvtr.getSetupfwupdateText()
        showStartBtn: true
        startBtnEnabled: page.ctx ? !page.ctx.updating : false
        showBackBtn: page.ctx ? page.ctx.showBackBtn : true
        isExpertMode: page.ctx ? page.ctx.isExpertMode : false
        onIsExpertModeChanged: page.refresh()
        onParamterButtonClick: if (page.ctx && !page.ctx.updating) page.cellClicked(tablebutton)
    }
    PopUpList {
        id: choiceList
        objectName: "fwUpdateChoices"
        onItemselected: {
            close()
            page.ctx.fwSelection = res
        }
    }
    Connections {
        target: page.ctx
        function onFwSelectionChanged() { page.refresh() }
        function onUpdatingChanged() { page.refresh() }
    }
    Component.onCompleted: refresh()
}
