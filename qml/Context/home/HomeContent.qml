import QtQuick 2.12
import QtQuick.Controls 2.12
import ORV.Controls 1.0
import "../Controls"
import "../Controls" as AppControls
import "../Popups"
import "../Style"

// The home content of the home page: the application and function buttons
// and the VIS lamp's countdown. Made by the page's loader, in whose context
// `home` (the page) is known.
Rectangle {
    id: homeContent
    objectName: "homeContent"
    anchors.fill: parent
    color: Colors.backgroundColor
    visible: home.contentShown
    onVisibleChanged: if (visible && home.homecxt) home.homecxt.setHomeMainScreenVisible(true)
    // Made while already shown: it never turns visible.
    Component.onCompleted: if (visible && home.homecxt) home.homecxt.setHomeMainScreenVisible(true)

    AppButton {
        objectName: "appPhotometricBtn"
        x: Layouts.appbutton_x1; y: Layouts.appbutton_y1
        image: "homeApp_photometric"
        text: _uvtr.photometricAppText
        latestIndex: home.homecxt ? home.homecxt.photometricLatestIndex : 0
        onClicked: home.homecxt.appPhotometricBtnClicked()
        longpressable: true
        onLongpressOccured: home.homecxt.appPhotometricBtnLongPressed()
    }
    AppButton {
        objectName: "appScanBtn"
        x: Layouts.appbutton_x2; y: Layouts.appbutton_y1
        image: "homeApp_scan"
        text: _uvtr.scanAppText
        latestIndex: home.homecxt ? home.homecxt.scanLatestIndex : 0
        onClicked: home.homecxt.appScanBtnClicked()
        longpressable: true
        onLongpressOccured: home.homecxt.appScanBtnLongPressed()
    }
    AppButton {
        objectName: "appFavoritesBtn"
        x: Layouts.appbutton_x3; y: Layouts.appbutton_y1
        image: "homeApp_favorites"
        text: _uvtr.favoritesAppText
        onClicked: home.homecxt.appFavoritesBtnClicked()
    }
    AppButton {
        objectName: "appQuantificationBtn"
        x: Layouts.appbutton_x1; y: Layouts.appbutton_y2
        image: "homeApp_quantification"
        text: _uvtr.quantificationAppText
        latestIndex: home.homecxt ? home.homecxt.quantificationLatestIndex : 0
        onClicked: home.homecxt.appQuantificationBtnClicked()
        longpressable: true
        onLongpressOccured: home.homecxt.appQuantificationBtnLongPressed()
    }
    AppButton {
        objectName: "appColorBtn"
        x: Layouts.appbutton_x2; y: Layouts.appbutton_y2
        image: "homeApp_color"
        text: _uvtr.colorAppText
        latestIndex: home.homecxt ? home.homecxt.colorLatestIndex : 0
        onClicked: home.homecxt.appColorBtnClicked()
        longpressable: true
        onLongpressOccured: home.homecxt.appColorBtnLongPressed()
    }
    AppButton {
        objectName: "appSpectroBtn"
        x: Layouts.appbutton_x3; y: Layouts.appbutton_y2
        visible: home.homecxt !== null && home.homecxt.innerBarcodeReaderState
        image: "homeApp_tervalin"
        text: _uvtr.setupTervalinText
        onClicked: home.homecxt.appSpectroBtnClicked()
    }

    FunctionButton {
        objectName: "historyBtn"
        x: Layouts.funcbutton_x; y: Layouts.homeFuncbutton_ytop
        backgroundImage_re: Images.homeFn_results_Normal
        backgroundImage_pr: Images.homeFn_results_Pressed
        onClicked: home.homecxt.historyBtnClicked()
    }
    FunctionButton {
        objectName: "settingBtn"
        x: Layouts.funcbutton_x; y: Layouts.homeFuncbutton_ybottom
        backgroundImage_re: Images.homeFn_setup_Normal
        backgroundImage_pr: Images.homeFn_setup_Pressed
        onClicked: home.homecxt.settingBtnClicked()
    }

    // The VIS lamp's warm-up countdown (20 minutes).
    Text {
        id: countdown
        objectName: "visWarmUpCountdown"
        textFormat: Text.PlainText
        visible: home.homecxt !== null && home.homecxt.visWarmUpTimerVisible
        x: Layouts.funcbutton_x; y: 8
        width: Layouts.funcbuttonwidth
        horizontalAlignment: Text.AlignHCenter
        color: Colors.pageTitleTextColor
        font.pixelSize: Fonts.homeButtonFontPixelSize
        font.family: Fonts.tahomaFamily
        text: ("0" + Math.floor(home.countdownRemaining / 60)).slice(-2) + ":"
              + ("0" + home.countdownRemaining % 60).slice(-2)
    }

    // An application button: its picture, the name below, the number of
    // the list's latest method as an overlay. The names read the
    // translator's properties, so they follow the language the first
    // start chooses.
    component AppButton: BaseButton {
        id: app
        property string image
        property string text
        property int latestIndex: 0
        width: Layouts.appbuttonwidth
        height: Layouts.appbuttonheight
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: app.pressed ? Images[app.image + "_pr"] : Images[app.image + "_re"]
        }
        Image {
            objectName: app.objectName + "Overlay"
            visible: app.latestIndex >= 1 && app.latestIndex <= 20
            source: visible ? home.overlayPrefix + app.latestIndex + Constants.iconSufix : ""
            x: app.width - width + 8
            y: 48
            width: 32
            height: 32
        }
        Text {
            objectName: app.objectName + "Label"
            textFormat: Text.PlainText
            anchors.bottom: parent.bottom
            x: -20
            width: parent.width + 40
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            color: Colors.appButtonTextColor
            font.pixelSize: Fonts.homeButtonFontPixelSize
            font.family: Fonts.tahomaFamily
            text: app.text
        }
    }
}
