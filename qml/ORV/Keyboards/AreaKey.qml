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
    onKeyPressed: action ? action() : keyArea.target.insert(key)
}
