import QtQuick 2.12
import "../Controls"

// Full-width popup buttons one below the other; each entry of `choices`
// ({ name, text, signalId }) is a button that sends its signal id.
Column {
    id: stack
    property var choices: []
    property int buttonHeight: 40
    signal chosen(int signalId)

    spacing: 6
    Repeater {
        model: stack.choices
        PopUpTextButton {
            objectName: modelData.name
            width: stack.width
            height: stack.buttonHeight
            text: modelData.text
            borderColor: "#ACB6E0"
            borderWidth: 1
            onClicked: stack.chosen(modelData.signalId)
        }
    }
}
