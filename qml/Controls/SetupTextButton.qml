import QtQuick 2.12
import ORV.Controls 1.0
import "../Style"

// A button of the setup menus: its picture (the pressed one while pressed)
// and its name below.
BaseButton {
    id: button
    // The picture's name in Images without the state suffix.
    property string image
    property string text
    width: Layouts.setupbuttonwidth
    height: Layouts.setupbuttonheight
    Image {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        width: Layouts.setupbuttonImageWidth
        height: Layouts.setupbuttonImageHeight
        source: button.image === "" ? "" : Images[button.image + (button.pressed ? "_pr" : "_re")]
    }
    // The name hangs below the picture's frame, whatever the height of its
    // script's line (Thai marks reach far above and below the letters).
    Text {
        objectName: button.objectName + "Text"
        textFormat: Text.PlainText
        anchors.top: picture.bottom
        anchors.topMargin: 1
        x: -20
        width: parent.width + 40
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        // A long name shrinks to the width before it is cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        color: Colors.appButtonTextColor
        font.pixelSize: Fonts.homeButtonFontPixelSize
        font.family: Fonts.narrowFamily
        text: button.text
    }
}
