import QtQuick 2.12

// One key: a press shows its character enlarged above it; releasing inside
// emits keyPressed. Held 500 ms, a key with extended characters opens a row
// of those not disabled; the finger chooses one, the release inserts it.
Rectangle {
    id: keyItem
    property string key
    property string label: key
    property string extended
    property var context: null
    property KeyboardStyle keyboardStyle
    // Ask the context whether the key is disabled (letters, digits, signs).
    property bool asksContext: true
    readonly property bool empty: key === "" && label === ""
    readonly property bool pressed: touch.pressed
    signal keyPressed(string key)

    function allowed(character) {
        return !(asksContext && context && context.keyDisabled(character === " " ? " " : character))
    }
    readonly property var extendedKeys: {
        const keys = []
        for (const c of extended)
            if (allowed(c))
                keys.push(c)
        return keys
    }

    enabled: !empty && allowed(key)
    opacity: empty ? 0 : 1
    radius: 3
    color: touch.pressed ? "#7489E6" : "#FFFFFF"
    border.color: enabled ? "#ACB6E0" : "#CECECE"

    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: keyItem.label
        font.pixelSize: 20
        color: !keyItem.enabled ? "#B2B2B2" : touch.pressed ? "#FFFFFF" : "#152B8C"
    }

    KeyboardKeyPopup {
        id: bubble
        keyboardStyle: keyItem.keyboardStyle
        visible: touch.pressed && !row.visible && keyItem.label.length === 1
        text: keyItem.label
        x: (keyItem.width - width) / 2
        y: -height - 4
        z: 10
    }
    Row {
        id: row
        objectName: "extendedKeys"
        property int selected: -1
        visible: false
        z: 11
        y: -height - 4
        // Kept inside the key area: shifted left where it would pass its right edge.
        x: {
            const area = keyItem.parent ? keyItem.parent : keyItem
            const wanted = 0
            const right = keyItem.mapToItem(area, wanted + width, 0).x
            return right > area.width ? wanted - (right - area.width) : wanted
        }
        Repeater {
            model: keyItem.extendedKeys
            Rectangle {
                width: 40
                height: 48
                color: index === row.selected ? keyItem.keyboardStyle.extendedKeysSelectedBackgroundColor
                                              : keyItem.keyboardStyle.extendedKeysUnselectedBackgroundColor
                border.color: "#ACB6E0"
                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: modelData
                    font.pixelSize: keyItem.keyboardStyle.extendedKeysPixelSize
                    color: keyItem.keyboardStyle.extendedKeysFontColor
                }
            }
        }
    }

    MouseArea {
        id: touch
        objectName: "keyTouch"
        anchors.fill: parent
        pressAndHoldInterval: 500
        onPressAndHold: {
            if (keyItem.extendedKeys.length > 0) {
                row.selected = 0
                row.visible = true
            }
        }
        onPositionChanged: {
            if (!row.visible)
                return
            const at = mapToItem(row, mouse.x, mouse.y)
            row.selected = Math.max(0, Math.min(keyItem.extendedKeys.length - 1, Math.floor(at.x / 40)))
        }
        onReleased: {
            if (row.visible) {
                row.visible = false
                if (row.selected >= 0)
                    keyItem.keyPressed(keyItem.extendedKeys[row.selected])
                row.selected = -1
            } else if (containsMouse) {
                keyItem.keyPressed(keyItem.key)
            }
        }
        onCanceled: row.visible = false
    }
}
