import QtQuick 2.12
import QtQuick.Controls 2.12
import "../Controls"
import "../Style"

// The calibration standards, ordered by concentration: a tap opens one, add
// opens a new one (up to 25); the menu measures a blank, shows the graph or
// deletes every standard.
ParameterListPage {
    id: page
    objectName: "quantificationDataPointsListPage"
    title: _uvtr.getDatapointsStr()
    model: context ? context.dataPointsModel : null
    addEnabled: context ? context.curveDataPointsCount < 25 : false
    onRowTapped: context.rowClicked(index)
    onAddClicked: context.addDataPointsItem(context.curveDataPointsCount)

    FunctionButton {
        objectName: "menuButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ymiddle + 12
        backgroundImage_re: Images.functionButton_Format_Normal
        backgroundImage_pr: Images.functionButton_Format_Pressed
        onClicked: menu.visible = !menu.visible
    }
    // Drawn above the page, as the other popups are; the menu button opens and
    // closes it, an entry closes it.
    Popup {
        id: menu
        objectName: "dataPointsMenu"
        visible: false
        closePolicy: Popup.NoAutoClose
        x: 180
        y: 110
        width: 210
        height: 3 * 44 + 4
        padding: 2
        background: Rectangle {
            color: Colors.backgroundColor
            border.color: Colors.pageTitleTextColor
        }
        contentItem: Column {
            Repeater {
                model: [["measureBlankEntry", _uvtr.getPopMeasureBlankStr()],
                        ["showGraphEntry", _uvtr.getPopShowGraphStr()],
                        ["deleteAllEntry", _uvtr.getPopDeleteAllDPsStr()]]
                delegate: Rectangle {
                    objectName: modelData[0]
                    width: 206
                    height: 44
                    color: entryArea.pressed ? Colors.pageTitleTextColor : "transparent"
                    Text {
                        textFormat: Text.PlainText
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 10
                        font.pixelSize: Fonts.onlineScreenBlankLamdaFontPixelSize
                        color: entryArea.pressed ? Colors.backgroundColor : Colors.pageTitleTextColor
                        text: modelData[1]
                    }
                    MouseArea {
                        id: entryArea
                        anchors.fill: parent
                        onClicked: {
                            menu.visible = false
                            if (index === 0)
                                page.context.measureBlank()
                            else if (index === 1)
                                page.context.checkDataPointsWhenShowGraph()
                            else
                                page.context.delAllDataPointsItem()
                        }
                    }
                }
            }
        }
    }
}
