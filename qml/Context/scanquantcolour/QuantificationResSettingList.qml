import QtQuick 2.12
import "../Controls"
import "../Style"

// The defined formula results: a tap opens one, add defines the next.
ParameterListPage {
    objectName: "quantificationResSettingListPage"
    title: _uvtr.getResultsStr()
    model: context ? context.resultsModel : null
    addEnabled: context ? context.formulaNumOfResValue !== "4" : false
    onRowTapped: context.rowClicked(index)
    onAddClicked: context.addResultsItem(parseInt(context.formulaNumOfResValue))
}
