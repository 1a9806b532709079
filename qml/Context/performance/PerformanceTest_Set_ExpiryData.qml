import QtQuick 2.12
import "../Controls"
import "../Style"

// The expiry date as day, month and year; back checks the date.
Item {
    id: page
    objectName: "expiryDatePage"
    property var context
    readonly property var ctx: page.context
    width: Layouts.viewWidth
    height: Layouts.viewHeight

    function rows() {
        if (!ctx)
            return []
        return [[_uvtr.getDayStr(), ctx.dayValue, HelpTextFields.dayHelpText, 0, false],
                [_uvtr.getMonthStr(), ctx.monthValue, HelpTextFields.monthHelpText, 0, false],
                [_uvtr.getYearStr(), ctx.yearValue, HelpTextFields.yearHelpText, 0, false]]
    }
    function refresh() {
        table.tableContents = rows()
        table.initCurrentTable(0)
    }

    Rectangle {
        anchors.fill: parent
        color: Colors.backgroundColor
    }
    Parameters {
        id: table
        objectName: "expiryTable"
        pagetile: _uvtr.getDateOrTimeStr()
        showPrintBtn: false
        showStartBtn: false
        showSwithPageArea: false
        isExpertMode: page.ctx ? page.ctx.isExpertMode : true
        onParamterButtonClick: if (page.ctx) page.ctx.showStringKeyboardInteraction(tablebutton.name, tablebutton.value)
    }
    Connections {
        target: page.ctx
        function onDayValueChanged() { page.refresh() }
        function onMonthValueChanged() { page.refresh() }
        function onYearValueChanged() { page.refresh() }
    }
    Component.onCompleted: refresh()
}
