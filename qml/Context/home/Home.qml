import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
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

    // The VIS lamp's warm-up countdown (20 minutes), shown by the home content.
    property int countdownRemaining: 1200
    property bool firstFrameShown: false

    Connections {
        target: home.Window.window
        enabled: !home.firstFrameShown
        function onFrameSwapped() { home.firstFrameShown = true }
    }

    Timer {
        id: countdownTimer
        objectName: "visWarmUpTimer"
        interval: 1000
        repeat: true
        running: home.homecxt !== null && home.homecxt.startVisWarmUpTimer && home.countdownRemaining > 0
        onTriggered: {
            home.countdownRemaining -= 1
            if (home.countdownRemaining <= 0) {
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
                home.countdownRemaining = 1200
        }
    }

    // Home content ---------------------------------------------------------
    // Hidden on the first frame of a start (the warm-up or the language
    // choice shows): made after that frame, in slices between frames, or at
    // once when it is to be shown before.
    Loader {
        id: homeContentLoader
        anchors.fill: parent
        // An item being made in slices has its default visibility until its
        // bindings are set: the loader keeps it hidden until it is shown.
        visible: home.contentShown
        active: home.contentShown || home.firstFrameShown
        asynchronous: !home.contentShown
        source: "qrc:/Context/HomeContent.qml"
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
            textFormat: Text.PlainText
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
                        // Read only while a step runs: none does on the
                        // first frame.
                        AnimatedImage {
                            anchors.centerIn: parent
                            visible: modelData.state === home.stateOngoing
                            playing: visible
                            source: visible ? "qrc:///animatedImages/taskRunning_32.gif" : ""
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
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
    // A popup of the system's style: the chosen language on a choice button
    // that turns the popup into the list of the fourteen, and OK.
    Loader {
        id: languageSelectionLoader
        anchors.fill: parent
        active: home.languageShown
        source: "qrc:/Context/LanguageSelection.qml"
    }

    // While a page is stacked it takes every tap over its area: what no item
    // of the page takes (an empty spot, a greyed button) ends here and never
    // reaches the home content below.
    MouseArea {
        objectName: "pageTapGuard"
        anchors.fill: pageStack
        enabled: pageStack.depth > 0
        visible: enabled
    }

    // Pages of the screens pushed on the context stack ----------------------
    // A page reads its texts when it is made: after a language change each
    // page below the top is made anew when it is shown again.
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

        // Page, context and language generation of every entry, bottom first.
        property var entries: []
        property int generation: 0

        function pageUrl(page) {
            return page.indexOf(":") >= 0 ? page : "qrc:/Context/" + page
        }
        function show(page, pageContext, replacing) {
            const entry = { "page": page, "context": pageContext, "generation": generation }
            if (replacing && depth > 0) {
                entries[entries.length - 1] = entry
                replace(pageUrl(page), { "context": pageContext })
            } else {
                entries.push(entry)
                push(pageUrl(page), { "context": pageContext })
            }
        }
        function back() {
            if (depth === 0)
                return
            // StackView keeps its last page on pop(): the last one is cleared.
            if (depth > 1)
                pop()
            else
                clear()
            entries.pop()
            const top = entries[entries.length - 1]
            if (top && top.generation !== generation)
                show(top.page, top.context, true)
        }
        function clearAll() {
            clear()
            entries = []
        }
    }

    Connections {
        target: typeof _uvtr !== "undefined" ? _uvtr : null
        function onTranslationsChanged() {
            pageStack.generation += 1
        }
    }

    Connections {
        target: typeof _contextManager !== "undefined" ? _contextManager : null
        function onPushPage(qmlPage, pageContext) {
            pageStack.show(qmlPage, pageContext, false)
        }
        function onReplacePage(qmlPage, pageContext) {
            pageStack.show(qmlPage, pageContext, true)
        }
        function onPopPage() {
            pageStack.back()
        }
    }

    Connections {
        target: home.homecxt ? home.homecxt.model : null
        function onGoHomeEvent() {
            home.homecxt.setHomeMainScreenVisible(true)
            pageStack.clearAll()
            home.homecxt.resetContextStack()
        }
        function onGoBackEvent() {
            home.homecxt.setHomeMainScreenVisible(true)
            pageStack.back()
        }
    }
}
