import QtQuick 2.12
import QtQuick.Controls 2.12
import "../Style"

// The parameter grid: six cells a page from `tableContents` (rows of name,
// value, help text, type 0 normal / 1 choice list / 2 boolean, read-only),
// paging, online help, start and print buttons. The page decides what a tap
// on a cell does; boolean cells flip here.
TableBasePage {
    id: parameters
    pagetile: "Parameter editor"
    showtitle: true
    showBackBtn: true
    image_x_pos: -7
    image_y_pos: 33

    property var tableContents: []
    property int tableSumPagesNum: Math.ceil(tableContents.length / 6)
    property int currentSelectedTablePageIndex: 0
    property var currentTableContent: []
    property bool isOnlineHelpButtonClicked: false
    property bool mouseAreaEnable: true
    property bool showPrintBtn: true
    property bool enablePrintBtn: true
    property bool showStartBtn: true
    property bool showSwithPageArea: true
    property bool startBtnEnabled: true
    property bool isExpertMode: true
    property bool isSpecialControlButtonEnable: false
    property string tableButton3Value: ""
    property bool inputBlocked: false
    // The screen context of the page that holds the grid.
    readonly property var pageContext: typeof context !== "undefined" ? context : null

    readonly property int tableCellWidth: 192
    readonly property int tableCellHight: 60
    // Where the cells are while no row has grown (see rowHeights).
    readonly property var cellPositions: [[1, 1], [194, 1], [1, 62], [194, 62], [1, 123], [194, 123]]
    readonly property int tableCell_1_x: cellPositions[0][0]
    readonly property int tableCell_1_y: rowTops[0]
    readonly property int tableCell_2_x: cellPositions[1][0]
    readonly property int tableCell_2_y: rowTops[0]
    readonly property int tableCell_3_x: cellPositions[2][0]
    readonly property int tableCell_3_y: rowTops[1]
    readonly property int tableCell_4_x: cellPositions[3][0]
    readonly property int tableCell_4_y: rowTops[1]
    readonly property int tableCell_5_x: cellPositions[4][0]
    readonly property int tableCell_5_y: rowTops[2]
    readonly property int tableCell_6_x: cellPositions[5][0]
    readonly property int tableCell_6_y: rowTops[2]
    readonly property int abstableCell_1_x: Layouts.parameterTable_x + tableCell_1_x
    readonly property int abstableCell_1_y: Layouts.parameterTable_y + tableCell_1_y
    readonly property int abstableCell_2_x: Layouts.parameterTable_x + tableCell_2_x
    readonly property int abstableCell_2_y: Layouts.parameterTable_y + tableCell_2_y
    readonly property int abstableCell_3_x: Layouts.parameterTable_x + tableCell_3_x
    readonly property int abstableCell_3_y: Layouts.parameterTable_y + tableCell_3_y
    readonly property int abstableCell_4_x: Layouts.parameterTable_x + tableCell_4_x
    readonly property int abstableCell_4_y: Layouts.parameterTable_y + tableCell_4_y
    readonly property int abstableCell_5_x: Layouts.parameterTable_x + tableCell_5_x
    readonly property int abstableCell_5_y: Layouts.parameterTable_y + tableCell_5_y
    readonly property int abstableCell_6_x: Layouts.parameterTable_x + tableCell_6_x
    readonly property int abstableCell_6_y: Layouts.parameterTable_y + tableCell_6_y

    signal paramterButtonClick(var tablebutton)
    signal insertTableContents_command(int index, string name1, string value1, string onlineHelpText,
                                       int button_type, bool readOnly)
    signal deleteTableContents_command(int index, int num)
    signal setParameterValue(string popUpTitle, string res)
    signal clickOnlineHelpBtnCommand()
    signal clickPrintBtnCommand()

    readonly property var cells: [cell1, cell2, cell3, cell4, cell5, cell6]

    // The rows' heights: a row with a cell whose label takes two lines and
    // whose value has no room beside them grows to that cell's tall height,
    // taking it from the other rows while they keep room for a label and a
    // value (minimumCellHight); where they would not, no row grows.
    readonly property int minimumCellHight: 53
    readonly property var rowHeights: {
        const tall = []
        for (let row = 0; row < 3; ++row)
            tall.push([cells[2 * row], cells[2 * row + 1]].some(c => c.visible && c.wantsTall))
        const grown = tall.filter(t => t).length
        const room = 3 * tableCellHight
        if (grown === 0 || grown === 3)
            return [tableCellHight, tableCellHight, tableCellHight]
        const short_ = Math.floor((room - grown * cell1.tallHeight) / (3 - grown))
        if (short_ < minimumCellHight)
            return [tableCellHight, tableCellHight, tableCellHight]
        return tall.map(t => t ? room - (3 - grown) * short_ - (grown - 1) * cell1.tallHeight : short_)
    }
    readonly property var rowTops: [1, 2 + rowHeights[0], 3 + rowHeights[0] + rowHeights[1]]

    function initCurrentTable(page) {
        const rows = tableContents.slice(page * 6, page * 6 + 6)
        currentTableContent = rows
        for (let i = 0; i < 6; ++i) {
            const cell = cells[i]
            if (i < rows.length) {
                cell.name = rows[i][0]
                cell.value = rows[i][1]
                cell.onlineHelpText = rows[i][2]
                cell.type = rows[i][3]
                const lastOfPage = (rows.length === 5 && i === 4) || (rows.length === 6 && i === 5)
                cell.enabled = (isExpertMode && !rows[i][4]) || cell.isParamter_helpActivated
                               || (lastOfPage && isSpecialControlButtonEnable)
                cell.visible = true
            } else {
                cell.visible = false
            }
        }
    }
    function insertTableContents(index, name, value, helpText, type, readOnly) {
        const rows = tableContents.slice()
        rows.splice(index, 0, [name, value, helpText, type, readOnly === undefined ? false : readOnly])
        tableContents = rows
    }
    function deleteTableContents(index, count) {
        const rows = tableContents.slice()
        rows.splice(index, count)
        tableContents = rows
    }
    function findTableContentsItemByName(name) {
        return getTableCellIndexByName(name) >= 0
    }
    function deleTableContentsItemByName(name, number) {
        const index = getTableCellIndexByName(name)
        if (index >= 0)
            deleteTableContents(index, number)
    }
    function getTableCellIndexByName(name) {
        for (let i = 0; i < tableContents.length; ++i)
            if (tableContents[i][0] === name)
                return i
        return -1
    }
    // The row of a cell at y (in the grid or on the page); -1 for none.
    function getTableCellPositionType(y) {
        for (let row = 0; row < 3; ++row)
            if (y === rowTops[row] || y === Layouts.parameterTable_y + rowTops[row])
                return row
        return -1
    }
    function setStartButtonEnabled() {
        return true
    }
    function setHelpMode(on) {
        isOnlineHelpButtonClicked = on
        for (let i = 0; i < 6; ++i) {
            cells[i].isParamter_helpActivated = on
            if (on)
                cells[i].enabled = true
        }
        if (!on)
            initCurrentTable(currentSelectedTablePageIndex)
    }
    function tableButtonClick(cell) {
        if (!mouseAreaEnable)
            return
        if (isOnlineHelpButtonClicked) {
            onlineHelp.title = cell.name
            onlineHelp.content = cell.onlineHelpText
            onlineHelp.open()
            return
        }
        if (cell.type === 2) {
            const flipped = cell.value === _uvtr.getBoolYesStr() ? _uvtr.getBoolNoStr()
                          : cell.value === _uvtr.getBoolNoStr() ? _uvtr.getBoolYesStr()
                          : cell.value === _nonuvtr.getBoolOnStr() ? _nonuvtr.getBoolOffStr()
                          : cell.value === _nonuvtr.getBoolOffStr() ? _nonuvtr.getBoolOnStr() : cell.value
            if (flipped !== cell.value) {
                cell.value = flipped
                const index = getTableCellIndexByName(cell.name)
                if (index >= 0) {
                    const rows = tableContents.slice()
                    rows[index] = rows[index].slice()
                    rows[index][1] = flipped
                    tableContents = rows
                }
            }
        }
        paramterButtonClick(cell)
    }

    onTableButton3ValueChanged: cell3.value = tableButton3Value
    onInsertTableContents_command: {
        insertTableContents(index, name1, value1, onlineHelpText, button_type, readOnly)
        initCurrentTable(currentSelectedTablePageIndex)
    }
    onDeleteTableContents_command: {
        deleteTableContents(index, num)
        initCurrentTable(currentSelectedTablePageIndex)
    }
    onClickOnlineHelpBtnCommand: setHelpMode(!isOnlineHelpButtonClicked)
    onBackClick: if (pageContext && pageContext.goBackButtonEvent) pageContext.goBackButtonEvent()
    Component.onCompleted: initCurrentTable(currentSelectedTablePageIndex)

    Item {
        id: grid
        objectName: "parameterGrid"
        x: Layouts.parameterTable_x
        y: Layouts.parameterTable_y
        width: 2 * parameters.tableCellWidth + 3
        height: 3 * parameters.tableCellHight + 3
        TableButton { id: cell1; objectName: "tableCell1"; position: 1 }
        TableButton { id: cell2; objectName: "tableCell2"; position: 2; postionLeftOrRight: true }
        TableButton { id: cell3; objectName: "tableCell3"; position: 3 }
        TableButton { id: cell4; objectName: "tableCell4"; position: 4; postionLeftOrRight: true }
        TableButton { id: cell5; objectName: "tableCell5"; position: 5 }
        TableButton { id: cell6; objectName: "tableCell6"; position: 6; postionLeftOrRight: true }
        Component.onCompleted: {
            for (let i = 0; i < 6; ++i) {
                const cell = parameters.cells[i]
                const row = Math.floor(i / 2)
                cell.x = parameters.cellPositions[i][0]
                cell.y = Qt.binding(() => parameters.rowTops[row])
                cell.width = parameters.tableCellWidth
                cell.height = Qt.binding(() => parameters.rowHeights[row])
                cell.tableButtonWidth = parameters.tableCellWidth
                cell.tableButtonHeight = Qt.binding(() => parameters.rowHeights[row])
                cell.clicked.connect(function(c) { return function() { parameters.tableButtonClick(c) } }(cell))
            }
        }
    }

    // Paging
    Image {
        visible: parameters.showSwithPageArea
        x: Layouts.pagingImage_x
        y: Layouts.pagingImage_y
        source: Images.paging_Area
    }
    PictureButton {
        id: pageLeft
        objectName: "pageLeft"
        visible: parameters.showSwithPageArea
        x: Layouts.pagingLeftButton_x
        y: Layouts.pagingButton_y
        width: Layouts.pagingButtonWidth
        height: Layouts.pagingButtonHeight
        enabled: parameters.currentSelectedTablePageIndex > 0
        backgroundImage_re: Images.paging_Left_Normal
        backgroundImage_pr: Images.paging_Left_Pressed
        backgroundImage_dc: Images.paging_Left_Disabled
        onPictureBtnPressed: parameters.inputBlocked = true
        onPictureBtnRelease: parameters.inputBlocked = false
        onClick: {
            if (parameters.currentSelectedTablePageIndex > 0) {
                parameters.initCurrentTable(parameters.currentSelectedTablePageIndex - 1)
                parameters.currentSelectedTablePageIndex -= 1
            }
        }
    }
    Text {
        objectName: "pageInfo"
        textFormat: Text.PlainText
        visible: parameters.showSwithPageArea
        x: Layouts.pageInfo_x
        y: Layouts.pageInfo_y
        width: Layouts.pageInfoWidth
        height: Layouts.pageInfoHeight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Colors.pageInfoTextColor
        font.pixelSize: Fonts.pageInfoFontPixelSize
        text: (parameters.currentSelectedTablePageIndex + 1) + "/" + parameters.tableSumPagesNum
    }
    PictureButton {
        id: pageRight
        objectName: "pageRight"
        visible: parameters.showSwithPageArea
        x: Layouts.pagingRightButton_x
        y: Layouts.pagingButton_y
        width: Layouts.pagingButtonWidth
        height: Layouts.pagingButtonHeight
        enabled: parameters.currentSelectedTablePageIndex + 1 < parameters.tableSumPagesNum
        backgroundImage_re: Images.paging_Right_Normal
        backgroundImage_pr: Images.paging_Right_Pressed
        backgroundImage_dc: Images.paging_Right_Disabled
        onPictureBtnPressed: parameters.inputBlocked = true
        onPictureBtnRelease: parameters.inputBlocked = false
        onClick: {
            if (parameters.currentSelectedTablePageIndex + 1 < parameters.tableSumPagesNum) {
                parameters.initCurrentTable(parameters.currentSelectedTablePageIndex + 1)
                parameters.currentSelectedTablePageIndex += 1
            }
        }
    }

    // Online help
    Image {
        x: Layouts.onlineHelpBackground_x
        y: Layouts.onlineHelpBackground_y
        source: Images.onlineHelp_Button_Background
    }
    PictureButton {
        objectName: "helpButton"
        x: Layouts.onlineHelpButton_x
        y: Layouts.onlineHelpButton_y
        width: Layouts.onlineHelpButtonWidth
        height: Layouts.onlineHelpButtonHeight
        backgroundImage_re: parameters.isOnlineHelpButtonClicked ? Images.onlineHelp_Button_pressed
                                                                 : Images.onlineHelp_Button_normal
        backgroundImage_pr: Images.onlineHelp_Button_pressed
        backgroundImage_dc: Images.onlineHelp_Button_disabled
        onPictureBtnPressed: parameters.inputBlocked = true
        onPictureBtnRelease: parameters.inputBlocked = false
        onClick: parameters.setHelpMode(!parameters.isOnlineHelpButtonClicked)
    }

    // Start and print
    PictureButton {
        objectName: "startButton"
        visible: parameters.showStartBtn
        enabled: parameters.startBtnEnabled
        x: Layouts.functionStartButton_x
        y: Layouts.functionStartButton_y
        width: Layouts.funcbuttonwidth
        height: Layouts.funcbuttonheight
        delayActionEnable: true
        delayTime: 500
        backgroundImage_re: Images.functionButton_Start_Normal
        backgroundImage_pr: Images.functionButton_Start_Pressed
        backgroundImage_dc: Images.functionButton_Start_Disabled
        onPictureBtnPressed: parameters.inputBlocked = true
        onPictureBtnRelease: parameters.inputBlocked = false
        onClick: if (parameters.pageContext && parameters.pageContext.startButtonEvent)
                     parameters.pageContext.startButtonEvent()
    }
    PictureButton {
        objectName: "printButton"
        visible: parameters.showPrintBtn
        enabled: parameters.enablePrintBtn
        x: Layouts.smallFuncbutton_x
        y: Layouts.printButton_y
        width: Layouts.smallFuncbuttonwidth
        height: Layouts.smallFuncbuttonheight
        backgroundImage_re: Images.functionButton_Print_Normal
        backgroundImage_pr: Images.functionButton_Print_Pressed
        backgroundImage_dc: Images.functionButton_Print_Disabled
        onPictureBtnPressed: parameters.inputBlocked = true
        onPictureBtnRelease: parameters.inputBlocked = false
        onClick: parameters.clickPrintBtnCommand()
    }

    // Help mode ends with the help text it opened, so that "?" starts it
    // again and the next tap on a cell is one for its setting.
    PopUpOnlineHelp {
        id: onlineHelp
        objectName: "onlineHelp"
        onClosed: parameters.setHelpMode(false)
    }

    // Blocks every touch while the context waits or a picture button is held.
    Popup {
        objectName: "inputBlock"
        x: 0
        y: 0
        width: Layouts.viewWidth
        height: Layouts.viewHeight
        modal: true
        dim: false
        closePolicy: Popup.NoAutoClose
        background: Item {}
        visible: parameters.visible && (parameters.inputBlocked
                                        || (parameters.pageContext !== null
                                            && parameters.pageContext.isWaittingShow === true))
    }
}
