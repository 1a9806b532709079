import QtQuick 2.12
import QtQuick.Controls 2.12

// A button with per-state colours, gradients and borders; plain clicks give
// the click feedback, long clicks and toggles do not.
Control {
    id: button
    focusPolicy: Qt.NoFocus

    signal clicked()
    signal longClicked()
    signal longpressOccured()
    signal checkClicked()

    property bool checkable: false
    property bool repeatedLongpressable: false
    property bool longpressable: repeatedLongpressable
    property int longpressDuration: 800
    property int pressAndHoldLongPressInterval: 25

    property Gradient backgroundGradient_re
    property Gradient backgroundGradient_pr
    property Gradient backgroundGradient_di
    property Gradient backgroundGradient_lp
    property Gradient backgroundGradient_ck
    property Gradient backgroundGradient_dc
    property color borderColor_re
    property color borderColor_pr
    property color borderColor_di
    property color borderColor_lp
    property color borderColor_ck
    property color borderColor_dc
    property int borderWidth: 0
    property color textColor_re
    property color textColor_pr
    property color textColor_di
    property color textColor_lp
    property color textColor_ck
    property color textColor_dc

    property bool pressed: false
    property bool longpressed: false
    property bool checked: false

    // The state suffix: first match of lp, pr, ck, re, dc, di.
    readonly property string stateSuffix: enabled ? (longpressed && pressed ? "_lp"
                                                     : pressed ? "_pr" : checked ? "_ck" : "_re")
                                                  : (checked ? "_dc" : "_di")
    readonly property color textColor: button["textColor" + stateSuffix]
    readonly property Gradient backgroundGradient: button["backgroundGradient" + stateSuffix]
    readonly property color borderColor: button["borderColor" + stateSuffix]

    onEnabledChanged: if (!enabled) longpressed = false

    background: Rectangle {
        gradient: button.backgroundGradient
        color: "transparent"
        border.color: button.borderColor
        border.width: button.borderWidth
    }

    MouseArea {
        id: touch
        objectName: "touchArea"
        anchors.fill: parent
        enabled: button.enabled
        pressAndHoldInterval: button.longpressDuration
        onContainsPressChanged: button.pressed = containsPress
        onPressed: if (button.longpressable) button.longpressed = false
        onPressAndHold: {
            if (button.longpressable) {
                button.longpressed = true
                button.longpressOccured()
            }
        }
        onReleased: {
            const inside = mouse.x >= 0 && mouse.y >= 0 && mouse.x < width && mouse.y < height
            button.pressed = false
            if (button.checkable) {
                if (inside) {
                    button.checked = !button.checked
                    button.checkClicked()
                }
            } else if (button.longpressed && inside) {
                button.longpressed = false
                button.longClicked()
            } else if (inside) {
                _contextManager.controlClicked()
                button.clicked()
            }
        }
    }

    Timer {
        interval: button.pressAndHoldLongPressInterval
        repeat: true
        running: button.longpressed && button.repeatedLongpressable && touch.pressed && button.enabled
        onTriggered: button.longpressOccured()
    }
}
