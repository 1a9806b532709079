import QtQuick 2.12
import "../Controls"
import "../Style"

// One reference value: wavelength, reference absorbance and calibration
// uncertainty; back keeps it, delete (while more than one) removes it.
Item {
    id: page
    objectName: "performanceValueParamPage"
    property var context
    readonly property var ctx: page.context
    width: Layouts.viewWidth
    height: Layouts.viewHeight
    readonly property string number: ctx ? String(ctx.listIndex + 1) : ""

    function rows() {
        if (!ctx)
            return []
        return [[_uvtr.getWavelengthStr() + " " + number, ctx.currentWavelengthValue, HelpTextFields.photoAccuracyTestPointWaveLengthHelpText, 0, false],
                [_uvtr.getRefAbsorbanceStr() + " " + number, ctx.currentRefAbsValue, HelpTextFields.refAbsorbanceHelpText, 0, false],
                [_uvtr.getCalibrationUncertaintyStr() + " " + number, ctx.currentCalibValue, HelpTextFields.calibUncertaintyHelpText, 0, false]]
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
        objectName: "valueTable"
        pagetile: _uvtr.getPerformanceTestTestPointStr() + " " + page.number
        showPrintBtn: false
        showStartBtn: false
        isExpertMode: page.ctx ? page.ctx.isExpertMode : true
        onParamterButtonClick: if (page.ctx) page.ctx.showStringKeyboardInteraction(tablebutton.name, tablebutton.value)
    }
    FunctionButton {
        objectName: "deleteButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ytop
        visible: page.ctx ? page.ctx.wavelengthsCountValue > 1 : false
        backgroundImage_re: Images.functionButton_Delete_Normal
        backgroundImage_pr: Images.functionButton_Delete_Pressed
        onClicked: if (page.ctx) page.ctx.delWavelengthsItem(page.ctx.listIndex)
    }
    Connections {
        target: page.ctx
        function onCurrentWavelengthValueChanged() { page.refresh() }
        function onCurrentRefAbsValueChanged() { page.refresh() }
        function onCurrentCalibValueChanged() { page.refresh() }
        function onListIndexChanged() { page.refresh() }
    }
    Component.onCompleted: refresh()
}
