import QtQuick 2.12
import "../Controls"
import "../Style"

// One wavelength of the formulas: its name and its value; the last active
// one (not the only one) can be deleted.
Item {
    id: page
    objectName: "quantificationLamadaParamPage"
    property var context
    width: Layouts.viewWidth
    height: Layouts.viewHeight
    readonly property var ctx: page.context
    readonly property int number: ctx ? ctx.listIndex + 1 : 1

    function wavelengthValue(n) {
        return [ctx.waveLength1Value, ctx.waveLength2Value, ctx.waveLength3Value, ctx.waveLength4Value,
                ctx.waveLength5Value][n - 1]
    }
    function nameOf(n) { return ctx ? ctx.wavelengthName(n) : "" }
    function refresh() {
        if (!ctx)
            return
        table.tableContents = [[_uvtr.getNameStr(), nameOf(number), HelpTextFields.lamadaNameHelpText, 0, true],
                               [_uvtr.getValueStr(), wavelengthValue(number), HelpTextFields.lamadaValueHelpText, 0, false]]
        table.initCurrentTable(0)
    }

    Rectangle {
        anchors.fill: parent
        color: Colors.backgroundColor
    }
    Parameters {
        id: table
        objectName: "lamadaTable"
        pagetile: _uvtr.getAandTStr()
        showStartBtn: false
        showPrintBtn: false
        showSwithPageArea: false
        isExpertMode: page.ctx ? page.ctx.isExpertMode : true
        onParamterButtonClick: {
            if (page.ctx && tablebutton.name === _uvtr.getValueStr())
                page.ctx.showStringKeyboardInteraction(page.nameOf(page.number), tablebutton.value)
        }
    }
    FunctionButton {
        objectName: "deleteButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ymiddle + 12
        visible: page.ctx ? page.ctx.waveLengthsValue !== "1" && page.number === parseInt(page.ctx.waveLengthsValue)
                          : false
        backgroundImage_re: Images.functionButton_Delete_Normal
        backgroundImage_pr: Images.functionButton_Delete_Pressed
        onClicked: page.ctx.delLamadaItem(page.ctx.listIndex)
    }
    Connections {
        target: page.ctx
        function onWaveLength1ValueChanged() { page.refresh() }
        function onWaveLength2ValueChanged() { page.refresh() }
        function onWaveLength3ValueChanged() { page.refresh() }
        function onWaveLength4ValueChanged() { page.refresh() }
        function onWaveLength5ValueChanged() { page.refresh() }
    }
    Component.onCompleted: refresh()
}
