import QtQuick 2.12
import "../Controls"
import "../Style"

// The active wavelengths of the formulas: a tap opens one, add activates the
// next, delete-all keeps only the first.
ParameterListPage {
    id: page
    objectName: "quantificationLamadaListPage"
    readonly property int count: context ? parseInt(context.waveLengthsValue) : 0
    title: _uvtr.getQuanAbsorbTransmTitleStr()
    model: context ? context.lamadaModel : null
    addVisible: count !== 5
    onRowTapped: context.rowClicked(index)
    onAddClicked: context.addLamadaItem(context.listIndex)

    FunctionButton {
        objectName: "deleteAllButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ymiddle + 12
        visible: page.count !== 1
        backgroundImage_re: Images.functionButton_Delete_Normal
        backgroundImage_pr: Images.functionButton_Delete_Pressed
        onClicked: page.context.delAllLamadaItem()
    }
}
