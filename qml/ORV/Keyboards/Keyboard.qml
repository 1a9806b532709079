import QtQuick 2.12
import QtQuick.Controls 2.12
import ORV.Core 1.0
import ORV.Controls 1.0
import "KeyboardLogic.js" as Logic

// The kit's keyboard page over a keyboard context: the title bar, the input
// field (or its preview), an info line with the limits, the key area and an
// action bar of five places. A wrapper sets its width and height.
Popup {
    id: keyboard
    objectName: "kitKeyboard"
    property var context: null
    readonly property var interaction_model: context ? context.interactionModel : null
    property KeyboardStyle keyboardStyle: KeyboardStyle {}

    readonly property var m: interaction_model
    property int keyboardType: m ? m.keyboardType : KeyboardInteractionModel.KeyboardType_Text
    readonly property bool numberType: keyboardType === KeyboardInteractionModel.KeyboardType_Number
                                       || keyboardType === KeyboardInteractionModel.KeyboardType_NumberFormula_Number
    readonly property bool numberFormula: m ? (m.keyboardType === KeyboardInteractionModel.KeyboardType_NumberFormula_Number
                                               || m.keyboardType === KeyboardInteractionModel.KeyboardType_NumberFormula_Formula)
                                            : false
    readonly property bool multiLine: m ? m.multiLine : false
    readonly property bool infiniteEnabled: m ? m.infiniteEnabled : false
    readonly property int digits: m ? m.digits : 0
    readonly property int samples: m ? m.enabledSampleButtons : 0
    // 0 letters, 1 special characters, 2 numbers.
    property int area: 0
    property bool preview: false
    readonly property alias input: input
    readonly property real areaWidth: width - keyboardStyle.frameLeftWidth - keyboardStyle.frameRightWidth
    readonly property real keyWidth: Math.round(areaWidth / 11.3)

    modal: true
    dim: true
    focus: true
    padding: 0
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    visible: true
    z: m ? m.z : 0
    Overlay.modal: Rectangle { color: keyboard.keyboardStyle.overlayColor }
    background: Rectangle { color: keyboard.keyboardStyle.backgroundColor }

    function showArea(type) {
        area = type === KeyboardInteractionModel.KeyboardType_Text || type === KeyboardInteractionModel.KeyboardType_Formula ? 0 : 2
    }
    function switchType(type) {
        keyboardType = type
        m.keyboardType = type
        alpha.shiftState = 0
        showArea(type)
    }
    Component.onCompleted: {
        if (!m)
            return
        if (m.keyboardType === KeyboardInteractionModel.KeyboardType_NumberFormula_Number && !context.validNumber())
            switchType(KeyboardInteractionModel.KeyboardType_NumberFormula_Formula)
        showArea(keyboardType)
        input.text = m.passwordMode ? "" : multiLine ? m.value.replace(/\n/g, "¶") : m.value
        input.selectAll()
        input.forceActiveFocus()
        if (context)
            context.signalShow()
    }

    // Whether a number field's rules let the key be typed at the cursor or
    // over the selection; a key they refuse is shown greyed.
    function takes(key) {
        if (!numberType || key === "±" || key === "∞")
            return true
        const selected = input.selectedText.length > 0
        const from = selected ? input.selectionStart : input.cursorPosition
        const text = selected ? input.text.substring(0, from) + input.text.substring(input.selectionEnd) : input.text
        return Logic.insertNumberKey(text, from, key, digits, infiniteEnabled) !== null
    }

    // The key area's target; a refused key changes nothing.
    function insert(key) {
        if (!takes(key))
            return
        if (input.selectedText.length > 0)
            input.remove(input.selectionStart, input.selectionEnd)
        if (numberType) {
            const next = Logic.insertNumberKey(input.text, input.cursorPosition, key, digits, infiniteEnabled)
            if (next === null)
                return
            input.text = next.text
            input.cursorPosition = next.cursor
        } else {
            input.insert(input.cursorPosition, key)
        }
    }
    function remove() {
        if (input.selectedText.length > 0)
            input.remove(input.selectionStart, input.selectionEnd)
        else if (input.cursorPosition > 0)
            input.remove(input.cursorPosition - 1, input.cursorPosition)
    }
    function clear() { input.clear() }
    function moveLeft() {
        if (input.selectedText.length > 0)
            input.cursorPosition = input.selectionStart
        else if (input.cursorPosition > 0)
            --input.cursorPosition
    }
    function moveRight() {
        if (input.selectedText.length > 0)
            input.cursorPosition = input.selectionEnd
        else if (input.cursorPosition < input.length)
            ++input.cursorPosition
    }
    function nextLine() { insert("¶") }
    function openSelection(position) {
        selection.selectionModel = m.getSelectionListModel(position)
        selection.open()
    }
    function accept(button) {
        m.value = Logic.acceptedText(input.text, multiLine, infiniteEnabled)
        m.pressedSampleButton = button
        if (context.validate())
            context.signal(KeyboardInteractionModel.KeyboardResult_Ok)
    }
    function cancel() {
        if (m.cancelAllowed)
            context.signal(KeyboardInteractionModel.KeyboardResult_Cancel)
    }

    // Its keys change with the key area (letters, special characters,
    // numbers) while the keyboard stays: to the touch guard it is one
    // control, so a quick tap after a switch types.
    contentItem: Column {
        id: column
        TouchGuard.oneControl: true
        readonly property real inputHeight: 40
        readonly property real infoHeight: 34
        // Two thirds of the content, or what the other rows leave on a small screen.
        readonly property real keyAreaHeight: Math.min((keyboard.height - keyboard.keyboardStyle.titleBarHeight
                                                        - keyboard.keyboardStyle.actionBarHeight) * 2 / 3,
                                                       keyboard.height - keyboard.keyboardStyle.titleBarHeight
                                                       - keyboard.keyboardStyle.actionBarHeight - inputHeight
                                                       - infoHeight - 4)
        // Title bar
        Rectangle {
            width: keyboard.width
            height: keyboard.keyboardStyle.titleBarHeight
            color: keyboard.keyboardStyle.titleBarBackgroundColor
            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: keyboard.keyboardStyle.titleBarLeftMargin
                spacing: 8
                Repeater {
                    model: keyboard.numberFormula ? [["123", KeyboardInteractionModel.KeyboardType_NumberFormula_Number],
                                                     ["f(x)", KeyboardInteractionModel.KeyboardType_NumberFormula_Formula]] : []
                    KeyboardBarButton {
                        keyboardStyle: keyboard.keyboardStyle
                        objectName: "typeToggle" + index
                        width: 70
                        height: keyboard.keyboardStyle.titleBarHeight - 8
                        text: modelData[0]
                        checked: keyboard.keyboardType === modelData[1]
                        onClicked: keyboard.switchType(modelData[1])
                    }
                }
                Text {
                    objectName: "keyboardTitle"
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: keyboard.m ? keyboard.m.title : ""
                    color: keyboard.keyboardStyle.titleBarFontColor
                    font.pixelSize: keyboard.keyboardStyle.titleBarFontPixelSize
                }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Repeater {
                    // Previous (bits 0x4 and 0x8), next (0x1 and 0x2).
                    model: [["◀", 0xc, KeyboardInteractionModel.KeyboardSampleButton_Previous],
                            ["▶", 0x3, KeyboardInteractionModel.KeyboardSampleButton_Next]]
                    KeyboardBarButton {
                        keyboardStyle: keyboard.keyboardStyle
                        width: 60
                        height: keyboard.keyboardStyle.titleBarHeight - 8
                        text: modelData[0]
                        visible: (keyboard.samples & modelData[1]) !== 0
                        enabled: (keyboard.samples & modelData[1]) === modelData[1]
                        onClicked: keyboard.accept(modelData[2])
                    }
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: keyboard.keyboardStyle.titleBarBottomLineHeight
                color: keyboard.keyboardStyle.titleBarBottomLineColor
            }
        }
        // Input field, or its preview
        Item {
            x: keyboard.keyboardStyle.frameLeftWidth
            width: keyboard.areaWidth
            height: column.inputHeight
            TextField {
                id: input
                objectName: "kitKeyboardInput"
                anchors.fill: parent
                visible: !keyboard.preview
                font.pixelSize: keyboard.keyboardStyle.inputFieldFontPixelSize
                color: keyboard.keyboardStyle.inputFieldFontColor
                echoMode: keyboard.m && keyboard.m.passwordMode ? TextInput.Password : TextInput.Normal
                passwordCharacter: "*"
                selectByMouse: true
                Keys.onReturnPressed: keyboard.multiLine ? keyboard.insert("¶") : keyboard.accept(0)
                Keys.onEnterPressed: keyboard.multiLine ? keyboard.insert("¶") : keyboard.accept(0)
                Keys.onEscapePressed: keyboard.cancel()
            }
            Rectangle {
                anchors.fill: parent
                visible: keyboard.preview
                color: keyboard.keyboardStyle.previewBackgroundColor
                Text {
                    objectName: "kitKeyboardPreview"
                    textFormat: Text.PlainText
                    anchors.fill: parent
                    anchors.margins: 4
                    text: input.text.replace(/¶/g, "\n")
                    wrapMode: Text.WrapAnywhere
                    color: keyboard.keyboardStyle.previewFontColor
                    font.pixelSize: keyboard.keyboardStyle.previewFontPixelSize
                }
            }
        }
        // Info line
        Row {
            x: keyboard.keyboardStyle.frameLeftWidth
            height: column.infoHeight
            spacing: 12
            TabbarHorizontal {
                objectName: "areaTabs"
                visible: !keyboard.numberType
                width: visible ? 180 : 0
                tabModelGeneric: areas
                tabbarStyle.tabbarHeight: column.infoHeight - 4
                onSelectedKeyChanged: keyboard.area = selectedKey === "AlphaLetters" ? 0
                                                    : selectedKey === "AlphaSpecialChars" ? 1 : 2
            }
            Text {
                objectName: "kitKeyboardInfo"
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                color: keyboard.keyboardStyle.textInfoFontColor
                font.pixelSize: keyboard.keyboardStyle.textInfoFontPixelSize * 0.8
                text: {
                    const c = keyboard.context
                    const m = keyboard.m
                    if (!c || !m)
                        return ""
                    if (!keyboard.numberType)
                        return c.minLengthLabel + ": " + m.minLength + "   " + c.maxLengthLabel + ": " + m.maxLength
                               + " (" + input.length + ")"
                    let info = c.minValueLabel + ": " + m.minValue + "   " + c.maxValueLabel + ": " + m.maxValue
                    if (keyboard.keyboardType === KeyboardInteractionModel.KeyboardType_Number && m.digits > 0)
                        info += "   " + c.digitsLabel + ": " + m.digits
                    return info
                }
            }
        }
        // Key area
        Item {
            x: keyboard.keyboardStyle.frameLeftWidth
            width: keyboard.areaWidth
            height: column.keyAreaHeight
            KeyboardAlpha {
                id: alpha
                anchors.fill: parent
                visible: keyboard.area < 2
                special: keyboard.area === 1
                multiLine: keyboard.multiLine
                target: keyboard
                context: keyboard.context
                keyboardStyle: keyboard.keyboardStyle
                // Eleven keys and the backspace's extra width in the first row.
                keyWidth: (keyboard.areaWidth - 11 * 4) / 11.3
                keyHeight: (column.keyAreaHeight - 3 * 4) / 4
            }
            KeyboardNumeric {
                anchors.fill: parent
                visible: keyboard.area === 2
                target: keyboard
                context: keyboard.context
                model: keyboard.m
                keyboardStyle: keyboard.keyboardStyle
                keyboardType: keyboard.keyboardType
                digits: keyboard.digits
                negativeAllowed: keyboard.m ? (Number(keyboard.m.minValue) < 0 || Number(keyboard.m.maxValue) < 0) : false
                infiniteEnabled: keyboard.infiniteEnabled
                keyWidth: keyboard.keyWidth * 0.82
                keyHeight: (column.keyAreaHeight - 3 * 4) / 4
            }
        }
        // Action bar: Cancel, -, Preview, Proposal / sample size / sample ID, OK
        Row {
            readonly property real place: (keyboard.width - 4) / 5
            spacing: 1
            Repeater {
                model: 5
                Item {
                    width: parent.place
                    height: keyboard.keyboardStyle.actionBarHeight
                    KeyboardBarButton {
                        keyboardStyle: keyboard.keyboardStyle
                        objectName: ["kitKeyboardCancel", "", "kitKeyboardPreview", "kitKeyboardExtra", "kitKeyboardOk"][index]
                        anchors.fill: parent
                        readonly property int extraBit: keyboard.m && keyboard.m.proposalListModel ? 0
                                                        : (keyboard.samples & 0x20) ? 0x20 : (keyboard.samples & 0x10) ? 0x10 : -1
                        visible: index === 0 ? (keyboard.m ? keyboard.m.cancelAllowed : false)
                               : index === 1 ? false
                               : index === 2 ? !keyboard.numberType && !(keyboard.m && keyboard.m.passwordMode)
                               : index === 3 ? extraBit >= 0 : true
                        text: {
                            const c = keyboard.context
                            if (!c)
                                return ""
                            return index === 0 ? c.cancelButtonLabel
                                 : index === 2 ? (keyboard.preview ? c.editButtonLabel : c.previewButtonLabel)
                                 : index === 3 ? (extraBit === 0 ? c.proposalButtonLabel
                                                  : extraBit === 0x20 ? c.sampleSizeButtonLabel : c.sampleIdButtonLabel)
                                 : c.okButtonLabel
                        }
                        onClicked: {
                            if (index === 0)
                                keyboard.cancel()
                            else if (index === 2)
                                keyboard.preview = !keyboard.preview
                            else if (index === 3 && extraBit === 0) {
                                selection.selectionModel = keyboard.m.proposalListModel
                                selection.open()
                            } else if (index === 3)
                                keyboard.accept(extraBit === 0x20 ? KeyboardInteractionModel.KeyboardSampleButton_SampleSize
                                                                  : KeyboardInteractionModel.KeyboardSampleButton_SampleID)
                            else
                                keyboard.accept(KeyboardInteractionModel.KeyboardSampleButton_None)
                        }
                    }
                }
            }
        }
    }

    TabButtonModel {
        id: areas
        content: [
            TabButtonEntry { text: "abc"; key: "AlphaLetters" },
            TabButtonEntry { text: "?!@"; key: "AlphaSpecialChars" },
            TabButtonEntry { text: "1+)"; key: "Numeric" }
        ]
    }
    KeyboardValueSelection {
        id: selection
        objectName: "kitValueSelection"
        width: keyboard.width * 0.9
        height: keyboard.height * 0.9
        keyboardStyle: keyboard.keyboardStyle
        cancelText: keyboard.context ? keyboard.context.cancelButtonLabel : "Cancel"
        onValueSelected: keyboard.insert(value)
    }
}
