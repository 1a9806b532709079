import QtQuick 2.12
import QtQuick.Controls 2.12
import ORV.Controls 1.0
import "../Style"

// The frame of measurement and result screens: title, running indicator,
// waiting overlay and the function buttons its flags show, each calling a
// slot of the page's context.
BasePage {
    id: page
    width: Layouts.viewWidth
    height: Layouts.viewHeight

    property bool startbuttonVisible: false
    property bool promptStartbuttonVisible: false
    property bool promptStartbuttonForSpectroNivoraVisible: false
    property bool promptKeyboardInputbuttonVisible: false
    property bool promptBackbuttonVisible: false
    property bool promptBlankBackbuttonVisible: false
    property bool promptSpectroBackBlankVisible: false
    property bool spectroSRBlankBackButtonVisible: false
    property bool restartBlankBtnVisible: false
    property bool restartBtnVisible: false
    property bool stopbuttonVisible: false
    property bool stopbuttonEnable: true
    property bool homebuttonVisible: false
    property bool spectroStartNormalButtonVisible: false
    property bool spectroStartAButtonVisible: false
    property bool promptSpectroStartBButtonVisible: false
    property bool startSmallZeroButtonVisible: false
    property bool startLargeZeroButtonVisible: false
    property bool okButtonVisible: false
    property bool cancelButtonVisible: false
    property bool closeButtonVisible: false
    property bool close2ButtonVisible: false
    property bool promptButton1Visible: false
    property bool promptButton2Visible: false
    property bool promptButton3Visible: false
    property bool promptButton4Visible: false
    property bool forwardStepButtonVisible: false
    property bool promptColorAVButton1Visible: false
    property bool promptSpectroReagentButtonVisible: false
    property bool promptSpectroSampleButtonVisible: false
    property string pagetitle: "Test"
    property bool pagetitleVisible: true
    property bool spinnerVisible: false
    property int promptStartbutton_yPos: Layouts.functionStartButton_y - 25
    property bool buttonHeld: false
    signal closeWaitingPop()

    onCloseWaitingPop: {
        buttonHeld = false
        waiting.close()
    }

    function call(slot) {
        if (page.context && typeof page.context[slot] === "function")
            page.context[slot]()
    }

    // Flag, picture, y, slot, release delay (ms), click delayed
    readonly property var buttons: [
        ["startbuttonVisible", "functionButton_Start", 195, "startButtonEvent", 300, true],
        ["promptStartbuttonVisible", "functionButton_Start", -1, "promptStartButtonEvent", 300, true],
        ["promptStartbuttonForSpectroNivoraVisible", "functionButton_StartSample1", -1, "promptStartButtonEvent", 300, true],
        ["promptKeyboardInputbuttonVisible", "functionButton_KeyboardInput", -1, "keyboardInputButtonEvent", 300, false],
        ["promptBackbuttonVisible", "functionButton_Back", 195, "blankBackButtonEvent", 300, true],
        ["promptBlankBackbuttonVisible", "functionButton_BlankBack", 110, "blankBackButtonEvent", 300, true],
        ["promptSpectroBackBlankVisible", "functionButton_Back", 195, "spectroBackBlankEvent", 300, true],
        ["spectroSRBlankBackButtonVisible", "functionButton_Back", 195, "spectroSRBblankBackButtonEvent", 300, true],
        ["restartBlankBtnVisible", "functionButton_Start", 50, "restartBlankButtonEvent", 1000, true],
        ["restartBtnVisible", "functionButton_Start", 50, "restartButtonEvent", 300, true],
        ["stopbuttonVisible", "functionButton_Stop", 195, "stopButtonEvent", 300, true],
        ["homebuttonVisible", "functionButton_Home", 195, "goHomeButtonEvent", 300, true],
        ["spectroStartNormalButtonVisible", "functionButton_Start", 50, "startButtonEvent", 500, true],
        ["spectroStartAButtonVisible", "functionButton_StartA", 50, "startButtonEvent", 500, true],
        ["promptSpectroStartBButtonVisible", "functionButton_StartB", 50, "promptStartButtonEvent", 300, true],
        ["startSmallZeroButtonVisible", "functionButton_Small_StartZero", 123, "startZeroButtonEvent", 300, true],
        ["startLargeZeroButtonVisible", "functionButton_Large_StartZero", -1, "promptStartButtonEvent", 300, true],
        ["okButtonVisible", "functionButton_Confirm_Big", 195, "resultScreenOkButtonEvent", 300, true],
        ["cancelButtonVisible", "keyboard_Cancel", 110, "resultScreenCancelButtonEvent", 300, true],
        ["closeButtonVisible", "functionButton_Close", 195, "resultScreenCloseButtonEvent", 300, true],
        ["close2ButtonVisible", "functionButton_Close2", 110, "resultScreenCancelButtonEvent", 300, true],
        ["promptButton1Visible", "functionButton_StartSample1", 50, "startButtonEvent", 300, true],
        ["promptButton2Visible", "functionButton_StartSample2", 50, "startButtonEvent", 300, true],
        ["promptButton3Visible", "functionButton_StartSample3", 50, "startButtonEvent", 300, true],
        ["promptButton4Visible", "functionButton_StartSample4", 50, "startButtonEvent", 300, true],
        ["forwardStepButtonVisible", "functionButton_Forward", 50, "forwardStepButtonClick", 300, true],
        ["promptColorAVButton1Visible", "functionButton_StartSample1", -1, "promptStartButtonEvent", 300, true],
        ["promptSpectroReagentButtonVisible", "functionButton_Spectro_Reagent_Start", -1, "promptStartButtonEvent", 300, true],
        ["promptSpectroSampleButtonVisible", "functionButton_Spectro_Sample_Start", -1, "promptStartButtonEvent", 300, true]
    ]

    background: Rectangle { color: Colors.backgroundColor }

    PageFrame {
        id: frame
        frameX: -7
        frameY: 33
        source: Images.online_Background_NoTabs
    }
    // The inside of the frame's right border (a fiftieth of the picture's
    // width): content reaching past it covers the border.
    readonly property int frameInnerRight: frame.x + frame.width - Math.round(frame.sourceSize.width / 50)
    Text {
        objectName: "pageTitle"
        textFormat: Text.PlainText
        visible: page.pagetitleVisible
        x: 10
        y: 230
        width: Layouts.pagetileWidthLongFormat
        height: 42
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: page.pagetitle
        color: Colors.pageTitleTextColor
        font.pixelSize: Fonts.pageTitleFontPixelSize
    }
    Item {
        visible: page.spinnerVisible
        clip: true
        width: 63
        height: 63
        anchors.right: parent.right
        anchors.rightMargin: 8
        y: 35
        Image {
            anchors.fill: parent
            source: Images.online_Running_Animation
            RotationAnimation on rotation {
                running: page.spinnerVisible
                from: 0
                to: 360
                duration: 2000
                loops: Animation.Infinite
            }
        }
    }

    Repeater {
        model: page.buttons
        PictureButton {
            readonly property var entry: modelData
            objectName: entry[0].replace("Visible", "")
            visible: page[entry[0]]
            enabled: entry[0] !== "stopbuttonVisible" || page.stopbuttonEnable
            x: 395
            y: entry[2] < 0 ? page.promptStartbutton_yPos : entry[2]
            width: 85
            height: 85
            delayActionEnable: entry[5]
            delayTime: entry[4]
            backgroundImage_re: Images[entry[1] + "_Normal"]
            backgroundImage_pr: Images[entry[1] + "_Pressed"]
            backgroundImage_dc: entry[0] === "promptKeyboardInputbuttonVisible" ? Images[entry[1] + "_Pressed"]
                                                                               : Images[entry[1] + "_Disabled"]
            onPictureBtnPressed: page.buttonHeld = true
            onPictureBtnRelease: page.buttonHeld = false
            onClick: page.call(entry[3])
        }
    }

    Popup {
        id: waiting
        objectName: "waitingOverlay"
        x: 0
        y: 0
        width: Layouts.viewWidth
        height: Layouts.viewHeight
        modal: true
        dim: false
        closePolicy: Popup.NoAutoClose
        background: Item {}
        visible: page.visible && (page.buttonHeld || (page.context ? page.context.isWaittingShow === true : false))
        Image {
            anchors.centerIn: parent
            source: Images.waitScreen_anim_1
            RotationAnimation on rotation {
                running: waiting.visible
                from: 0
                to: 360
                duration: 1500
                loops: Animation.Infinite
            }
        }
    }
}
