import QtQuick 2.12
import "../Style"

// A text button of the popups: the feedback at the release, `clicked` 200 ms
// later.
Rectangle {
    id: button
    property string text
    property color borderColor
    property Gradient backgroundGradient_re: Colors.gradientActionButtonBackground_re
    property Gradient backgroundGradient_pr: Colors.gradientActionButtonBackground_pr
    property int borderWidth: 0
    property color textColor_re: Colors.blueDarkPositive
    property color textColor_pr: "white"
    property bool isResponse: false
    signal clicked()

    radius: 2
    border.color: borderColor
    border.width: borderWidth
    gradient: touch.containsPress ? backgroundGradient_pr : backgroundGradient_re

    Text {
        objectName: "popupButtonLabel"
        textFormat: Text.PlainText
        anchors.fill: parent
        text: button.text
        font.bold: true
        font.pixelSize: Fonts.standardSize
        // A long label gets smaller before it is cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 13
        leftPadding: 4
        rightPadding: 4
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: touch.containsPress ? button.textColor_pr : button.textColor_re
    }
    Timer {
        id: later
        interval: 200
        onTriggered: button.clicked()
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        onContainsPressChanged: if (containsPress) button.isResponse = true
        onReleased: {
            if (!containsMouse)
                return
            button.isResponse = false
            _contextManager.controlClicked()
            later.start()
        }
    }
}
