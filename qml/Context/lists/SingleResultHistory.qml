import QtQuick 2.12
import ORV.Core 1.0
import "../Controls"
import "../Style"

// One stored result: its values as a two-column table ("All data") and, for
// a scan, its spectrum; the format (short or long), the printout and back.
Rectangle {
    id: page
    objectName: "singleResultHistory"
    property var context
    readonly property bool scan: context ? context.analysisType === 2 : false
    readonly property var tabs: !context ? []
                              : scan ? [_uvtr.getSpectrumStr(), _uvtr.getAllDataStr()]
                              : context.analysisType >= 1 && context.analysisType <= 5 ? [_uvtr.getAllDataStr()] : []
    readonly property bool chartShown: scan && tabBar.currentIndexTab === 0
    color: Colors.backgroundColor

    PageFrame {
        frameX: -7
        frameY: 33
        source: Images.online_Background_NoTabs
    }
    OnlineScreenTabBar {
        id: tabBar
        objectName: "resultTabs"
        width: 380
        tabListModel: page.tabs
    }
    // The list's columns share its panel's width, not the page's.
    Item {
        visible: !page.chartShown && page.tabs.length > 0
        x: 4
        y: 44
        width: 384
        height: 182
        HistoryAllData {
            objectName: "allDataList"
            anchors.fill: parent
            context: page.context
        }
    }
    Item {
        objectName: "spectrumPanel"
        visible: page.chartShown
        x: 4
        y: 44
        width: 384
        height: 182
        // The stored spectrum as the running scan showed it: the axis name
        // at the chart's lower right, the unit at its upper left.
        ScanChartPanel {
            objectName: "resultChart"
            anchors.fill: parent
            chartModel: page.context ? page.context.chartmodel : null
            Text {
                objectName: "yUnitLabel"
                textFormat: Text.PlainText
                x: 25
                y: 0
                text: page.context ? page.context.yUnit : ""
                color: Colors.greyMediumPositiveDisabled
                font.pixelSize: Fonts.labelRegularSize
            }
        }
    }
    Text {
        objectName: "pageTitle"
        textFormat: Text.PlainText
        x: Layouts.pagetilex
        y: Layouts.pagetiley
        width: Layouts.pagetileWidthLongFormat
        height: Layouts.pagetileHeight
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: page.context ? page.context.pageTitle : ""
        color: Colors.pageTitleTextColor
        font.pixelSize: Fonts.pageTitleFontPixelSize
    }
    FunctionButton {
        objectName: "formatButton"
        x: Layouts.funcbutton_x
        y: 40
        backgroundImage_re: Images.functionButton_Format_Normal
        backgroundImage_pr: Images.functionButton_Format_Pressed
        onClicked: page.context.switchFormat()
    }
    FunctionButton {
        objectName: "printButton"
        x: Layouts.funcbutton_x + 10
        y: 127
        functionButtonWidth: 65
        functionButtonHeight: 65
        enabled: page.context !== undefined && page.context !== null && page.context.isLinePrinterConnected
        backgroundImage_re: enabled ? Images.functionButton_Print_Normal : Images.functionButton_Print_Disabled
        backgroundImage_pr: Images.functionButton_Print_Pressed
        onClicked: {
            page.context.showWaitingPopup()
            page.context.printData()
        }
    }
    FunctionButton {
        objectName: "backButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ybottom
        backgroundImage_re: Images.functionButton_Back_Normal
        backgroundImage_pr: Images.functionButton_Back_Pressed
        onClicked: page.context.goBackButtonEvent()
    }
}
