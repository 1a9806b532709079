import QtQuick 2.12
import ORV.Controls 1.0
import "../Style"

// A setup screen of large buttons: the framed page with its title at the
// bottom left, beside the function button. The buttons are the page's own.
BasePage {
    id: page
    width: Layouts.viewWidth
    height: Layouts.viewHeight
    background: Rectangle { color: Colors.backgroundColor }

    PageFrame {
        frameX: -7
        frameY: -3
        source: Images.homeBackground_WithTitle
    }
    Text {
        objectName: "pageTitle"
        textFormat: Text.PlainText
        x: Layouts.pagetilex
        y: Layouts.pagetiley
        width: Layouts.pagetileWidth
        height: Layouts.pagetileHeight
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: page.title
        color: Colors.pageTitleTextColor
        font.pixelSize: Fonts.pageTitleFontPixelSize
    }
}
