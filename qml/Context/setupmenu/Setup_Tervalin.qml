import QtQuick 2.12
import "../Controls"
import "../Style"

// The test-kit settings: rapid measure, sample ID and the export to the PC
// software, three switches; taps only in expert mode and with the record
// leased.
Item {
    id: page
    objectName: "setupTervalinPage"
    property var context
    width: Layouts.viewWidth
    height: Layouts.viewHeight

    readonly property var ctx: page.context

    function rows() {
        if (!ctx)
            return []
        return [[_uvtr.getRapidMeasureStr(), ctx.rapidMeasureValue, HelpTextFields.promptForBlankHelpText, 2, false],
                [_uvtr.getSampleIDStr(), ctx.sampleIDValue, HelpTextFields.setupSampleIDHelpText, 2, false],
                [_uvtr.getResultExportToKovaDirectStr(), ctx.exportKovaDirectValue,
                 HelpTextFields.exportKovaDirectHelpText, 2, false]]
    }
    function refresh() { table.refill(rows()) }
    function write(name, value) {
        if (name === _uvtr.getRapidMeasureStr())
            ctx.rapidMeasureValue = value
        else if (name === _uvtr.getSampleIDStr())
            ctx.sampleIDValue = value
        else if (name === _uvtr.getResultExportToKovaDirectStr())
            ctx.exportKovaDirectValue = value
        refresh()
    }

    Rectangle {
        anchors.fill: parent
        color: Colors.backgroundColor
    }
    SettingsParameters {
        id: table
        objectName: "tervalinTable"
        pagetile: _uvtr.getEAnalysisType_TervalinStr()
        isExpertMode: page.ctx ? page.ctx.isExpertMode && page.ctx.editable : false
        onIsExpertModeChanged: page.refresh()
        onParamterButtonClick: if (page.ctx) page.write(tablebutton.name, tablebutton.value)
    }
    Connections {
        target: page.ctx
        function onRapidMeasureValueChanged() { page.refresh() }
        function onSampleIDValueChanged() { page.refresh() }
        function onExportKovaDirectValueChanged() { page.refresh() }
    }
    Component.onCompleted: refresh()
}
