import QtQuick 2.12

// The key areas without popup, title and action bar, for a page of its own:
// it starts on the letters and hands every key to its context.
Item {
    id: small
    property var context: null
    property KeyboardStyle keyboardStyle: KeyboardStyle {}
    property bool numbers: false
    readonly property real keyWidth: Math.round(width / 11.3)

    // The key area's target: everything goes to the context.
    function call(name, argument) {
        if (context && typeof context[name] === "function")
            argument === undefined ? context[name]() : context[name](argument)
    }
    function insert(key) { call("keyPressed", key) }
    function remove() { call("remove") }
    function clear() { call("clear") }
    function moveLeft() { call("moveLeft") }
    function moveRight() { call("moveRight") }
    function nextLine() { call("nextLine") }
    function openSelection(position) {}

    KeyboardAlpha {
        anchors.fill: parent
        visible: !small.numbers
        target: small
        context: small.context
        keyboardStyle: small.keyboardStyle
        keyWidth: small.keyWidth * 0.82
        keyHeight: (small.height - 12) / 4
    }
}
