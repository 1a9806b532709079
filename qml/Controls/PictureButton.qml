import QtQuick 2.12

// A function button drawn as pictures per state. A release always schedules
// `pictureBtnRelease` after delayTime; with delayActionEnable the click comes
// 300 ms late and the button takes no touches meanwhile, and a button greyed
// meanwhile (nothing left for it to do) does not click.
Item {
    id: button
    property int xpos
    property int ypos
    property string backgroundImage_re
    property string backgroundImage_pr
    property string backgroundImage_di
    property string backgroundImage_lp
    property string backgroundImage_ck
    property string backgroundImage_dc
    property bool pressed: false
    property bool delayActionEnable: false
    property int delayTime: 300

    signal pictureBtnPressed()
    signal click()
    signal pictureBtnRelease()

    Image {
        anchors.centerIn: parent
        source: button.enabled ? (button.pressed ? button.backgroundImage_pr : button.backgroundImage_re)
                               : button.backgroundImage_dc
    }

    Component {
        id: releaseLater
        Timer {
            running: true
            onTriggered: {
                button.pictureBtnRelease()
                destroy()
            }
        }
    }

    Timer {
        id: delayedClick
        objectName: "delayedClick"
        interval: 300
        onTriggered: {
            touch.enabled = Qt.binding(function() { return button.enabled })
            if (button.enabled)
                button.click()
        }
    }

    MouseArea {
        id: touch
        objectName: "touchArea"
        anchors.fill: parent
        enabled: button.enabled
        onPressed: {
            button.pressed = true
            button.pictureBtnPressed()
        }
        onReleased: {
            button.pressed = false
            releaseLater.createObject(button, { "interval": button.delayTime })
        }
        onClicked: {
            button.pressed = false
            if (button.delayActionEnable) {
                touch.enabled = false
                delayedClick.start()
            } else {
                button.click()
            }
        }
    }
}
