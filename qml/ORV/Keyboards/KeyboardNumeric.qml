import QtQuick 2.12
import ORV.Core 1.0

// The numeric area: the selection-list buttons, brackets, numbers,
// operators and the editing keys, each group shown for the keyboard types it
// serves; number types centre their numbers and editing keys.
Item {
    id: area
    property var target
    property var context: null
    property var model: null
    property KeyboardStyle keyboardStyle: KeyboardStyle {}
    property int keyboardType: KeyboardInteractionModel.KeyboardType_Number
    property int digits: 2
    property bool negativeAllowed: false
    property bool infiniteEnabled: false
    property real keyWidth: 40
    property real keyHeight: 40
    readonly property KeyboardDataModels keys: KeyboardDataModels {}
    readonly property real gap: 4
    readonly property bool numberType: keyboardType === KeyboardInteractionModel.KeyboardType_Number
                                       || keyboardType === KeyboardInteractionModel.KeyboardType_NumberFormula_Number
    readonly property bool formulaType: keyboardType === KeyboardInteractionModel.KeyboardType_Formula
                                        || keyboardType === KeyboardInteractionModel.KeyboardType_NumberFormula_Formula

    Row {
        anchors.horizontalCenter: area.numberType ? parent.horizontalCenter : undefined
        // The five groups of the text and formula types fit the width with
        // less room between them.
        spacing: (area.numberType ? 3 : 2) * area.gap
        // Selection lists: used by the formula types, their room kept for text.
        Grid {
            visible: !area.numberType
            columns: 2
            spacing: area.gap
            Repeater {
                model: 8
                AreaKey {
                    readonly property string buttonLabel: area.model ? area.model.getSelectionListButtonLabel(index) : ""
                    objectName: "selectionList" + index
                    keyArea: area
                    width: area.keyWidth * 1.5
                    height: area.keyHeight * 0.75
                    asksContext: false
                    key: buttonLabel
                    opacity: area.formulaType && buttonLabel !== "" ? 1 : 0
                    enabled: opacity > 0
                    action: function () { area.target.openSelection(index) }
                }
            }
        }
        Grid {
            visible: !area.numberType
            columns: 2
            spacing: area.gap
            Repeater {
                model: area.keys.brackets
                AreaKey { keyArea: area; key: modelData }
            }
            AreaKey { objectName: "key_space"; keyArea: area; key: " "; label: "␣"; width: 2 * area.keyWidth + area.gap }
        }
        Grid {
            columns: 3
            spacing: area.gap
            Repeater {
                model: area.keys.numbers
                AreaKey {
                    objectName: "key_" + modelData
                    keyArea: area
                    key: modelData
                    extended: area.numberType ? "" : area.keys.digitExtensions[modelData]
                }
            }
            AreaKey {
                objectName: "key_dot"
                keyArea: area
                key: "."
                opacity: area.numberType && area.digits === 0 ? 0 : 1
                enabled: opacity > 0 && typable
            }
            AreaKey {
                objectName: "key_sign"
                keyArea: area
                key: "±"
                asksContext: false
                visible: area.numberType && area.negativeAllowed
            }
            AreaKey { objectName: "key_infinite"; keyArea: area; key: "∞"; asksContext: false; visible: area.infiniteEnabled }
        }
        Grid {
            visible: !area.numberType
            columns: 2
            spacing: area.gap
            Repeater {
                model: area.keys.operators
                AreaKey { keyArea: area; key: modelData[0]; extended: modelData[1] }
            }
        }
        Grid {
            columns: 1
            spacing: area.gap
            AreaKey {
                objectName: "backspaceKey"
                keyArea: area
                key: "⌫"
                asksContext: false
                action: function () { area.target.remove() }
                Timer { interval: 100; repeat: true; running: parent.pressed; onTriggered: area.target.remove() }
            }
            AreaKey { keyArea: area; key: "C"; asksContext: false; action: function () { area.target.clear() } }
            AreaKey { keyArea: area; key: "◀"; asksContext: false; action: function () { area.target.moveLeft() } }
            AreaKey { keyArea: area; key: "▶"; asksContext: false; action: function () { area.target.moveRight() } }
        }
    }
}
