import QtQuick 2.12
import QtTest 1.2
import ORV.Controls 1.0
import "qrc:/Controls" as App
import "qrc:/Style"

// The shared buttons: states, touch, long presses, delays and feedback.
Item {
    id: root
    width: 480
    height: 272

    BaseButton {
        id: base
        width: 100
        height: 50
        longpressDuration: 300
        backgroundGradient_re: Colors.gradientActionButtonBackground_re
        backgroundGradient_pr: Colors.gradientActionButtonBackground_pr
        backgroundGradient_dc: Colors.gradientActionButtonBackground_dc
        backgroundGradient_di: Colors.gradientActionButtonBackground_di
        textColor_re: "blue"
        textColor_dc: "gray"
    }
    App.PictureButton {
        id: picture
        x: 200
        width: 85
        height: 85
        delayActionEnable: true
        delayTime: 500
        backgroundImage_re: Images.functionButton_Start_Normal
        backgroundImage_pr: Images.functionButton_Start_Pressed
        backgroundImage_dc: Images.functionButton_Start_Disabled
    }
    App.PopUpTextButton {
        id: textButton
        y: 100
        width: 120
        height: 40
        text: "OK"
    }
    App.DynamicImage {
        id: dynamic
        y: 150
        width: 40
        height: 40
        sourceImage1: Images.accept_re
        sourceImage2: Images.busy_indicator_re
        bTimerEnable: true
    }

    ImageTextButton {
        id: kitButton
        x: 300
        y: 200
        width: 120
        height: 60
        text: "Start"
        icon: "qrc:///icons/drilldown_listitem"
        style: ImageTextButtonStyle {
            backgroundGradient_re: Colors.gradientActionButtonBackground_re
            backgroundGradient_dc: Colors.gradientActionButtonBackground_dc
            textColor_re: "blue"
            textColor_dc: "gray"
        }
    }

    SignalSpy { id: clicked; target: base; signalName: "clicked" }
    SignalSpy { id: longClicked; target: base; signalName: "longClicked" }
    SignalSpy { id: longpress; target: base; signalName: "longpressOccured" }
    SignalSpy { id: checkClicked; target: base; signalName: "checkClicked" }
    SignalSpy { id: pictureClick; target: picture; signalName: "click" }
    SignalSpy { id: pictureRelease; target: picture; signalName: "pictureBtnRelease" }
    SignalSpy { id: textClicked; target: textButton; signalName: "clicked" }

    MarkedWrapText {
        id: marked
        y: 100
        font.family: "Noto Sans"
        font.pixelSize: 14
        // The Thai welcome: words marked with U+200B; Qt's Thai dictionary
        // splits the compounds "เว็บไซต์" and "ผู้ผลิต".
        plainText: "แตะ 'ดำเนินการ\u200bต่อ' เพื่อ\u200bเริ่ม\u200bบท\u200bแนะนำ KovaSetup\n" +
                   "ข้อมูล\u200bเพิ่มเติม\u200bเกี่ยวกับ\u200bเครื่อง: ดู\u200bหน้า\u200bผลิตภัณฑ์\u200bบน\u200bเว็บไซต์\u200bของ\u200bผู้ผลิต"
    }

    TestCase {
        name: "SharedButtons"
        when: windowShown

        function init() {
            for (const spy of [clicked, longClicked, longpress, checkClicked, pictureClick, pictureRelease, textClicked])
                spy.clear()
            base.enabled = true
            base.checkable = false
            base.checked = false
            base.repeatedLongpressable = false
            base.longpressable = false
            base.pressed = false
            base.longpressed = false
        }

        function test_plainClickGivesFeedbackThenClicked() {
            const before = _contextManager.clicks
            mouseClick(base)
            compare(clicked.count, 1)
            compare(_contextManager.clicks, before + 1)
        }

        function test_checkableTogglesWithoutClickOrFeedback() {
            base.checkable = true
            const before = _contextManager.clicks
            mouseClick(base)
            compare(base.checked, true)
            compare(checkClicked.count, 1)
            compare(clicked.count, 0)
            compare(_contextManager.clicks, before)
        }

        function test_longPressReleasedOutsideEmitsNothingAndClearsAtNextPress() {
            base.longpressable = true
            mousePress(base, 10, 10)
            tryCompare(base, "longpressed", true, 5000)
            mouseRelease(base, 300, 300)
            compare(longClicked.count, 0)
            compare(clicked.count, 0)
            compare(base.longpressed, true)
            mousePress(base, 10, 10)
            compare(base.longpressed, false)
            mouseRelease(base, 10, 10)
            compare(clicked.count, 1)
        }

        function test_repeatedLongPressRepeatsUntilDisabled() {
            base.repeatedLongpressable = true
            base.longpressable = true
            mousePress(base, 10, 10)
            tryVerify(function() { return longpress.count >= 4 }, 5000)
            base.enabled = false
            const stopped = longpress.count
            wait(100)
            compare(longpress.count, stopped)
            compare(base.longpressed, false)
            mouseRelease(base, 10, 10)
        }

        function test_stateLooks_data() {
            return [
                { tag: "regular", enabled: true, checked: false, gradient: "_re", text: "blue" },
                { tag: "disabled and checked", enabled: false, checked: true, gradient: "_dc", text: "gray" },
                { tag: "disabled", enabled: false, checked: false, gradient: "_di" }
            ]
        }
        function test_stateLooks(data) {
            base.enabled = data.enabled
            base.checked = data.checked
            compare(base.stateSuffix, data.gradient)
            compare(base.backgroundGradient, Colors["gradientActionButtonBackground" + data.gradient])
            if (data.text)
                verify(Qt.colorEqual(base.textColor, data.text))
        }

        function test_kitImageTextButtonTakesItsLooksFromItsStyle() {
            compare(kitButton.backgroundGradient, Colors.gradientActionButtonBackground_re)
            verify(kitButton.iconSource.endsWith("_re.png"))
            kitButton.checked = true
            verify(kitButton.iconSource.endsWith("_pr.png")) // checked shows the pressed icon
            kitButton.enabled = false
            compare(kitButton.backgroundGradient, Colors.gradientActionButtonBackground_dc)
            verify(Qt.colorEqual(kitButton.textColor, "gray"))
            verify(kitButton.iconSource.endsWith("_di.png"))
            verify(kitButton.imageVerticalLayout.status === Image.Ready)
        }

        function test_pictureButtonDelaysItsClickAndRelease() {
            mousePress(picture)
            mouseRelease(picture)
            compare(pictureClick.count, 0)
            compare(pictureRelease.count, 0)
            wait(100)
            mouseClick(picture) // ignored while the click is delayed
            tryCompare(pictureClick, "count", 1, 3000)
            tryCompare(pictureRelease, "count", 1, 3000)
            wait(700)
            compare(pictureClick.count, 1)
        }

        // Greyed while its click waits (a stop once the value has come):
        // nothing left to do, no click.
        function test_pictureButtonGreyedBeforeItsDelayedClickDoesNotClick() {
            mouseClick(picture)
            picture.enabled = false
            // The release's signal comes after the click's delay.
            tryCompare(pictureRelease, "count", 1, 3000)
            compare(pictureClick.count, 0)
            picture.enabled = true
            mouseClick(picture)
            tryCompare(pictureClick, "count", 1, 3000)
        }

        function test_popupTextButtonClicksLater() {
            const before = _contextManager.clicks
            mouseClick(textButton)
            compare(_contextManager.clicks, before + 1)
            compare(textClicked.count, 0)
            tryCompare(textClicked, "count", 1, 3000)
        }

        function test_dynamicImageWaitsForBothFlags() {
            wait(2300)
            compare(dynamic.selectedIndex, 0)
        }

        function test_markedTextBreaksOnlyBetweenWords() {
            const wordsOf = text => text.split(/[\u200b \n]+/).filter(w => w.length > 0).join("|")
            for (let width = 120; width <= 420; width += 3) {
                marked.width = width
                marked.forceLayout()
                // Qt broke no line of its own, and the lines hold the whole words in order.
                compare(marked.lineCount, marked.text.split("\n").length, "width " + width + ": " + marked.text)
                compare(wordsOf(marked.text), wordsOf(marked.plainText), "width " + width)
            }
            marked.plainText = "Tap 'Continue' to go through the KovaSetup tutorial."
            compare(marked.text, marked.plainText)
        }
    }
}
