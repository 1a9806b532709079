import QtQuick 2.12

// A key of a key area, sized and styled by the area: it inserts its
// character into the area's target unless it has an action of its own.
KeyboardKey {
    property var keyArea
    property var action: null
    width: keyArea.keyWidth
    height: keyArea.keyHeight
    context: keyArea.context
    keyboardStyle: keyArea.keyboardStyle
    // A key that types is greyed where its target would refuse it.
    readonly property bool typable: action !== null || typeof keyArea.target.takes !== "function"
                                    || keyArea.target.takes(key)
    enabled: !empty && allowed(key) && typable
    onKeyPressed: action ? action() : keyArea.target.insert(key)
}
