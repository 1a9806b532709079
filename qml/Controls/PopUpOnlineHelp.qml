import QtQuick 2.12
import QtQuick.Controls 2.12
import "../Style"

// The help text of a parameter.
Popup {
    id: help
    property string title
    property string content
    padding: 0
    x: 0
    y: 0
    width: Layouts.viewWidth
    height: Layouts.viewHeight
    modal: true
    background: Image { source: Images.onlineHelp_Background }

    Text {
        textFormat: Text.PlainText
        x: 16
        y: 11
        width: 448
        height: 32
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: help.title
        font.pixelSize: Fonts.onlineHelpTitleFontPixelSize
        color: Colors.onlineHelpTitleTextColor
    }
    PictureButton {
        objectName: "onlineHelpClose"
        x: 438
        y: 11
        width: 30
        height: 32
        backgroundImage_re: Images.onlineHelp_CloseIcon_Normal
        backgroundImage_pr: Images.onlineHelp_CloseIcon_Pressed
        onPictureBtnRelease: help.close()
    }
    Image {
        y: 43
        anchors.horizontalCenter: parent.horizontalCenter
        source: Images.onlineHelp_Background_NoScrollbar
        ScrollView {
            anchors.fill: parent
            anchors.margins: 8
            clip: true
            TextArea {
                objectName: "onlineHelpText"
                readOnly: true
                wrapMode: Text.Wrap
                text: help.content
                font.pixelSize: Fonts.onlineHelpContentFontPixelSize
                color: Colors.onlineHelpContentTextColor
                background: Item {}
            }
        }
    }
}
