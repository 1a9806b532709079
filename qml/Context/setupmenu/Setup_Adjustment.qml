import QtQuick 2.12
import "../Controls"
import "../Style"

// The adjustment to run (both on a VIS instrument, the system baseline alone
// otherwise) and the start.
Item {
    id: page
    objectName: "setupAdjustmentPage"
    property var context
    width: Layouts.viewWidth
    height: Layouts.viewHeight

    readonly property var ctx: page.context

    function rows() {
        if (!ctx)
            return []
        return [[_uvtr.getAdjustmentStr(), ctx.adjustment, HelpTextFields.adjustmentHelpText, 1, false]]
    }
    function refresh() { table.refill(rows()) }
    function choices() {
        return ctx && ctx.getInstrumentType() === 1 ? ListModels.selectVISAdjustmentListModel
                                                    : ListModels.selectUVAdjustmentListModel
    }
    function cellClicked(cell) {
        const model = choices()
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
        objectName: "adjustmentTable"
        pagetile: _uvtr.getAdjustmentsStr()
        showStartBtn: true
        isExpertMode: page.ctx ? page.ctx.isExpertMode : false
        onIsExpertModeChanged: page.refresh()
        onParamterButtonClick: if (page.ctx) page.cellClicked(tablebutton)
    }
    PopUpList {
        id: choiceList
        objectName: "adjustmentChoices"
        onItemselected: {
            close()
            page.ctx.adjustment = res
        }
    }
    Connections {
        target: page.ctx
        function onAdjustmentChanged() { page.refresh() }
    }
    Component.onCompleted: refresh()
}
