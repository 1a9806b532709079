import QtQuick 2.12
import "../Controls"
import "../Style"

// The language screen: one list row of the fourteen languages by their own
// names; a choice makes the screen build this page again in the language.
Item {
    id: page
    objectName: "setupLanguagePage"
    property var context
    width: Layouts.viewWidth
    height: Layouts.viewHeight

    function refresh() {
        if (!page.context)
            return
        languageTable.tableContents = [[_uvtr.getLanguageStr(), page.context.getlanguage,
                                        HelpTextFields.languageHelpText, 1, false]]
        languageTable.initCurrentTable(0)
    }

    Rectangle {
        anchors.fill: parent
        color: Colors.backgroundColor
    }
    Parameters {
        id: languageTable
        objectName: "languageTable"
        pagetile: _uvtr.getSetupLanuageText()
        showStartBtn: false
        showPrintBtn: false
        isExpertMode: page.context ? page.context.isExpertMode : true
        onParamterButtonClick: {
            choiceList.listModel = ListModels.selectLanguageListModel
            choiceList.popUpTitle = tablebutton.name
            choiceList.itemsNumber = ListModels.selectLanguageListModel.count
            choiceList.currentSelectedContent = tablebutton.value
            choiceList.setListModelCurrentIndexExceptFavoritePosition()
            choiceList.itemList_Nose_Left_Or_Right = tablebutton.postionLeftOrRight
            choiceList.placeBeside(Layouts.parameterTable_x + tablebutton.x, Layouts.parameterTable_y + tablebutton.y,
                                   tablebutton.height, languageTable.getTableCellPositionType(tablebutton.y))
            choiceList.open()
        }
    }
    PopUpList {
        id: choiceList
        objectName: "languageChoices"
        onItemselected: {
            close()
            page.context.getlanguage = res
        }
    }
    Component.onCompleted: refresh()
}
