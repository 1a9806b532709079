import QtQuick 2.12
import ORV.Controls 1.0
import "../Style"

// A page with its background frame, title and back button.
Item {
    id: page
    property string pagetile
    property bool showBackBtn
    property bool showtitle
    property bool showHelpWithPaging: true
    property int image_x_pos
    property int image_y_pos
    property bool backBtnEnabled: true
    property bool specialForTutorialPage: false
    signal backClick()

    width: Layouts.viewWidth
    height: Layouts.viewHeight
    anchors.top: parent ? parent.top : undefined
    anchors.left: parent ? parent.left : undefined

    PageFrame {
        frameX: page.image_x_pos
        frameY: page.image_y_pos
        source: page.showtitle ? (page.showHelpWithPaging ? Images.mainContainer_WithHelp_WithPaging
                                                          : Images.mainContainer_WithHelp)
                               : Images.homeResults_SingleDet_Grid
    }
    FunctionTextButton {
        objectName: "backButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ybottom
        width: Layouts.funcbuttonwidth
        height: Layouts.funcbuttonheight
        funButtonWidth: Layouts.funcbuttonwidth
        funButtonHeight: Layouts.funcbuttonheight
        backgroundImage_re: Images.functionButton_Back_Normal
        backgroundImage_pr: Images.functionButton_Back_Pressed
        visible: page.showBackBtn
        enabled: page.backBtnEnabled
        onClicked: page.backClick()
    }
    CondensingText {
        objectName: "pageTitle"
        textFormat: Text.PlainText
        visible: page.showtitle
        x: Layouts.pagetilex
        y: Layouts.pagetiley
        width: page.showHelpWithPaging ? Layouts.pagetileWidth : Layouts.pagetileWidthLongFormat
        height: Layouts.pagetileHeight
        verticalAlignment: Text.AlignVCenter
        // What the narrow face does not hold shrinks before it is cut (a
        // check standard's wavelength tells it from its siblings).
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        text: page.pagetile
        color: Colors.pageTitleTextColor
        font.pixelSize: page.specialForTutorialPage ? 15 : Fonts.pageTitleFontPixelSize
    }
}
