import QtQuick 2.12
import "../Controls"
import "../Style"

// One solution: its desired absorbance and tolerance.
Item {
    id: page
    objectName: "nivoraSolutionPage"
    property var context
    readonly property var ctx: page.context
    width: Layouts.viewWidth
    height: Layouts.viewHeight

    function rows() {
        if (!ctx)
            return []
        return [[ctx.solutionValue + " " + _uvtr.getDesiredAbsStr(), ctx.desiredAbsValue, HelpTextFields.desiredAbsHelpText, 0, false],
                [ctx.solutionValue + " " + _uvtr.getToleranceStr(), ctx.toleranceValue, HelpTextFields.toleranceHelpText, 0, false]]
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
        objectName: "solutionTable"
        pagetile: _uvtr.getSolutionStr() + " " + (page.ctx ? page.ctx.solutionValue : "")
        showPrintBtn: false
        showStartBtn: false
        isExpertMode: page.ctx ? page.ctx.isExpertMode : true
        onParamterButtonClick: if (page.ctx) page.ctx.showStringKeyboardInteraction(tablebutton.name, tablebutton.value)
    }
    Connections {
        target: page.ctx
        function onDesiredAbsValueChanged() { page.refresh() }
        function onToleranceValueChanged() { page.refresh() }
    }
    Component.onCompleted: refresh()
}
