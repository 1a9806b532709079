import QtQuick 2.12
import "../Controls"
import "../Style"

// One sample factor: its name and its default value, each on a keyboard;
// delete deactivates it.
Item {
    id: page
    objectName: "quantificationAuxValueParamPage"
    property var context
    width: Layouts.viewWidth
    height: Layouts.viewHeight
    readonly property var ctx: page.context
    readonly property int factor: ctx ? ctx.shwoAuxValueIndex : 0

    // The labels the screen knows the factor's rows by, and their values.
    function keys() {
        return [[ctx.formulaResAuxXNameName, ctx.formulaResAuxXValueName],
                [ctx.formulaResAuxYNameName, ctx.formulaResAuxYValueName],
                [ctx.formulaResAuxZNameName, ctx.formulaResAuxZValueName]][factor]
    }
    function values() {
        return [[ctx.formulaResAuxXNameValue, ctx.formulaResAuxXValueValue],
                [ctx.formulaResAuxYNameValue, ctx.formulaResAuxYValueValue],
                [ctx.formulaResAuxZNameValue, ctx.formulaResAuxZValueValue]][factor]
    }
    function refresh() {
        if (!ctx)
            return
        const v = values()
        table.tableContents = [[_uvtr.getNameStr(), v[0], HelpTextFields.auxNameHelpText, 0, false],
                               [_uvtr.getDefaultStr(), v[1], HelpTextFields.auxValueHelpText, 0, false]]
        table.initCurrentTable(0)
    }

    Rectangle {
        anchors.fill: parent
        color: Colors.backgroundColor
    }
    Parameters {
        id: table
        objectName: "auxValueTable"
        pagetile: _uvtr.getAuxValueStr() + " " + ((page.ctx ? page.ctx.listIndex : 0) + 1)
        showStartBtn: false
        showPrintBtn: false
        showSwithPageArea: false
        isExpertMode: page.ctx ? page.ctx.isExpertMode : true
        onParamterButtonClick: {
            if (!page.ctx)
                return
            const k = page.keys()
            page.ctx.showStringKeyboardInteraction(tablebutton.name === _uvtr.getNameStr() ? k[0] : k[1],
                                                   tablebutton.value)
        }
    }
    FunctionButton {
        objectName: "deleteButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ymiddle + 12
        backgroundImage_re: Images.functionButton_Delete_Normal
        backgroundImage_pr: Images.functionButton_Delete_Pressed
        onClicked: page.ctx.delAuxValueItem(page.ctx.listIndex)
    }
    Connections {
        target: page.ctx
        function onFormulaResAuxXNameValueChanged() { page.refresh() }
        function onFormulaResAuxYNameValueChanged() { page.refresh() }
        function onFormulaResAuxZNameValueChanged() { page.refresh() }
        function onFormulaResAuxXValueValueChanged() { page.refresh() }
        function onFormulaResAuxYValueValueChanged() { page.refresh() }
        function onFormulaResAuxZValueValueChanged() { page.refresh() }
    }
    Component.onCompleted: refresh()
}
