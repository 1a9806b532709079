import QtQuick 2.12
import QtQuick.Controls 2.12
import ORV.Core 1.0
import "../Style"
import "../Controls"

// The application keyboard: the input line with title, cancel and confirm,
// and below it the letters (with a layout of chemical and mathematical
// characters) or the number block. It answers through its context.
Popup {
    id: keyboard
    enum Keyboards {
        AlphaLetters = 0,
        AlphaSpecialChars = 1,
        Numeric = 2,
        IntNumeric = 3,
        FormulaInput = 4
    }

    property var context
    readonly property var interaction_model: context ? context.interactionModel : null
    property KeyboardStyle keyboardStyle: Keyboards.brelantisKeyboardStyle

    readonly property bool fullscreen: interaction_model ? interaction_model.fullscreen : true
    readonly property bool cancelAllowed: interaction_model ? interaction_model.cancelAllowed : true
    readonly property bool cancelShowPop: interaction_model ? interaction_model.cancelShowPop === true : false
    readonly property bool showNP: interaction_model ? interaction_model.showNP === true : false
    readonly property bool showChemkeyboard: interaction_model ? interaction_model.showChemkeyboard !== false : true
    readonly property bool articleNumber: interaction_model ? interaction_model.specialForInputArticleNumber === true : false
    readonly property bool infiniteEnabled: interaction_model ? interaction_model.infiniteEnabled : false
    readonly property bool multiLine: interaction_model ? interaction_model.multiLine : false
    readonly property int minLength: interaction_model ? interaction_model.minLength : -1
    readonly property int maxLength: interaction_model ? interaction_model.maxLength : -1
    readonly property string minValue: interaction_model ? interaction_model.minValue : ""
    readonly property string maxValue: interaction_model ? interaction_model.maxValue : ""
    readonly property int digits: interaction_model ? interaction_model.digits : 0
    property int keyboardType: KeyboardInteractionModel.KeyboardType_Text
    property string value
    property bool shiftActive: false
    property bool capslock: false
    property int activeKeyboard: Keyboard.Keyboards.AlphaLetters
    readonly property int keyWidth: activeKeyboard === Keyboard.Keyboards.AlphaLetters
                                    || activeKeyboard === Keyboard.Keyboards.AlphaSpecialChars ? 44 : 92
    readonly property int keyHeight: 60
    readonly property bool numberType: keyboardType === KeyboardInteractionModel.KeyboardType_Number
                                       || keyboardType === KeyboardInteractionModel.KeyboardType_NumberFormula_Number
    readonly property bool textType: keyboardType === KeyboardInteractionModel.KeyboardType_Text
    // The letter switch key names what its next tap shows: lower case ("abc")
    // from upper case, numbers ("123") from lower case, upper case ("ABC")
    // from the special characters; one label for each state, the first too.
    readonly property string letterSwitchIcon: activeKeyboard === Keyboard.Keyboards.AlphaSpecialChars
                                               ? "qrc:///icons/Keyboard_SwitchToCapitalCharacters"
                                               : shiftActive ? "qrc:///icons/Keyboard_SwitchToNumbers"
                                                             : "qrc:///icons/Keyboard_SwitchToCharacters"
    readonly property alias input: input

    readonly property KeyboardDataModels keys: KeyboardDataModels {}

    modal: true
    dim: true
    focus: true
    padding: 0
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    visible: true

    // A value set while the keyboard is open (a hand-reader scan) shows in
    // the field.
    Connections {
        target: keyboard.interaction_model
        function onValueChanged() {
            if (!keyboard.interaction_model.passwordMode && input.text !== keyboard.interaction_model.value)
                input.text = keyboard.interaction_model.value
        }
    }

    Component.onCompleted: {
        if (!interaction_model)
            return
        keyboardType = interaction_model.keyboardType
        if (keyboardType === KeyboardInteractionModel.KeyboardType_NumberFormula_Number && !context.validNumber()) {
            keyboardType = KeyboardInteractionModel.KeyboardType_NumberFormula_Formula
            interaction_model.keyboardType = keyboardType
        }
        activeKeyboard = keyboardType === KeyboardInteractionModel.KeyboardType_Number
                         ? (digits === 0 ? Keyboard.Keyboards.IntNumeric : Keyboard.Keyboards.Numeric)
                         : keyboardType === KeyboardInteractionModel.KeyboardType_NumberFormula_Formula
                           || keyboardType === KeyboardInteractionModel.KeyboardType_NumberFormula_Number
                           ? Keyboard.Keyboards.Numeric : Keyboard.Keyboards.AlphaLetters
        value = interaction_model.passwordMode ? ""
              : multiLine ? interaction_model.value.replace(/\n/g, "¶") : interaction_model.value
        input.text = value
        input.selectAll()
        input.forceActiveFocus()
    }

    // The text a key would leave, typed at the cursor or over the selection.
    function textWith(key) {
        const from = input.selectedText.length > 0 ? input.selectionStart : input.cursorPosition
        const to = input.selectedText.length > 0 ? input.selectionEnd : input.cursorPosition
        return input.text.substring(0, from) + key + input.text.substring(to)
    }
    // A number keyboard offers only the keys that keep the value on its step.
    function keepsStep(key) {
        return !numberType || !context || typeof context.onStep !== "function" || context.onStep(textWith(key))
    }

    function readsAsZero(text) {
        const number = Number(text)
        return text !== "" && !isNaN(number) && number === 0
    }

    // A limit as a number; none (NaN) where its text sets none.
    function limit(text) {
        return text.trim() === "" ? NaN : Number(text)
    }
    // Whether the limits leave room for a value below (or above) zero;
    // signed limits may come in either order.
    function signAllowed(negative) {
        const low = limit(minValue)
        const high = limit(maxValue)
        const both = !isNaN(low) && !isNaN(high)
        const bound = negative ? (both ? Math.min(low, high) : low) : (both ? Math.max(low, high) : high)
        return isNaN(bound) || (negative ? bound < 0 : bound > 0)
    }

    // Whether a number keyboard's rules let a key be typed at the cursor or
    // over the selection: a digit or "." where the decimals and the step
    // allow it, "±" where the value may take the other sign (never on zero,
    // which it leaves as it is). A key they refuse is shown greyed.
    function takes(key) {
        if (!numberType || key === "∞")
            return true
        const selected = input.selectedText.length > 0
        const from = selected ? input.selectionStart : input.cursorPosition
        let text = selected ? input.text.substring(0, from) + input.text.substring(input.selectionEnd) : input.text
        if (key === "±") {
            if (readsAsZero(text))
                return false
            return signAllowed(!text.startsWith("-"))
        }
        let cursor = from
        if (infiniteEnabled && text.startsWith("∞")) {
            text = ""
            cursor = 0
        }
        if (digits > 0) {
            const dot = text.indexOf(".")
            if (key === ".") {
                if (dot >= 0 || text.length - cursor > digits)
                    return false
            } else if (dot >= 0 && cursor > dot && text.length - dot - 1 >= digits) {
                return false
            }
        }
        if (articleNumber && text.length >= 6)
            return false
        return keepsStep(key)
    }

    // Inserts a key at the cursor under the rules of the keyboard type; a
    // refused key changes nothing.
    function insert(key) {
        if (!takes(key))
            return
        if (input.selectedText.length > 0)
            input.remove(input.selectionStart, input.selectionEnd)
        let text = input.text
        if (numberType) {
            if (key === "±") {
                input.text = text.startsWith("-") ? text.substring(1) : "-" + text
                return
            }
            if (key === "∞") {
                input.text = "∞"
                return
            }
            if (infiniteEnabled && text.startsWith("∞"))
                input.text = ""
        } else if (textType) {
            // A maximum length of -1 sets no limit.
            if (maxLength !== -1 && text.length >= maxLength)
                return
        }
        input.insert(input.cursorPosition, key)
    }
    function removeKey() {
        if (input.selectedText.length > 0)
            input.remove(input.selectionStart, input.selectionEnd)
        else if (input.cursorPosition > 0)
            input.remove(input.cursorPosition - 1, input.cursorPosition)
    }
    function accept(button) {
        let text = input.text
        if (multiLine)
            text = text.replace(/¶/g, "\n")
        if (infiniteEnabled && text === "∞")
            text = "-1"
        interaction_model.value = text
        interaction_model.pressedSampleButton = button
        if (articleNumber || context.validate())
            context.signal(KeyboardInteractionModel.KeyboardResult_Ok)
    }
    function cancel() {
        const confirming = typeof context.cancelShowPop === "function" && context.cancelShowPop(cancelShowPop)
        if (!confirming)
            context.signal(KeyboardInteractionModel.KeyboardResult_Cancel)
    }
    function switchLetters() {
        if (activeKeyboard === Keyboard.Keyboards.AlphaSpecialChars) {
            activeKeyboard = Keyboard.Keyboards.AlphaLetters
        } else if (!shiftActive) {
            shiftActive = true
        } else {
            shiftActive = false
            capslock = false
            activeKeyboard = Keyboard.Keyboards.Numeric
        }
    }
    function switchFromNumbers() {
        activeKeyboard = showChemkeyboard ? Keyboard.Keyboards.AlphaSpecialChars : Keyboard.Keyboards.AlphaLetters
    }

    background: Rectangle { color: keyboard.keyboardStyle.backgroundColor }

    // Its keys change with the layout (abc, 123, x², ABC) while the keyboard
    // stays: to the touch guard it is one control, so a quick tap after a
    // switch types.
    contentItem: Column {
        TouchGuard.oneControl: true
        spacing: 4
        Item {
            width: keyboard.width
            height: 78
            TextField {
                id: input
                objectName: "keyboardInput"
                anchors.fill: parent
                leftPadding: 20
                verticalAlignment: TextInput.AlignBottom
                font.bold: true
                font.pixelSize: keyboard.keyboardStyle.inputFieldFontPixelSize
                color: keyboard.keyboardStyle.inputFieldFontColor
                selectionColor: keyboard.keyboardStyle.backgroundColor
                selectByMouse: true
                echoMode: keyboard.interaction_model && keyboard.interaction_model.passwordMode ? TextInput.Password
                                                                                                 : TextInput.Normal
                passwordCharacter: "*"
                background: Image { source: Images.keyboard_EditArea }
                onTextChanged: if (text.endsWith("|")) text = text.substring(0, text.length - 1)
                Keys.onReturnPressed: keyboard.multiLine ? keyboard.insert("¶") : keyboard.accept(0)
                Keys.onEnterPressed: keyboard.multiLine ? keyboard.insert("¶") : keyboard.accept(0)
                Keys.onEscapePressed: if (keyboard.cancelAllowed) keyboard.context.signal(KeyboardInteractionModel.KeyboardResult_Cancel)
            }
            Rectangle {
                x: 20
                y: 10
                width: parent.width - 40 - 2 * 76
                height: keyboard.keyboardStyle.titleBarHeight
                color: keyboard.keyboardStyle.titleBarBackgroundColor
                Text {
                    objectName: "keyboardTitle"
                    textFormat: Text.PlainText
                    anchors.fill: parent
                    text: keyboard.interaction_model ? keyboard.interaction_model.title : ""
                    color: keyboard.keyboardStyle.titleBarFontColor
                    font.pixelSize: keyboard.keyboardStyle.titleBarFontPixelSize
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                }
            }
            PictureButton {
                objectName: "keyboardCancel"
                visible: keyboard.cancelAllowed
                x: Layouts.keyboardCancelButton_x
                y: Layouts.keyboardCancelButton_y
                width: Layouts.keyboardCancelButton_width
                height: Layouts.keyboardCancelButton_height
                backgroundImage_re: Images.keyboard_Cancel_Normal
                backgroundImage_pr: Images.keyboard_Cancel_Pressed
                backgroundImage_dc: Images.keyboard_Cancel_Disabled
                onClick: keyboard.cancel()
            }
            PictureButton {
                objectName: "keyboardConfirm"
                x: Layouts.keyboardConfirmButton_x
                y: Layouts.keyboardConfirmButton_y
                width: Layouts.keyboardConfirmButton_width
                height: Layouts.keyboardConfirmButton_height
                backgroundImage_re: Images.keyboard_Confirm_Normal
                backgroundImage_pr: Images.keyboard_Confirm_Pressed
                backgroundImage_dc: Images.keyboard_Confirm_Disabled
                onClick: keyboard.accept(0)
            }
        }
        Item {
            x: 2
            width: keyboard.width - 4
            height: 194 - 2
            // Letters
            Column {
                objectName: "letterKeys"
                visible: keyboard.activeKeyboard === Keyboard.Keyboards.AlphaLetters
                         || keyboard.activeKeyboard === Keyboard.Keyboards.AlphaSpecialChars
                spacing: 4
                Repeater {
                    model: [keyboard.keys.alphaRow1, keyboard.keys.alphaRow2, keyboard.keys.alphaRow3]
                    Row {
                        readonly property int rowIndex: index
                        spacing: 4
                        leftPadding: rowIndex === 1 ? keyboard.keyWidth / 2 : 0
                        KeyboardKey {
                            objectName: "letterSwitch"
                            visible: rowIndex === 2
                            width: 68
                            height: keyboard.keyHeight
                            icon: "qrc:///icons/Key_Dark_OneAndAHalf"
                            contentIcon: keyboard.letterSwitchIcon
                            onKeyPressed: keyboard.switchLetters()
                        }
                        Repeater {
                            model: modelData
                            KeyboardKey {
                                readonly property string letter: keyboard.activeKeyboard === Keyboard.Keyboards.AlphaSpecialChars
                                                                 ? alphaSpecialCharsKey
                                                                 : (keyboard.shiftActive || keyboard.capslock
                                                                    ? alphaLettersKey.toLowerCase() : alphaLettersKey)
                                objectName: "key_" + letter
                                width: keyboard.keyWidth
                                height: keyboard.keyHeight
                                key: letter
                                icon: "qrc:///icons/Key_Bright_Single"
                                enabled: !(keyboard.context && keyboard.context.keyDisabled(letter))
                                onKeyPressed: keyboard.insert(selectedKey)
                            }
                        }
                        KeyboardKey {
                            visible: rowIndex === 2
                            width: 68
                            height: keyboard.keyHeight
                            contentIcon: "qrc:///icons/keyboard_backspace_re"
                            icon: "qrc:///icons/Key_Dark_OneAndAHalf"
                            onKeyPressed: keyboard.removeKey()
                        }
                    }
                }
            }
            // Numbers
            Row {
                objectName: "numberKeys"
                visible: keyboard.activeKeyboard === Keyboard.Keyboards.Numeric
                         || keyboard.activeKeyboard === Keyboard.Keyboards.IntNumeric
                spacing: 4
                // The small keys, then the sign or switch key two columns wide below them.
                Column {
                    spacing: 4
                    Grid {
                        columns: 2
                        spacing: 4
                        KeyboardKey {
                            visible: keyboard.textType
                            width: 44
                            height: keyboard.keyHeight
                            key: ""
                            contentIcon: "qrc:///icons/keyboard_space_re"
                            icon: "qrc:///icons/Key_Bright_Single"
                            onKeyPressed: keyboard.insert(" ")
                        }
                        Repeater {
                            model: keyboard.keys.numericBracketArea
                            KeyboardKey {
                                width: 44
                                height: keyboard.keyHeight
                                key: keyboard.textType ? modelData : ""
                                icon: keyboard.textType ? "qrc:///icons/Key_Bright_Single" : ""
                                enabled: !(keyboard.context && keyboard.context.keyDisabled(modelData))
                                onKeyPressed: keyboard.insert(selectedKey)
                            }
                        }
                    }
                    KeyboardKey {
                        objectName: "signKey"
                        visible: keyboard.keyboardType === KeyboardInteractionModel.KeyboardType_Number
                        width: 92
                        height: keyboard.keyHeight
                        key: keyboard.showNP || keyboard.digits !== 0 ? "±" : ""
                        icon: key !== "" ? "qrc:///icons/Key_Dark_Double" : ""
                        enabled: key === "" || keyboard.takes(key)
                        onKeyPressed: keyboard.insert("±")
                    }
                    // Text and formula keyboards switch back to the letters.
                    KeyboardKey {
                        objectName: "numberSwitch"
                        visible: keyboard.keyboardType !== KeyboardInteractionModel.KeyboardType_Number
                        width: 92
                        height: keyboard.keyHeight
                        icon: "qrc:///icons/Key_Dark_Double"
                        contentIcon: keyboard.showChemkeyboard ? "qrc:///icons/Keyboard_SwitchToChem"
                                                               : "qrc:///icons/Keyboard_SwitchToCapitalCharacters"
                        onKeyPressed: keyboard.switchFromNumbers()
                    }
                }
                Grid {
                    columns: 3
                    spacing: 4
                    Repeater {
                        model: keyboard.keys.numericNumbersArea
                        KeyboardKey {
                            objectName: "key_" + modelData
                            width: 92
                            height: keyboard.keyHeight
                            key: modelData
                            icon: "qrc:///icons/Key_Bright_Double"
                            enabled: !(keyboard.context && keyboard.context.keyDisabled(modelData))
                                     && keyboard.takes(modelData)
                            onKeyPressed: keyboard.insert(selectedKey)
                        }
                    }
                }
                Column {
                    spacing: 4
                    KeyboardKey {
                        objectName: "key_0"
                        width: keyboard.keyWidth
                        height: keyboard.keyHeight
                        key: "0"
                        icon: "qrc:///icons/Key_Bright_Double"
                        enabled: keyboard.takes(key)
                        onKeyPressed: keyboard.insert(selectedKey)
                    }
                    KeyboardKey {
                        objectName: "key_dot"
                        width: keyboard.keyWidth
                        height: keyboard.keyHeight
                        key: keyboard.textType || keyboard.digits !== 0 ? "." : ""
                        icon: key !== "" ? "qrc:///icons/Key_Bright_Double" : ""
                        enabled: key === "" || keyboard.takes(key)
                        onKeyPressed: keyboard.insert(selectedKey)
                    }
                    KeyboardKey {
                        objectName: "key_backspace"
                        width: 92
                        height: keyboard.keyHeight
                        icon: "qrc:///icons/Key_Bright_Double"
                        contentIcon: "qrc:///icons/keyboard_backspace_re"
                        onKeyPressed: keyboard.removeKey()
                    }
                }
            }
        }
    }
}
