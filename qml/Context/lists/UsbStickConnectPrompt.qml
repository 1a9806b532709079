import QtQuick 2.12
import "../Controls"
import "../Style"

// Asks for a USB stick while an import or export waits for one; the stick's
// arrival or the back button takes the page away.
TabPageBackground {
    id: page
    objectName: "usbStickConnectPrompt"
    property var context
    pagetitle: _uvtr.getUSBConnectPageTitleStr()

    Rectangle {
        objectName: "promptTab"
        x: 5
        y: 4
        width: 200
        height: 30
        radius: 4
        gradient: Colors.gradientTabButtonBackground_ck
        border.color: Colors.tabbarLineColor
        Text {
            textFormat: Text.PlainText
            anchors.fill: parent
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // A long tab name shrinks to the tab before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            elide: Text.ElideRight
            font.pixelSize: Fonts.labelRegularSize
            color: Colors.tabButtonTextColor
            text: _uvtr.getPromptConnectUsbStickTabBarText()
        }
    }
    Image {
        id: instruction
        objectName: "insertUsbPicture"
        property bool rear: false
        x: 110
        y: 40
        width: 150
        height: 150
        source: rear ? Images.instruction_viewer_insert_usb_rear_port : Images.instruction_viewer_insert_usb
        Timer {
            interval: 1500
            running: true
            repeat: true
            onTriggered: instruction.rear = !instruction.rear
        }
    }
    Rectangle {
        x: 10
        y: 191
        width: 370
        height: 1
        color: Colors.tabbarLineColor
    }
    Text {
        objectName: "promptText"
        textFormat: Text.PlainText
        x: 10
        y: 193
        width: 370
        // Two lines for the longer languages.
        height: 44
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.pixelSize: Fonts.labelRegularSize
        font.bold: true
        color: "#00B050"
        text: _uvtr.getPromptConnectUsbStickText()
    }
    FunctionButton {
        objectName: "backButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ybottom
        backgroundImage_re: Images.functionButton_Back_Normal
        backgroundImage_pr: Images.functionButton_Back_Pressed
        onClicked: if (page.context) page.context.goBackButtonEvent()
    }
}
