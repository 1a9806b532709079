import QtQuick 2.12
import QtTest 1.2
import ORV.Keyboards 1.0
import "qrc:/ORV/Keyboards/KeyboardLogic.js" as Logic

// The kit keyboard's input rules and its keys with extended characters.
Item {
    id: root
    width: 480
    height: 272

    // A context that disables "È".
    QtObject {
        id: context
        function keyDisabled(key) { return key === "È" }
    }
    KeyboardKey {
        id: keyE
        x: 200
        y: 150
        width: 40
        height: 40
        key: "E"
        extended: "ÉÈÊË"
        context: context
        keyboardStyle: KeyboardStyle {}
    }
    SignalSpy { id: pressed; target: keyE; signalName: "keyPressed" }

    TestCase {
        name: "KitKeyboard"
        when: windowShown

        function test_numberKeys_data() {
            return [
                { tag: "digit", text: "12", at: 2, key: "3", digits: 2, out: "123" },
                { tag: "second point refused", text: "1.2", at: 3, key: ".", digits: 2, out: null },
                { tag: "point with too much behind", text: "1234", at: 1, key: ".", digits: 2, out: null },
                { tag: "third decimal refused", text: "1.25", at: 4, key: "7", digits: 2, out: null },
                { tag: "digit before the point", text: "1.25", at: 1, key: "7", digits: 2, out: "17.25" },
                { tag: "sign on 5", text: "5", at: 1, key: "±", digits: 0, out: "-5" },
                { tag: "sign off -5", text: "-5", at: 2, key: "±", digits: 0, out: "5" },
                { tag: "no sign on 0.00", text: "0.00", at: 4, key: "±", digits: 2, out: null },
                { tag: "sign on empty", text: "", at: 0, key: "±", digits: 2, out: "-" },
                { tag: "infinity replaces", text: "12", at: 2, key: "∞", digits: 2, out: "∞" },
                { tag: "a digit clears infinity", text: "∞", at: 1, key: "4", digits: 2, infinite: true, out: "4" },
                { tag: "digits 0: any point", text: "12", at: 2, key: ".", digits: 0, out: "12." }
            ]
        }
        function test_numberKeys(data) {
            const next = Logic.insertNumberKey(data.text, data.at, data.key, data.digits, data.infinite === true)
            if (data.out === null)
                compare(next, null)
            else
                compare(next.text, data.out)
        }

        function test_acceptedText() {
            compare(Logic.acceptedText("a¶b", true, false), "a\nb")
            compare(Logic.acceptedText("∞", false, true), "-1")
            compare(Logic.acceptedText("∞", false, false), "∞")
        }

        function test_heldKeyOffersItsExtendedCharactersButTheDisabled() {
            pressed.clear()
            compare(keyE.extendedKeys, ["É", "Ê", "Ë"])
            mousePress(keyE, 20, 20)
            const row = findChild(keyE, "extendedKeys")
            tryCompare(row, "visible", true, 3000)
            mouseMove(keyE, 20 + 45, 20) // over the second character, to the right
            mouseRelease(keyE, 20 + 45, 20)
            compare(pressed.count, 1)
            compare(pressed.signalArguments[0][0], "Ê")
            compare(row.visible, false)
        }

        function test_shortTapInsertsTheKey() {
            pressed.clear()
            mouseClick(keyE)
            compare(pressed.count, 1)
            compare(pressed.signalArguments[0][0], "E")
        }
    }
}
