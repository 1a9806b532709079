import QtQuick 2.12
import "../Controls"
import "../Style"

// One calibration standard: its number of readings, its concentration (on
// the keyboard) and its mean absorbance; start measures it, delete drops it.
Item {
    id: page
    objectName: "quantificationDataPointsParamPage"
    property var context
    width: Layouts.viewWidth
    height: Layouts.viewHeight
    readonly property var ctx: page.context

    function refresh() {
        if (!ctx)
            return
        table.tableContents = [[_uvtr.getMeasurementsStr(), "" + ctx.pointMeasurements, "", 0, true],
                               [_uvtr.getConcentrationStr(), ctx.pointConcentration, "", 0, false],
                               [_uvtr.getAbsorbanceStr(), ctx.pointAbsorbance, "", 0, true]]
        table.initCurrentTable(0)
    }

    Rectangle {
        anchors.fill: parent
        color: Colors.backgroundColor
    }
    Parameters {
        id: table
        objectName: "dataPointTable"
        pagetile: _uvtr.getDatapointsStr()
        showPrintBtn: false
        showBackBtn: false
        showSwithPageArea: false
        startBtnEnabled: page.ctx ? page.ctx.pointConcentration !== "" : false
        isExpertMode: page.ctx ? page.ctx.isExpertMode : true
        onParamterButtonClick: {
            if (page.ctx && tablebutton.name === _uvtr.getConcentrationStr())
                page.ctx.showStringKeyboardInteraction(tablebutton.name, tablebutton.value)
        }
    }
    FunctionButton {
        objectName: "deleteButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ymiddle + 12
        backgroundImage_re: Images.functionButton_Delete_Normal
        backgroundImage_pr: Images.functionButton_Delete_Pressed
        onClicked: page.ctx.delDataPointsItem(page.ctx.listIndex)
    }
    FunctionButton {
        objectName: "backButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ybottom
        backgroundImage_re: Images.functionButton_Back_Normal
        backgroundImage_pr: Images.functionButton_Back_Pressed
        onClicked: {
            if (page.ctx.pointConcentration === "")
                page.ctx.goBanckandDelDataPointsItem(page.ctx.listIndex)
            else
                page.ctx.goBackButtonEvent()
        }
    }
    Connections {
        target: page.ctx
        function onPointConcentrationChanged() { page.refresh() }
        function onPointAbsorbanceChanged() { page.refresh() }
        function onPointMeasurementsChanged() { page.refresh() }
    }
    Component.onCompleted: refresh()
}
