import QtQuick 2.12
import "../Style"
import "../Controls"

// The check of a firmware bundle: a state icon that turns while the check
// runs, a progress bar and the state text; after a failure an OK button.
// No title: the state text says what happens. The keys do nothing here.
PopupFrame {
    id: page
    objectName: "fwVerificationPopup"
    keysAnswer: false
    titleHeight: 0

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -Popups.genericPopupStyle.footerHeight / 2
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        spacing: 10

        Image {
            id: stateIcon
            objectName: "verificationStateIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 40
            sourceSize.width: 64
            sourceSize.height: 64
            source: page.interactionModel ? page.interactionModel.updateTabIcon : ""
            readonly property bool turning: page.interactionModel ? !page.interactionModel.isVerificationCompleted
                                                                  : false
            RotationAnimation on rotation {
                running: stateIcon.turning
                from: 0
                to: 360
                duration: 1000
                loops: Animation.Infinite
            }
            onTurningChanged: if (!turning) rotation = 0
        }
        Rectangle {
            objectName: "verificationProgressBar"
            width: parent.width
            height: 20
            radius: 3
            color: "white"
            border.color: "#ACB6E0"
            readonly property real progress: page.interactionModel
                                             ? Math.max(0, Math.min(1, page.interactionModel.verificationProgress)) : 0
            Rectangle {
                objectName: "verificationProgressFill"
                x: 1
                y: 1
                height: parent.height - 2
                width: (parent.width - 2) * parent.progress
                radius: 3
                color: "#CED7FE"
            }
        }
        Text {
            objectName: "verificationStateText"
            textFormat: Text.PlainText
            width: parent.width
            text: page.interactionModel ? page.interactionModel.updateTabText : ""
            color: Colors.blueMediumPositive
            font.pixelSize: Fonts.standardSize
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 3
        }
    }
    PopUpTextButton {
        objectName: "verificationOkButton"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Popups.actionButtonWidths[0]
        height: Popups.genericPopupStyle.footerHeight
        visible: page.interactionModel ? page.interactionModel.isOKButtonVisible : false
        text: _uvtr.getPopupOkButtonText()
        onClicked: page.answer(10)
    }

    Component.onCompleted: if (interactionModel) interactionModel.start()
    Component.onDestruction: if (interactionModel) interactionModel.stop()
}
