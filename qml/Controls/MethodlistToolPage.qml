import QtQuick 2.12
import ORV.Controls 1.0
import "../Style"

// A tool page with an optional title.
BasePage {
    id: page
    property string pagetile
    property bool showtitle: false
    signal goHome()
    anchors.fill: parent
    background: Rectangle { color: Colors.backgroundColor }
    PageFrame {
        frameX: -7
        frameY: -3
        source: page.showtitle ? Images.homeBackground_WithTitle : Images.homeResults_SingleDet_Grid
    }
    Text {
        textFormat: Text.PlainText
        visible: page.showtitle
        x: Layouts.pagetilex
        y: Layouts.pagetiley
        width: Layouts.pagetileWidth
        height: Layouts.pagetileHeight
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: page.pagetile
        color: Colors.pageTitleTextColor
        font.pixelSize: Fonts.pageTitleFontPixelSize
    }
}
