import QtQuick 2.12
import ORV.Controls 1.0
import "../Controls"
import "../Main"
import "../Style"

// The installation tutorial: first the date and time, each row entered with
// a numeric keyboard, then one page of text at a time with back and forward;
// on the measurement page a start runs the photometric demonstration; exit
// asks first.
BasePage {
    id: page
    objectName: "setupTutorialPage"
    width: Layouts.viewWidth
    height: Layouts.viewHeight
    background: Rectangle { color: Colors.backgroundColor }

    readonly property int index: context ? context.pageIndex : 0
    readonly property bool measuring: context !== null && context !== undefined && index === context.measurementPage
    readonly property bool settingDate: context !== null && context !== undefined && index === context.dateTimePage
    // Title and text of each page, in order; the date and time page shows
    // its rows, the measurement page's text comes from the screen.
    readonly property var pages: [
        [_uvtr.getDateOrTimeStr(), ""],
        [_uvtr.getEAnalysisType_PhotometricStr(), _uvtr.getTutorialPhotometricPageContentStr()],
        [_uvtr.getEAnalysisType_ScanStr(), _uvtr.getTutorialScanPageContentStr()],
        [_uvtr.getEAnalysisType_QuantificationStr(), _uvtr.getTutorialQuantificationPageContentStr()],
        [_uvtr.getEAnalysisType_ColorStr(), _uvtr.getTutorialColorPageContentStr()],
        [_uvtr.getTutorialTervalinWaterTestingPageTitleStr(), _uvtr.getTutorialTervalinWaterTestingPageContentStr()],
        [_uvtr.getTutorialStartAMethodPageTitleStr(), _uvtr.getTutorialStartAMethodPageContentStr()],
        [_uvtr.getTutorialStartAMethodFromMethodListPageTitleStr(),
         _uvtr.getTutorialStartAMethodFromMethodListPageContentStr()],
        [_uvtr.getTutorialStartAMethodByLongClickPageTitleStr(),
         _uvtr.getTutorialStartAMethodByLongClickPageContentStr()],
        [_uvtr.getTutorialStartAMethodFromFavoritesListPageTitleStr(),
         _uvtr.getTutorialStartAMethodFromFavoritesListPageContentStr()],
        [_uvtr.getTutorialStartAMethodFromMethodEditorPageTitleStr(),
         _uvtr.getTutorialStartAMethodFromMethodEditorPageContentStr()],
        [_uvtr.getTutorialStartAMethodBy1DBarcodePageTitleStr(),
         _uvtr.getTutorialStartAMethodBy1DBarcodePageContentStr()],
        [_uvtr.getTutorialStartAMethodBy2DBarcodePageTitleStr(),
         _uvtr.getTutorialStartAMethodBy2DBarcodePageContentStr()],
        [_uvtr.getTutorialOnlineHelpPageTitleStr(), _uvtr.getTutorialOnlineHelpPageContentStr()],
        [_uvtr.getEAnalysisType_PhotometricStr(), ""],
        [_uvtr.getTutorialSettingPageTitleStr(),
         _uvtr.getTutorialImproveYourDataManagementStr() + "\n" + _uvtr.getTutorialAnalyzeProcessAndCompareSpectraStr()
         + "\n" + _uvtr.getTutorialConnectInstrumentToKovaDirectStr()]
    ]
    readonly property var shown: index >= 0 && index < pages.length ? pages[index] : ["", ""]

    PageHeader {
        objectName: "tutorialHeader"
        title: _uvtr.getSetuptutorialText()
    }
    function refreshDateTime() {
        const table = dateTimeLoader.item
        if (!page.context || !table)
            return
        table.tableContents = [
            [_uvtr.getDayStr(), page.context.dayValue, HelpTextFields.dayHelpText, 0, false],
            [_uvtr.getMonthStr(), page.context.monthValue, HelpTextFields.monthHelpText, 0, false],
            [_uvtr.getYearStr(), page.context.yearValue, HelpTextFields.yearHelpText, 0, false],
            [_uvtr.getHourStr(), page.context.hourValue, HelpTextFields.hourHelpText, 0, false],
            [_uvtr.getMinuteStr(), page.context.minuteValue, HelpTextFields.minuteHelpText, 0, false]]
        table.initCurrentTable(0)
    }
    // Only while the date is set: the table brings a back button of its own.
    Loader {
        id: dateTimeLoader
        active: page.settingDate
        sourceComponent: Parameters {
            objectName: "dateTimeTable"
            pagetile: _uvtr.getDateOrTimeStr()
            specialForTutorialPage: true
            showBackBtn: false
            showStartBtn: false
            showPrintBtn: false
            onParamterButtonClick: if (page.context) page.context.showStringKeyboardInteraction(tablebutton.name, tablebutton.value)
        }
        onLoaded: page.refreshDateTime()
    }
    Connections {
        target: page.context
        function onDateTimeEntryChanged() { page.refreshDateTime() }
    }
    Text {
        objectName: "tutorialTitle"
        textFormat: Text.PlainText
        visible: !page.settingDate
        x: 15
        y: Layouts.pageHeaderHeight + 15
        width: Layouts.funcbutton_x - 2 * x
        text: page.shown[0]
        color: Colors.blueDarkPositive
        font.bold: true
        font.pixelSize: Fonts.pageTitleFontPixelSize
        elide: Text.ElideRight
    }
    Text {
        objectName: "tutorialText"
        textFormat: Text.PlainText
        visible: !page.settingDate
        x: 15
        y: Layouts.pageHeaderHeight + 50
        width: Layouts.funcbutton_x - 2 * x
        height: Layouts.viewHeight - y - 10
        text: page.measuring && page.context ? page.context.measurementText : page.shown[1]
        color: Colors.blueDarkPositive
        font.pixelSize: Fonts.labelRegularSize
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
    }
    FunctionButton {
        objectName: "exitButton"
        x: Layouts.funcbutton_x
        // Below the table's help button while the date is set (no back there).
        y: Layouts.pageHeaderHeight + (page.settingDate ? 80 : 5)
        backgroundImage_re: Images.functionButton_Close_Normal
        backgroundImage_pr: Images.functionButton_Close_Pressed
        onClicked: page.context.exitButtonEvent()
    }
    FunctionButton {
        objectName: "backButton"
        visible: page.index > 0
        x: Layouts.funcbutton_x
        y: Layouts.pageHeaderHeight + 80
        backgroundImage_re: Images.functionButton_Back_Normal
        backgroundImage_pr: Images.functionButton_Back_Pressed
        onClicked: page.context.backButtonEvent()
    }
    FunctionButton {
        objectName: "startButton"
        visible: page.measuring
        x: Layouts.funcbutton_x - Layouts.funcbuttonwidth
        y: Layouts.viewHeight - Layouts.funcbuttonheight
        backgroundImage_re: Images.functionButton_Start_Normal
        backgroundImage_pr: Images.functionButton_Start_Pressed
        onClicked: page.context.startMeasurementEvent()
    }
    FunctionButton {
        objectName: "forwardButton"
        x: Layouts.funcbutton_x
        y: Layouts.viewHeight - Layouts.funcbuttonheight
        backgroundImage_re: Images.functionButton_Forward_Normal
        backgroundImage_pr: Images.functionButton_Forward_Pressed
        onClicked: page.context.forwardButtonEvent()
    }
}
