import QtQuick 2.12

// The letter area: four rows of letters (or, in the special layout, special
// characters at the same places), backspace, new line, shift, clear, space
// and the cursor keys. Keys go to `target` (insert, remove, clear, moveLeft,
// moveRight, nextLine).
Item {
    id: area
    property var target
    property var context: null
    property KeyboardStyle keyboardStyle: KeyboardStyle {}
    property bool special: false
    property bool multiLine: false
    // 0 off, 1 shift (one character), 2 caps lock.
    property int shiftState: 0
    property real keyWidth: 40
    property real keyHeight: 40
    readonly property KeyboardDataModels keys: KeyboardDataModels {}
    readonly property real gap: 4

    function cased(text) {
        return shiftState > 0 ? text.toUpperCase() : text.toLowerCase()
    }
    function typed(key) {
        target.insert(key)
        if (shiftState === 1)
            shiftState = 0
    }
    onSpecialChanged: if (special) shiftState = 0

    Column {
        spacing: area.gap
        Repeater {
            model: 3
            Row {
                id: keyRow
                readonly property int rowIndex: index
                spacing: area.gap
                leftPadding: rowIndex === 1 ? area.keyWidth / 2 : 0
                KeyboardKey {
                    objectName: "shiftKey"
                    visible: keyRow.rowIndex === 2
                    width: area.keyWidth
                    height: area.keyHeight
                    keyboardStyle: area.keyboardStyle
                    asksContext: false
                    enabled: !area.special
                    opacity: area.special ? 0 : 1
                    key: "⇧"
                    label: area.shiftState === 2 ? "⇪" : "⇧"
                    color: area.shiftState > 0 ? "#7489E6" : "#FFFFFF"
                    onKeyPressed: area.shiftState = (area.shiftState + 1) % 3
                }
                Repeater {
                    model: area.special ? area.keys.specialRows[keyRow.rowIndex] : area.keys.alphaRows[keyRow.rowIndex]
                    KeyboardKey {
                        objectName: "key_" + (area.special ? modelData : modelData[0])
                        width: area.keyWidth
                        height: area.keyHeight
                        context: area.context
                        keyboardStyle: area.keyboardStyle
                        key: area.special ? modelData : area.cased(modelData[0])
                        extended: area.special ? "" : area.cased(modelData[1])
                        onKeyPressed: area.typed(key)
                    }
                }
                KeyboardKey {
                    objectName: ["backspaceKey", "newLineKey", "clearKey"][keyRow.rowIndex]
                    width: area.keyWidth * 1.3
                    height: area.keyHeight
                    keyboardStyle: area.keyboardStyle
                    asksContext: false
                    key: ["⌫", "↵", "C"][keyRow.rowIndex]
                    visible: keyRow.rowIndex !== 1 || area.multiLine
                    onKeyPressed: {
                        if (keyRow.rowIndex === 0)
                            area.target.remove()
                        else if (keyRow.rowIndex === 1)
                            area.target.nextLine()
                        else
                            area.target.clear()
                    }
                    // Backspace repeats while held.
                    Timer {
                        interval: 100
                        repeat: true
                        running: keyRow.rowIndex === 0 && parent.pressed
                        onTriggered: area.target.remove()
                    }
                }
            }
        }
        Row {
            spacing: area.gap
            leftPadding: 2.5 * (area.keyWidth + area.gap)
            KeyboardKey {
                objectName: "key_space"
                width: 5 * area.keyWidth + 4 * area.gap
                height: area.keyHeight
                context: area.context
                keyboardStyle: area.keyboardStyle
                key: " "
                label: "␣"
                onKeyPressed: area.typed(" ")
            }
            KeyboardKey {
                width: area.keyWidth
                height: area.keyHeight
                keyboardStyle: area.keyboardStyle
                asksContext: false
                key: "◀"
                onKeyPressed: area.target.moveLeft()
            }
            KeyboardKey {
                width: area.keyWidth
                height: area.keyHeight
                keyboardStyle: area.keyboardStyle
                asksContext: false
                key: "▶"
                onKeyPressed: area.target.moveRight()
            }
        }
    }
}
