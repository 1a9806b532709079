import QtQuick 2.12
import QtTest 1.2
import "qrc:/Controls" as App
import "qrc:/Style"

// The parameter grid: pages, the enable rule, help mode, boolean cells, the
// start button's delay and the choice list beside a cell.
Item {
    id: root
    width: 480
    height: 272
    // The page's screen context, read by name as on a real page.
    property var context: screen

    function rows(count) {
        const table = []
        for (let i = 0; i < count; ++i)
            table.push(["Parameter " + (i + 1), "Value " + (i + 1), "Help of " + (i + 1), 0, i === 1])
        return table
    }

    // The page's screen context.
    QtObject {
        id: screen
        property bool isWaittingShow: false
        property int starts: 0
        function startButtonEvent() { ++starts }
        function goBackButtonEvent() {}
    }
    Item {
        id: page
        anchors.fill: parent
        App.Parameters {
            id: parameters
            tableContents: root.rows(13)
        }
        App.PopUpList {
            id: choices
            listModel: ListModel {
                ListElement { value: "0.1 mm" }
                ListElement { value: "1 mm" }
                ListElement { value: "2 mm" }
                ListElement { value: "5 mm" }
                ListElement { value: "10 mm" }
                ListElement { value: "20 mm" }
                ListElement { value: "50 mm" }
            }
            popUpTitle: "Path length"
        }
    }
    SignalSpy { id: cellTaps; target: parameters; signalName: "paramterButtonClick" }

    TestCase {
        name: "Parameters"
        when: windowShown

        function cell(n) { return findChild(parameters, "tableCell" + n) }
        function showPage(index) {
            parameters.currentSelectedTablePageIndex = index
            parameters.initCurrentTable(index)
        }
        function init() {
            parameters.tableContents = root.rows(13)
            parameters.isExpertMode = true
            parameters.isSpecialControlButtonEnable = false
            if (parameters.isOnlineHelpButtonClicked)
                parameters.setHelpMode(false)
            showPage(0)
            cellTaps.clear()
        }

        function test_thirteenRowsMakeThreePages() {
            compare(parameters.tableSumPagesNum, 3)
            const right = findChild(parameters, "pageRight")
            const left = findChild(parameters, "pageLeft")
            compare(left.enabled, false)
            compare(right.enabled, true)
            showPage(2)
            compare(cell(1).visible, true)
            compare(cell(1).name, "Parameter 13")
            compare(cell(2).visible, false)
            compare(right.enabled, false)
            compare(findChild(parameters, "pageInfo").text, "3/3")
        }

        function test_anEmptyTableShowsNoCell() {
            parameters.tableContents = []
            showPage(0)
            compare(parameters.tableSumPagesNum, 0)
            for (let n = 1; n <= 6; ++n)
                compare(cell(n).visible, false)
            compare(findChild(parameters, "pageInfo").text, "1/0")
        }

        function test_enableRule() {
            compare(cell(2).enabled, false) // read-only
            parameters.isExpertMode = false
            parameters.isSpecialControlButtonEnable = true
            showPage(0)
            compare(cell(1).enabled, false)
            compare(cell(6).enabled, true) // the last cell of a full page
            showPage(2)
            compare(cell(1).enabled, false) // one row: not the special fifth or sixth
        }

        function test_helpModeOpensHelpAndEndsWithTheRuleAgain() {
            parameters.isExpertMode = false
            showPage(0)
            parameters.clickOnlineHelpBtnCommand()
            compare(cell(2).enabled, true)
            compare(cell(2).isParamter_helpActivated, true)
            mouseClick(cell(2))
            const help = findChild(parameters, "onlineHelp")
            tryCompare(help, "opened", true)
            compare(help.title, "Parameter 2")
            compare(help.content, "Help of 2")
            compare(cellTaps.count, 0)
            help.close()
            tryCompare(help, "visible", false)
            // A closed help text ends help mode: the rule holds again and
            // "?" starts help mode anew.
            for (let n = 1; n <= 6; ++n) {
                compare(cell(n).isParamter_helpActivated, false)
                compare(cell(n).enabled, false)
            }
            parameters.clickOnlineHelpBtnCommand()
            compare(cell(2).isParamter_helpActivated, true)
            parameters.clickOnlineHelpBtnCommand()
            compare(cell(2).isParamter_helpActivated, false)
        }

        function test_booleanCellsFlip() {
            parameters.tableContents = [["Lamp", _nonuvtr.getBoolOnStr(), "", 2, false],
                                        ["Print", _uvtr.getBoolYesStr(), "", 2, false],
                                        ["Odd", "maybe", "", 2, false]]
            showPage(0)
            mouseClick(cell(1))
            compare(cell(1).value, _nonuvtr.getBoolOffStr())
            compare(parameters.tableContents[0][1], _nonuvtr.getBoolOffStr())
            mouseClick(cell(2))
            compare(parameters.tableContents[1][1], _uvtr.getBoolNoStr())
            mouseClick(cell(3))
            compare(cell(3).value, "maybe")
            compare(cellTaps.count, 3)
        }

        function test_startButtonCallsTheContextLaterAndBlocksInput() {
            const start = findChild(parameters, "startButton")
            screen.starts = 0
            mouseClick(start)
            compare(screen.starts, 0)
            compare(parameters.inputBlocked, true)
            tryCompare(screen, "starts", 1, 3000)
            tryCompare(parameters, "inputBlocked", false, 3000)
        }

        function test_choiceListBesideABottomCell() {
            choices.itemsNumber = 7
            choices.itemList_Nose_Left_Or_Right = false
            choices.placeBeside(parameters.abstableCell_5_x, parameters.abstableCell_5_y, 60,
                                parameters.getTableCellPositionType(parameters.tableCell_5_y))
            choices.open()
            tryCompare(choices, "opened", true)
            compare(choices.height, 27 + 5 * 47 + 4)
            compare(choices.y + choices.height, 272 - 3)
            compare(choices.width, 408)
            compare(findChild(choices.contentItem, "choiceList").height, 5 * 47)
            choices.close()
            tryCompare(choices, "visible", false)
        }
    }
}
