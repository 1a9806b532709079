import QtQuick 2.12
import "../Style"
import "../Controls"
import ORV.Controls 1.0

// The OK/Cancel popup: its kind chose the icon, the buttons and the layout.
// The message wrapped in as many lines as its room above the buttons holds
// (at least three, five for long messages and the warm-up countdown; one
// above a button stack); the stacks of the measure, concentration-range and
// sample-factor questions; "Continue anyway" above the action bar; the
// action bar with the kind's buttons side by side. A notice shows its icon
// and its message on one line, in the strip the frame makes of it.
//
// The warm-up tip counts down 20 minutes once the home screen shows it and
// then answers with its third button.
PopupFrame {
    id: page
    objectName: "okCancelPopup"

    readonly property var m: interactionModel
    notice: m ? m.notice === true : false
    readonly property bool compactTitle: m ? (m.spectroSelectConcentrationRange || m.specialPopUpForMeasure) : false
    readonly property bool oneLineMessage: m ? (m.colorSampleFactorListVisible || compactTitle) : false
    // Five lines for the long messages: the failed initialisation, the
    // welcome and the warm-up countdown (one row of buttons below).
    readonly property bool fiveLines: m ? (m.specialForFiveLineText || m.specialForVISWarmUp) : false
    readonly property var actionButtons: {
        const list = []
        if (!m)
            return list
        const texts = [m.button1Text, m.button2Text, m.button3Text]
        const shown = [m.button1Visible, m.button2Visible, m.button3Visible]
        for (let i = 0; i < 3; ++i)
            if (shown[i])
                list.push({ name: "okCancelButton" + (i + 1), text: texts[i], signalId: 10 + i })
        return list
    }
    readonly property var stackChoices: {
        if (!m)
            return []
        const cancel = _uvtr.getPopupCancelButtonText()
        if (m.specialPopUpForMeasure)
            return [{ name: "measureAndOverwriteButton", text: _uvtr.getMeasureAndOverWriteStr(), signalId: 11 },
                    { name: "measureAndMeanButton", text: _uvtr.getMeasureAndCalculateMeanStr(), signalId: 12 },
                    { name: "stackCancelButton", text: cancel, signalId: 10 }]
        if (m.spectroSelectConcentrationRange)
            return [{ name: "range1Button", text: m.spectroCRange1Text, signalId: 11 },
                    { name: "range2Button", text: m.spectroCRange2Text, signalId: 12 },
                    { name: "stackCancelButton", text: cancel, signalId: 10 }]
        if (m.colorSampleFactorListVisible)
            return [{ name: "sampleFactor1Button", text: m.sampleFactor1Text, signalId: 11 },
                    { name: "sampleFactor2Button", text: m.sampleFactor2Text, signalId: 12 },
                    { name: "sampleFactor3Button", text: m.sampleFactor3Text, signalId: 10 }]
        return []
    }

    // The message; the warm-up countdown writes its own.
    property string messageText: m ? m.message : ""

    titleIconSource: m ? m.titleIconSource : ""
    titleHeight: notice ? 0 : compactTitle ? 36 : 72

    // Warm-up countdown, in seconds left.
    readonly property int warmUpSeconds: 20 * 60
    property int secondsLeft: warmUpSeconds
    readonly property var homeContext: typeof _homecxt !== "undefined" ? _homecxt : null
    function startWarmUp() {
        if (!m || !m.specialForVISWarmUp || warmUp.running)
            return
        secondsLeft = warmUpSeconds
        warmUp.start()
    }
    function warmUpTick() {
        if (secondsLeft <= 0)
            return
        --secondsLeft
        const two = function (n) { return (n < 10 ? "0" : "") + n }
        messageText = _uvtr.getPopupSkipWarmUpText().arg(two(Math.floor(secondsLeft / 60))).arg(two(secondsLeft % 60))
        if (secondsLeft === 0) {
            warmUp.stop()
            answer(12)
        }
    }
    Timer {
        id: warmUp
        objectName: "warmUpTimer"
        interval: 1000
        repeat: true
        onTriggered: page.warmUpTick()
    }
    Connections {
        target: page.homeContext
        ignoreUnknownSignals: true
        function onIsKVISMachineSpecialTipVisibleChanged() {
            if (page.homeContext.isKVISMachineSpecialTipVisible)
                page.startWarmUp()
        }
    }
    Component.onCompleted: if (homeContext && homeContext.isKVISMachineSpecialTipVisible) startWarmUp()

    FontMetrics {
        id: messageMetrics
        font: message.font
    }
    // The lines of the message's room: what the help icon, the stack and the
    // buttons below leave of the popup's body.
    readonly property int roomLines: {
        let free = messageColumn.height - buttons.height - messageColumn.spacing
        if (help.visible)
            free -= help.height + messageColumn.spacing
        if (stack.visible)
            free -= stack.height + messageColumn.spacing
        return Math.floor(free / messageMetrics.lineSpacing)
    }

    Image {
        objectName: "okCancelNoticeIcon"
        visible: page.notice
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        sourceSize.width: 48
        sourceSize.height: 48
        source: page.titleIconSource
    }
    Column {
        id: messageColumn
        anchors.fill: parent
        anchors.leftMargin: page.notice ? 36 : 4
        anchors.rightMargin: 4
        spacing: 6

        MarkedWrapText {
            id: message
            objectName: "okCancelMessage"
            readonly property bool oneLine: page.notice || (page.oneLineMessage && !page.fiveLines)
            // Which messages the room takes, for the text places.
            readonly property string room: page.notice ? "notice" : page.fiveLines ? "long"
                                         : page.oneLineMessage ? "oneLine" : "ordinary"
            textFormat: Text.PlainText
            width: parent.width
            height: page.notice ? parent.height : implicitHeight
            plainText: page.messageText
            color: Colors.blueMediumPositive
            font.pixelSize: Fonts.standardSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: oneLine ? Text.NoWrap : Text.WordWrap
            maximumLineCount: oneLine ? 1 : Math.max(page.fiveLines ? 5 : 3, page.roomLines)
            elide: Text.ElideRight
        }
        Image {
            id: help
            objectName: "okCancelOnlineHelp"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: page.m ? page.m.onlineHelpIconVisible : false
            source: Images.onlineHelp_Button_normal
        }
        ChoiceButtons {
            id: stack
            objectName: "okCancelStack"
            width: parent.width
            visible: page.stackChoices.length > 0
            buttonHeight: 36
            spacing: 4
            choices: page.stackChoices
            onChosen: page.answer(signalId)
        }
    }

    Column {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Popups.actionBarWidth
        spacing: 6
        PopUpTextButton {
            objectName: "continueAnywayButton"
            width: parent.width
            height: Popups.genericPopupStyle.footerHeight
            visible: page.m ? page.m.bContinueAnywayBtnVisible : false
            text: _uvtr.getConnectAnywayButtonStr()
            borderColor: "#ACB6E0"
            borderWidth: 1
            onClicked: page.answer(12)
        }
        Row {
            objectName: "okCancelActionBar"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: page.actionButtons.length > 0
            spacing: Popups.buttonSpacing
            Repeater {
                model: page.actionButtons
                PopUpTextButton {
                    objectName: modelData.name
                    width: Popups.actionButtonWidths[page.actionButtons.length - 1]
                    height: Popups.genericPopupStyle.footerHeight
                    text: modelData.text
                    borderColor: "#ACB6E0"
                    borderWidth: 1
                    onClicked: page.answer(modelData.signalId)
                }
            }
        }
    }
}
