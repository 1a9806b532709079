import QtQuick 2.12
import "../Controls"
import "../Style"

// The ten constants a to j of the quantification formulas; a tap opens the
// numeric keyboard of the constant.
Item {
    id: page
    objectName: "quantificationConstantsPage"
    property var context
    width: Layouts.viewWidth
    height: Layouts.viewHeight
    readonly property var ctx: page.context

    function rows() {
        if (!ctx)
            return []
        const letters = ["a", "b", "c", "d", "e", "f", "g", "h", "i", "j"]
        const values = [ctx.aValue, ctx.bValue, ctx.cValue, ctx.dValue, ctx.eValue, ctx.fValue, ctx.gValue,
                        ctx.hValue, ctx.iValue, ctx.jValue]
        const result = []
        for (let i = 0; i < letters.length; ++i)
            result.push([_uvtr.getConstantStr() + letters[i], values[i], HelpTextFields.formulaConstantsHelpText, 0, false])
        return result
    }
    function refresh() {
        table.tableContents = rows()
        table.initCurrentTable(table.currentSelectedTablePageIndex)
    }

    Rectangle {
        anchors.fill: parent
        color: Colors.backgroundColor
    }
    Parameters {
        id: table
        objectName: "constantsTable"
        pagetile: _uvtr.getConstantsStr()
        showStartBtn: false
        showPrintBtn: false
        isExpertMode: page.ctx ? page.ctx.isExpertMode : true
        onParamterButtonClick: if (page.ctx) page.ctx.showStringKeyboardInteraction(tablebutton.name, tablebutton.value)
    }
    Connections {
        target: page.ctx
        function onAValueChanged() { page.refresh() }
        function onBValueChanged() { page.refresh() }
        function onCValueChanged() { page.refresh() }
        function onDValueChanged() { page.refresh() }
        function onEValueChanged() { page.refresh() }
        function onFValueChanged() { page.refresh() }
        function onGValueChanged() { page.refresh() }
        function onHValueChanged() { page.refresh() }
        function onIValueChanged() { page.refresh() }
        function onJValueChanged() { page.refresh() }
    }
    Component.onCompleted: refresh()
}
