import QtQuick 2.12
import QtQuick.Controls 2.12
import ORV.Core 1.0
import "../Style"
import "../Controls"

// The formula keyboard: the formula and four token groups that follow the
// cursor; a chosen token comes back through the context's insertData.
Popup {
    id: popup
    property var context
    readonly property var interaction_model: context ? context.interactionModel : null
    readonly property real scale_: interaction_model && !interaction_model.fullscreen ? 0.95 : 1
    readonly property alias formula: formula

    modal: true
    dim: true
    padding: 0
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    width: Math.floor(Layouts.viewWidth * scale_)
    height: Math.floor(Layouts.viewHeight * scale_)
    visible: true
    background: Rectangle { color: "#E0E6FF" }

    function writeBack() {
        interaction_model.value = formula.text
    }
    function reportCursor() {
        const p = formula.cursorPosition
        context.checkCursorPos(p, formula.text.substring(Math.max(0, p - 2), p))
    }
    function backspace() {
        if (formula.selectedText.length > 0) {
            formula.remove(formula.selectionStart, formula.selectionEnd)
        } else {
            const p = formula.cursorPosition
            if (p === 0)
                return
            const c = formula.text[p - 1]
            if (c === "A" || c === "T" || c === "^")
                formula.remove(p - 1, Math.min(p + 1, formula.length))
            else if (c >= "1" && c <= "9" && p >= 2)
                formula.remove(p - 2, p)
            else
                formula.remove(p - 1, p)
        }
        writeBack()
    }
    function accept() {
        let text = formula.text
        if (interaction_model.multiLine)
            text = text.replace(/¶/g, "\n")
        interaction_model.value = text
        interaction_model.pressedSampleButton = KeyboardInteractionModel.KeyboardSampleButton_None
        if (context.validate())
            context.signal(KeyboardInteractionModel.KeyboardResult_Ok)
    }

    Connections {
        target: popup.context
        function onInsertData(cursorPos, cursorStr) {
            formula.insert(cursorPos, cursorStr)
            popup.writeBack()
        }
    }
    // Opens ready for the next token: the cursor shown at the end of the
    // formula, the groups and entries following it from the start.
    Component.onCompleted: {
        formula.cursorPosition = formula.length
        formula.forceActiveFocus()
        reportCursor()
    }

    Column {
        anchors.fill: parent
        anchors.margins: 6
        spacing: 4
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: popup.interaction_model ? popup.interaction_model.title : ""
            elide: Text.ElideRight
            font.pixelSize: 20
            color: "#5C6799"
        }
        ScrollView {
            width: parent.width
            height: 112 - 40
            clip: true
            TextArea {
                id: formula
                objectName: "formulaText"
                wrapMode: TextEdit.Wrap
                text: popup.interaction_model ? popup.interaction_model.value : ""
                font.pixelSize: 20
                color: "#001366"
                background: Image { source: Images.keyboard_EditArea }
                // The cursor moves before the text of an insertion or a
                // deletion is readable: the state follows both.
                onCursorPositionChanged: popup.reportCursor()
                onTextChanged: popup.reportCursor()
                // Tokens come from the groups only: a key typed on a keyboard
                // (or a reader) plugged in moves the cursor but writes nothing.
                Keys.onPressed: event.accepted = event.text.length > 0
            }
        }
        Row {
            spacing: 6
            Grid {
                columns: 2
                spacing: 4
                Repeater {
                    model: [["Ai Ti", "ATBtnEnable", 0], ["abc", "constantsBtnEnable", 1],
                            ["+-*/^", "operatorsBtnEnable", 2], ["()xyz", "AuxBtnEnable", 3]]
                    ImageTextButton {
                        objectName: "group" + modelData[2]
                        width: 92
                        height: 60
                        vertical: false
                        text: modelData[0]
                        enabled: popup.context ? popup.context[modelData[1]] : false
                        icon: "qrc:///icons/Key_Dark_Double"
                        textColor_re: Colors.keyboardButtonTextColor_re
                        textColor_pr: Colors.keyboardButtonTextColor_pr
                        textColor_di: Colors.keyboardButtonTextColor_di
                        onClicked: popup.context.showFormulaSelWnd(modelData[2])
                    }
                }
            }
            Column {
                spacing: 4
                PictureButton {
                    objectName: "formulaCancel"
                    visible: popup.interaction_model ? popup.interaction_model.cancelAllowed : true
                    width: 66
                    height: 60
                    backgroundImage_re: Images.keyboard_Cancel_Normal
                    backgroundImage_pr: Images.keyboard_Cancel_Pressed
                    onClick: popup.context.signal(KeyboardInteractionModel.KeyboardResult_Cancel)
                }
                PictureButton {
                    objectName: "formulaOk"
                    width: 66
                    height: 60
                    backgroundImage_re: Images.keyboard_Confirm_Normal
                    backgroundImage_pr: Images.keyboard_Confirm_Pressed
                    onClick: popup.accept()
                }
            }
            Item {
                objectName: "backspaceKey"
                width: 66
                height: 60
                Image { anchors.fill: parent; source: "qrc:///icons/Key_Dark_OneAndAHalf_re.png" }
                Image { anchors.centerIn: parent; source: Images.backspace }
                Timer {
                    id: repeat
                    interval: 150
                    repeat: true
                    running: touch.pressed
                    onTriggered: popup.backspace()
                }
                MouseArea {
                    id: touch
                    objectName: "formulaBackspace"
                    anchors.fill: parent
                    onPressed: popup.backspace()
                }
            }
        }
    }
}
