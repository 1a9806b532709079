import QtQuick 2.12
import "../Controls"
import "../Style"

// The service settings: initial operation, last and next service (shown
// only), the service life, the reminder and, while the reminder is on, the
// days before expiry at which it begins.
Item {
    id: page
    objectName: "serviceSettingsPage"
    property var context
    width: Layouts.viewWidth
    height: Layouts.viewHeight

    readonly property var ctx: page.context

    function rows() {
        if (!ctx)
            return []
        const list = [
            [_uvtr.getInitialOperationStr(), ctx.initialOperationValue, HelpTextFields.initialOperationHelpText, 0, true],
            [_uvtr.getLastServiceStr(), ctx.lastServiceValue, HelpTextFields.lastServiceHelpText, 0, true],
            [_uvtr.getServiceLifeStr(), ctx.serviceLifeValue, HelpTextFields.serviceLifeHelpText, 0, false],
            [_uvtr.getNextServiceStr(), ctx.nextServiceValue, HelpTextFields.nextServiceHelpText, 0, true],
            [_uvtr.getReminderStr(), ctx.reminderValue, HelpTextFields.reminderHelpText, 2, false]]
        if (ctx.reminderValue === _uvtr.getBoolYesStr())
            list.push([_uvtr.getDaysBeforeExpiryStr(), ctx.daysBeforeExpiryValue,
                       HelpTextFields.daysBeforeExpiryHelpText, 0, false])
        return list
    }
    function refresh() { table.refill(rows()) }
    function cellClicked(cell) {
        if (cell.name === _uvtr.getReminderStr()) {
            ctx.reminderValue = cell.value
            refresh()
        } else if (cell.type === 0) {
            ctx.showStringKeyboardInteraction(cell.name, cell.value)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Colors.backgroundColor
    }
    SettingsParameters {
        id: table
        objectName: "serviceSettingsTable"
        pagetile: _uvtr.getServiceSettingsPageTitle()
        isExpertMode: page.ctx ? page.ctx.isExpertMode && page.ctx.editable : false
        onIsExpertModeChanged: page.refresh()
        onParamterButtonClick: if (page.ctx) page.cellClicked(tablebutton)
    }
    Connections {
        target: page.ctx
        function onServiceLifeValueChanged() { page.refresh() }
        function onNextServiceValueChanged() { page.refresh() }
        function onReminderValueChanged() { page.refresh() }
        function onDaysBeforeExpiryValueChanged() { page.refresh() }
    }
    Component.onCompleted: refresh()
}
