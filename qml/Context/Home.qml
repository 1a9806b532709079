import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import ORV.Controls 1.0
import "../Controls"
import "../Style"

// The root page: the home content, the initialisation view of the warm-up or
// the first start's language selection, and above them the page stack that
// shows every screen the context manager pushes.
Item {
    id: home
    objectName: "homePage"
    anchors.fill: parent

    readonly property var homecxt: typeof _homecxt !== "undefined" ? _homecxt : null
    readonly property bool contentShown: homecxt !== null && homecxt.isHomeContentVisible
                                         && !homecxt.isSelectLanguageVisible
    readonly property bool languageShown: homecxt !== null && homecxt.isSelectLanguageVisible
    readonly property string overlayPrefix: "qrc:///icons/HomeOverlay"
    // HomeContext.InitializationState
    readonly property int stateNotInProgress: 0
    readonly property int stateOngoing: 1
    readonly property int stateFinished: 2
    readonly property int stateFailed: 3
    readonly property int stateLow: 4

    Component.onCompleted: if (homecxt) homecxt.isFirstStartUp()

    // Home content ---------------------------------------------------------
    Rectangle {
        id: homeContent
        objectName: "homeContent"
        anchors.fill: parent
        color: Colors.backgroundColor
        visible: home.contentShown
        onVisibleChanged: if (visible && home.homecxt) home.homecxt.setHomeMainScreenVisible(true)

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
            property int remaining: 1200
            visible: home.homecxt !== null && home.homecxt.visWarmUpTimerVisible
            x: Layouts.funcbutton_x; y: 8
            width: Layouts.funcbuttonwidth
            horizontalAlignment: Text.AlignHCenter
            color: Colors.pageTitleTextColor
            font.pixelSize: Fonts.homeButtonFontPixelSize
            font.family: Fonts.tahomaFamily
            text: ("0" + Math.floor(remaining / 60)).slice(-2) + ":" + ("0" + remaining % 60).slice(-2)
        }
        Timer {
            id: countdownTimer
            objectName: "visWarmUpTimer"
            interval: 1000
            repeat: true
            running: home.homecxt !== null && home.homecxt.startVisWarmUpTimer && countdown.remaining > 0
            onTriggered: {
                countdown.remaining -= 1
                if (countdown.remaining <= 0) {
                    home.homecxt.setVisWarmUpTimerVisible(false)
                    home.homecxt.setStartVisWarmUpTimer(false)
                    home.homecxt.setIsVisLampWarmUp(false)
                }
            }
        }
        Connections {
            target: home.homecxt
            function onStartVisWarmUpTimerChanged() {
                if (home.homecxt.startVisWarmUpTimer)
                    countdown.remaining = 1200
            }
        }
    }

    // Initialisation view --------------------------------------------------
    Rectangle {
        id: initialisationView
        objectName: "initialisationView"
        anchors.fill: parent
        color: Colors.backgroundColor
        visible: !home.contentShown && !home.languageShown

        Text {
            objectName: "initialisationTitle"
            x: 20; y: 12
            width: parent.width - 40
            color: Colors.pageTitleTextColor
            font.pixelSize: Fonts.tabButtonFontPixelSize
            font.bold: true
            font.family: Fonts.tahomaFamily
            text: _nonuvtr.getAppTitle()
        }

        Column {
            x: 30; y: 56
            spacing: 12
            Repeater {
                model: [
                    // Properties, so that the labels follow the language the
                    // first start chooses.
                    { label: _uvtr.filterInitialTextt, state: home.homecxt ? home.homecxt.filterInitialState : 0 },
                    { label: _uvtr.gratingInitialText, state: home.homecxt ? home.homecxt.gratingInitialState : 0 },
                    { label: _uvtr.wavelengthCaliText, state: home.homecxt ? home.homecxt.wavelengthCalibrationState : 0 },
                    { label: _uvtr.lightSourceInitialText, state: home.homecxt ? home.homecxt.lightSourceInitialState : 0 }
                ]
                Row {
                    objectName: "initRow" + index
                    spacing: 16
                    height: 36
                    Item {
                        width: 36; height: 36
                        Image {
                            objectName: "initStatus" + index
                            property int state: modelData.state
                            anchors.centerIn: parent
                            width: 32; height: 32
                            visible: state !== home.stateOngoing
                            source: state === home.stateFinished || state === home.stateLow
                                    ? "qrc:///icons/accept_re.png"
                                    : state === home.stateFailed ? "qrc:///icons/popup_error.png"
                                                                   : "qrc:///icons/busy_indicator_re.png"
                            opacity: state === home.stateNotInProgress ? 0.35 : 1
                        }
                        AnimatedImage {
                            anchors.centerIn: parent
                            visible: modelData.state === home.stateOngoing
                            playing: visible
                            source: "qrc:///animatedImages/taskRunning_32.gif"
                        }
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        color: Colors.itemTextColor
                        font.pixelSize: Fonts.actionButtonFontPixelSize
                        font.family: Fonts.tahomaFamily
                        objectName: "initLabel" + index
                        text: modelData.label
                    }
                }
            }
        }
    }

    // Language selection of the first start ---------------------------------
    // Made only while it is shown: every start but the first goes without it.
    Loader {
        id: languageSelectionLoader
        anchors.fill: parent
        active: home.languageShown
        sourceComponent: Component {
            Rectangle {
                id: languageSelection
                objectName: "languageSelection"
                anchors.fill: parent
                color: Colors.backgroundColor
                visible: home.languageShown

                readonly property var names: [
                    _nonuvtr.getELanguage_EnglishStr(), _nonuvtr.getELanguage_ChineseStr(),
                    _nonuvtr.getELanguage_GermanStr(), _nonuvtr.getELanguage_SpanishStr(),
                    _nonuvtr.getELanguage_FrenchStr(), _nonuvtr.getELanguage_ItalianStr(),
                    _nonuvtr.getELanguage_JapaneseStr(), _nonuvtr.getELanguage_PortugueseStr(),
                    _nonuvtr.getELanguage_ThaiStr(), _nonuvtr.getELanguage_TurkishStr(),
                    _nonuvtr.getELanguage_KoreanStr(), _nonuvtr.getELanguage_PolishStr(),
                    _nonuvtr.getELanguage_BahasaStr(), _nonuvtr.getELanguage_RussianStr()
                ]

                Rectangle {
                    x: 40; y: 24
                    width: 400; height: 224
                    color: Colors.neutralLightNegative
                    border.color: Colors.mainBorderLineColor

                    Rectangle {
                        width: parent.width; height: 40
                        color: Colors.titleAndFrameBackgroundColor
                        Text {
                            objectName: "languageTitle"
                            anchors.fill: parent
                            anchors.leftMargin: 12
                            verticalAlignment: Text.AlignVCenter
                            color: Colors.neutralLightNegative
                            font.pixelSize: Fonts.tabButtonFontPixelSize
                            font.family: Fonts.tahomaFamily
                            text: _uvtr.selectLanguageStr
                        }
                    }
                    Button {
                        id: languageValue
                        objectName: "languageValue"
                        x: 24; y: 64
                        width: 352; height: 56
                        text: languageSelection.names[home.homecxt ? home.homecxt.selectLanguageValue : 0]
                        font.pixelSize: Fonts.actionButtonFontPixelSize
                        onClicked: languageList.open()
                    }
                    Button {
                        objectName: "languageOk"
                        x: 276; y: 156
                        width: 100; height: 52
                        text: _uvtr.getPopupOkButtonText()
                        font.pixelSize: Fonts.actionButtonFontPixelSize
                        onClicked: home.homecxt.languageSettingOk()
                    }
                }

                Popup {
                    id: languageList
                    objectName: "languageList"
                    x: 64; y: 8
                    width: 352; height: 256
                    modal: true
                    padding: 2
                    ListView {
                        anchors.fill: parent
                        clip: true
                        model: languageSelection.names
                        delegate: ItemDelegate {
                            objectName: "language" + index
                            width: 348; height: 42
                            text: modelData
                            highlighted: home.homecxt !== null && index === home.homecxt.selectLanguageValue
                            onClicked: {
                                home.homecxt.setSelectLanguageValue(index)
                                languageList.close()
                            }
                        }
                    }
                }
            }
        }
    }

    // Pages of the screens pushed on the context stack ----------------------
    StackView {
        id: pageStack
        objectName: "pageStack"
        anchors.fill: parent
        visible: depth > 0
        pushEnter: null
        pushExit: null
        popEnter: null
        popExit: null
        replaceEnter: null
        replaceExit: null

        function pageUrl(page) {
            return page.indexOf(":") >= 0 ? page : "qrc:/Context/" + page
        }
    }

    Connections {
        target: typeof _contextManager !== "undefined" ? _contextManager : null
        function onPushPage(qmlPage, pageContext) {
            pageStack.push(pageStack.pageUrl(qmlPage), { "context": pageContext })
        }
        function onReplacePage(qmlPage, pageContext) {
            pageStack.replace(pageStack.pageUrl(qmlPage), { "context": pageContext })
        }
        function onPopPage() {
            // StackView keeps its last page on pop(): the last one is cleared.
            if (pageStack.depth > 1)
                pageStack.pop()
            else
                pageStack.clear()
        }
    }

    Connections {
        target: home.homecxt ? home.homecxt.model : null
        function onGoHomeEvent() {
            home.homecxt.setHomeMainScreenVisible(true)
            pageStack.clear()
            home.homecxt.resetContextStack()
        }
        function onGoBackEvent() {
            home.homecxt.setHomeMainScreenVisible(true)
            if (pageStack.depth > 0)
                pageStack.pop()
        }
    }
}
