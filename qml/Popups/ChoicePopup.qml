import QtQuick 2.12
import "../Style"

// A popup that asks for one of a few choices: the title, then a full-width
// button per choice. It has no action bar.
PopupFrame {
    id: page
    property alias choices: buttons.choices

    ChoiceButtons {
        id: buttons
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        onChosen: page.answer(signalId)
    }
}
