import QtQuick 2.12
import QtTest 1.2
import ORV.Core 1.0

// The application keyboard page: what a key inserts under each keyboard's
// rules, the layouts, and what accepting hands to the model.
Item {
    id: root
    width: 480
    height: 272

    Component {
        id: modelStub
        QtObject {
            property int keyboardType: KeyboardInteractionModel.KeyboardType_Text
            property string title: "Title"
            property string value: ""
            property int pressedSampleButton: 0
            property int minLength: -1
            property int maxLength: -1
            property string minValue: ""
            property string maxValue: ""
            property int digits: 0
            property bool passwordMode: false
            property bool fullscreen: true
            property bool cancelAllowed: true
            property bool multiLine: false
            property bool infiniteEnabled: false
            property bool cancelShowPop: false
            property bool showNP: false
            property bool showChemkeyboard: true
            property bool specialForInputArticleNumber: false
            property int z: 200
        }
    }
    Component {
        id: contextStub
        QtObject {
            property var interactionModel
            property var answers: []
            property int validations: 0
            function validNumber() { return !isNaN(Number(interactionModel.value)) }
            function validate() { ++validations; return true }
            function keyDisabled(key) { return false }
            function signal(id) { answers = answers.concat([id]) }
            function cancelShowPop(show) { return false }
        }
    }

    property var keyboard: null

    // A keyboard page over a model with these settings.
    function open(settings) {
        if (keyboard)
            keyboard.destroy()
        const model = modelStub.createObject(root, settings)
        const context = contextStub.createObject(root, { "interactionModel": model })
        keyboard = Qt.createComponent("qrc:/Keyboards/BrelantisKeyboard.qml").createObject(root, { "context": context })
        return keyboard
    }

    TestCase {
        name: "BrelantisKeyboard"
        when: windowShown

        function typeAt(position, keys) {
            keyboard.input.cursorPosition = position
            keyboard.input.deselect()
            for (const key of keys)
                keyboard.insert(key)
            return keyboard.input.text
        }

        function test_numberInsertRules_data() {
            const number = KeyboardInteractionModel.KeyboardType_Number
            return [
                { tag: "third decimal refused", type: number, digits: 2, value: "12.34", at: 5, keys: ["5"], text: "12.34" },
                { tag: "digit before the point", type: number, digits: 2, value: "12.34", at: 2, keys: ["5"], text: "125.34" },
                { tag: "second point refused", type: number, digits: 2, value: "1.2", at: 3, keys: ["."], text: "1.2" },
                { tag: "sign on zero", type: number, digits: 1, value: "0.0", at: 0, keys: ["±"], text: "0.0" },
                { tag: "sign on 5", type: number, digits: 1, value: "5", at: 1, keys: ["±"], text: "-5" },
                { tag: "sign on -5", type: number, digits: 1, value: "-5", at: 2, keys: ["±"], text: "5" },
                { tag: "infinite replaced", type: number, infinite: true, value: "∞", at: 1, keys: ["7"], text: "7" },
                { tag: "article number of six", type: number, article: true, value: "123456", at: 6, keys: ["7"], text: "123456" },
                { tag: "text at its maximum", type: KeyboardInteractionModel.KeyboardType_Text, maxLength: 3, value: "abc", at: 3, keys: ["d"], text: "abc" },
                { tag: "text without maximum", type: KeyboardInteractionModel.KeyboardType_Text, maxLength: -1, value: "abc", at: 3, keys: ["d"], text: "abcd" },
                { tag: "formula without limit", type: KeyboardInteractionModel.KeyboardType_Formula, maxLength: 3, value: "abc", at: 3, keys: ["d"], text: "abcd" }
            ]
        }
        function test_numberInsertRules(data) {
            open({ "keyboardType": data.type, "digits": data.digits || 0, "value": data.value,
                   "infiniteEnabled": data.infinite === true, "specialForInputArticleNumber": data.article === true,
                   "maxLength": data.maxLength === undefined ? 20 : data.maxLength })
            compare(typeAt(data.at, data.keys), data.text)
        }

        // A key the rules refuse at the cursor is greyed; one they take is
        // not. The sign key is refused where the value may not take the
        // other sign, and on zero.
        function test_refusedKeysAreGreyed_data() {
            return [
                { tag: "point present", digits: 2, value: "1.2", at: 3, dot: false, five: true },
                { tag: "decimals full", digits: 2, value: "12.34", at: 5, dot: false, five: false },
                { tag: "before the point", digits: 2, value: "12.34", at: 2, dot: false, five: true },
                { tag: "too many after the cursor", digits: 1, value: "123", at: 1, dot: false, five: true },
                { tag: "no point yet", digits: 1, value: "12", at: 2, dot: true, five: true },
                { tag: "all selected", digits: 2, value: "12.34", at: -1, dot: true, five: true },
                { tag: "article number of six", article: true, value: "123456", at: 6, five: false },
                { tag: "sign, no negative wavelength", digits: 1, min: "330.0", max: "1100.0", value: "500.5", at: 5,
                  sign: false },
                { tag: "sign, wavelength selected", digits: 1, min: "330.0", max: "1100.0", value: "500.0", at: -1,
                  sign: false },
                { tag: "sign, empty weight", digits: 3, min: "0.001", max: "9.0", value: "", at: 0, dot: true,
                  sign: false },
                { tag: "sign, negative limit", digits: 2, min: "-5", max: "50", value: "1.25", at: 4, sign: true },
                { tag: "sign, limits in either order", digits: 1, min: "10.0", max: "-10.0", value: "3", at: 1,
                  sign: true },
                { tag: "sign back, no positive value", digits: 1, min: "-100.0", max: "-1.0", value: "-5", at: 2,
                  sign: false },
                { tag: "sign, no limits", digits: 1, value: "5", at: 1, sign: true },
                { tag: "sign on zero", digits: 1, min: "-5", value: "0.0", at: 3, sign: false }
            ]
        }
        function test_refusedKeysAreGreyed(data) {
            open({ "keyboardType": KeyboardInteractionModel.KeyboardType_Number, "digits": data.digits || 0,
                   "value": data.value, "specialForInputArticleNumber": data.article === true,
                   "minValue": data.min || "", "maxValue": data.max || "" })
            tryCompare(keyboard, "opened", true)
            if (data.at >= 0) {
                keyboard.input.cursorPosition = data.at
                keyboard.input.deselect()
            }
            const keys = { "key_dot": data.dot, "key_5": data.five, "signKey": data.sign }
            for (const name in keys)
                if (keys[name] !== undefined)
                    compare(findChild(keyboard.contentItem, name).enabled, keys[name], name)
            // A greyed key types nothing; a key that stays on types.
            const typed = data.sign !== undefined ? "±" : "5"
            const before = keyboard.input.text
            keyboard.insert(typed)
            compare(keyboard.input.text !== before, data.sign !== undefined ? data.sign : data.five)
        }

        // The shown item of that name below the item.
        function shown(item, name) {
            if (item.objectName === name && item.visible)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = shown(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        // A key tapped right after a layout switch is typed: to the touch
        // guard the keyboard is one control, whose keys change with the
        // layout.
        function test_aKeyRightAfterALayoutSwitchTypes_data() {
            return [
                { tag: "abc", switches: 0, switchKey: "letterSwitch", key: "key_a", typed: "a" },
                { tag: "123", switches: 1, switchKey: "letterSwitch", key: "key_1", typed: "1" },
                { tag: "x²", switches: 2, switchKey: "numberSwitch", key: "key_x²", typed: "²" },
                { tag: "ABC", switches: 3, switchKey: "letterSwitch", key: "key_A", typed: "A" }
            ]
        }
        function test_aKeyRightAfterALayoutSwitchTypes(data) {
            open({ "value": "Tes", "maxLength": 20 })
            tryCompare(keyboard, "opened", true)
            for (let i = 0; i < data.switches; ++i)
                i < 2 ? keyboard.switchLetters() : keyboard.switchFromNumbers()
            keyboard.input.cursorPosition = 3
            keyboard.input.deselect()
            waitForRendering(keyboard.contentItem)
            const switchKey = shown(keyboard.contentItem, data.switchKey)
            verify(switchKey !== null)
            // The keyboard has been there a moment, as a person sees it.
            tryVerify(function () { return _touchGuard.takesPressOn(switchKey) }, 5000)
            _touchGuard.tap(switchKey)
            waitForRendering(keyboard.contentItem)
            const key = shown(keyboard.contentItem, data.key)
            verify(key !== null, data.key)
            _touchGuard.tap(key)
            compare(keyboard.input.text, "Tes" + data.typed)
        }

        function test_acceptHandsTheTextOver() {
            open({ "keyboardType": KeyboardInteractionModel.KeyboardType_Number, "infiniteEnabled": true, "value": "3" })
            keyboard.input.text = "∞"
            keyboard.accept(0)
            compare(keyboard.interaction_model.value, "-1")
            compare(keyboard.context.answers, [KeyboardInteractionModel.KeyboardResult_Ok])

            open({ "multiLine": true, "value": "a\nb", "maxLength": 20 })
            compare(keyboard.input.text, "a¶b")
            keyboard.accept(0)
            compare(keyboard.interaction_model.value, "a\nb")

            open({ "keyboardType": KeyboardInteractionModel.KeyboardType_Number, "specialForInputArticleNumber": true,
                   "value": "12" })
            keyboard.accept(0)
            compare(keyboard.context.validations, 0)
            compare(keyboard.context.answers.length, 1)
        }

        function test_layouts() {
            open({ "passwordMode": true, "value": "secret", "maxLength": 20 })
            compare(keyboard.input.text, "")
            typeAt(0, ["x", "y"])
            compare(keyboard.input.displayText, "**")

            open({ "value": "Sample", "maxLength": 20 })
            tryCompare(keyboard, "opened", true)
            compare(keyboard.activeKeyboard, 0)
            keyboard.switchLetters() // lower case
            compare(keyboard.shiftActive, true)
            keyboard.switchLetters() // numbers
            compare(keyboard.activeKeyboard, 2)
            keyboard.switchFromNumbers() // special characters
            compare(keyboard.activeKeyboard, 1)
            compare(findChild(keyboard.contentItem, "key_x²") !== null, true)

            open({ "keyboardType": KeyboardInteractionModel.KeyboardType_Number, "digits": 0, "value": "42" })
            tryCompare(keyboard, "opened", true)
            compare(keyboard.activeKeyboard, 3)
            compare(findChild(keyboard.contentItem, "key_dot").key, "")
            compare(findChild(keyboard.contentItem, "signKey").key, "")

            // A number-or-formula value that is no number opens as a formula.
            open({ "keyboardType": KeyboardInteractionModel.KeyboardType_NumberFormula_Number, "value": "A1*2" })
            compare(keyboard.keyboardType, KeyboardInteractionModel.KeyboardType_NumberFormula_Formula)
            tryCompare(keyboard, "opened", true)
            compare(keyboard.activeKeyboard, 2)
            // A formula keyboard on the number block switches back to the letters.
            const back = findChild(keyboard.contentItem, "numberSwitch")
            compare(back.visible, true)
            back.keyPressed("")
            compare(keyboard.activeKeyboard, 1)
            keyboard.switchLetters()
            compare(keyboard.activeKeyboard, 0)
            // A number keyboard has its sign key there instead.
            open({ "keyboardType": KeyboardInteractionModel.KeyboardType_Number, "digits": 1, "value": "4" })
            tryCompare(keyboard, "opened", true)
            compare(findChild(keyboard.contentItem, "numberSwitch").visible, false)
        }
    }
}
