import QtQuick 2.12
import "../Controls"
import "../Style"

// Day, month, year, hour and minute, each entered with a numeric keyboard;
// back checks the date and sets the clock.
Item {
    id: page
    objectName: "setupDateTimePage"
    property var context
    width: Layouts.viewWidth
    height: Layouts.viewHeight

    readonly property var ctx: page.context

    function refresh() {
        if (!ctx)
            return
        dateTimeTable.tableContents = [
            [_uvtr.getDayStr(), ctx.dayValue, HelpTextFields.dayHelpText, 0, false],
            [_uvtr.getMonthStr(), ctx.monthValue, HelpTextFields.monthHelpText, 0, false],
            [_uvtr.getYearStr(), ctx.yearValue, HelpTextFields.yearHelpText, 0, false],
            [_uvtr.getHourStr(), ctx.hourValue, HelpTextFields.hourHelpText, 0, false],
            [_uvtr.getMinuteStr(), ctx.minuteValue, HelpTextFields.minuteHelpText, 0, false]]
        dateTimeTable.initCurrentTable(0)
    }

    Rectangle {
        anchors.fill: parent
        color: Colors.backgroundColor
    }
    Parameters {
        id: dateTimeTable
        objectName: "dateTimeTable"
        pagetile: _uvtr.getDateOrTimeStr()
        showStartBtn: false
        showPrintBtn: false
        onParamterButtonClick: if (page.ctx) page.ctx.showStringKeyboardInteraction(tablebutton.name, tablebutton.value)
    }
    Connections {
        target: page.ctx
        function onDayValueChanged() { page.refresh() }
        function onMonthValueChanged() { page.refresh() }
        function onYearValueChanged() { page.refresh() }
        function onHourValueChanged() { page.refresh() }
        function onMinuteValueChanged() { page.refresh() }
    }
    Component.onCompleted: refresh()
}
