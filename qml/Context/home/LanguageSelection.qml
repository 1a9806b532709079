import QtQuick 2.12
import QtQuick.Controls 2.12
import ORV.Controls 1.0
import "../Controls"
import "../Controls" as AppControls
import "../Popups"
import "../Style"

// The language choice of the first start: the chosen language on a choice
// button that turns the popup into the list of the fourteen, and OK. Made by
// the home page's loader, in whose context `home` (the page) is known.
PopupFrame {
    id: languageSelection
    objectName: "languageSelection"
    visible: home.languageShown
    keysAnswer: false
    titleText: _uvtr.selectLanguageStr
    titleIconSource: "qrc:///icons/popup_info.png"

    readonly property int chosen: home.homecxt ? home.homecxt.selectLanguageValue : 0
    property bool choosing: false

    PopUpTextButton {
        objectName: "languageValue"
        visible: !languageSelection.choosing
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        width: Popups.actionBarWidth
        height: 47
        text: languageSelection.chosen < ListModels.selectLanguageListModel.count
              ? ListModels.selectLanguageListModel.get(languageSelection.chosen).value : ""
        borderColor: "#ACB6E0"
        borderWidth: 1
        onClicked: {
            languageSelection.choosing = true
            languageList.positionViewAtIndex(languageSelection.chosen, ListView.Contain)
        }
    }
    PopUpTextButton {
        objectName: "languageOk"
        visible: !languageSelection.choosing
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: Popups.actionButtonWidths[0]
        height: Popups.genericPopupStyle.footerHeight
        text: _uvtr.popupOkButtonText
        borderColor: "#ACB6E0"
        borderWidth: 1
        onClicked: home.homecxt.languageSettingOk()
    }
    // Whole rows only: the view is as high as the rows it shows.
    ListView {
        id: languageList
        objectName: "languageList"
        readonly property int rowHeight: 40
        visible: languageSelection.choosing
        width: parent.width
        height: Math.floor((parent.height + spacing) / (rowHeight + spacing)) * (rowHeight + spacing)
                - spacing
        clip: true
        spacing: 4
        snapMode: ListView.SnapToItem
        boundsBehavior: Flickable.StopAtBounds
        model: ListModels.selectLanguageListModel
        ScrollBar.vertical: AppControls.ScrollBarCustom {}
        delegate: PopUpTextButton {
            objectName: "language" + index
            width: languageList.width - 24
            height: languageList.rowHeight
            text: model.value
            borderColor: "#ACB6E0"
            borderWidth: 1
            backgroundGradient_re: index === languageSelection.chosen
                                   ? Colors.gradientActionButtonBackground_se
                                   : Colors.gradientActionButtonBackground_re
            onClicked: {
                languageSelection.choosing = false
                home.homecxt.setSelectLanguageValue(index)
            }
        }
    }
}
