import QtQuick 2.12
import "../Controls"
import "../Style"

// The active sample factors x, y and z: a tap opens one, add activates the
// next inactive one.
ParameterListPage {
    objectName: "quantificationAuxValueListPage"
    title: _uvtr.getSampleFactorsStr()
    model: context ? context.auxValuesModel : null
    addEnabled: context ? context.formulaResAuxValueValue !== "3" : false
    onRowTapped: context.rowClicked(index)
    onAddClicked: context.addAuxValueItem(context.listIndex)
}
