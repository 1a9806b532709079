import QtQuick 2.12
import ORV.Controls 1.0
import "../Style"

// One cell of the parameter grid: label above, value below (a yes/no picture
// first for boolean cells), a picture per state, and a help look in help mode.
BaseButton {
    id: cell
    property int tableButtonWidth
    property int tableButtonHeight
    property int xpos
    property int ypos
    property string name
    property string value
    property string nameId
    property string valueIndex
    property string backgroundImage_re: Images.tableCell_re
    property string backgroundImage_pr: Images.tableCell_pr
    property string backgroundImage_di: Images.tableCell_di
    property string backgroundImage_lp: Images.tableCell_lp
    property string backgroundImage_ck: Images.tableCell_pr
    property string backgroundImage_dc: Images.tableCell_dc
    property string onlineHelpText
    property string textFontFamily
    property int textFontPixelSize: Fonts.standardSize
    property bool imagevisible: true
    property bool islabelTextBold: false
    property bool isValueTextBold: true
    property bool isParamter_helpActivated: false
    property string onlineHelpParameterImage_re: Images.tableCell_lp
    property string onlineHelpParameterImage_pr: Images.tableCell_pr
    property bool postionLeftOrRight: false
    property int type: 0
    property int position
    property bool grown: false

    readonly property bool booleanTrue: value === _uvtr.getBoolYesStr() || value === _uvtr.getPeriphal_ConnectedStr()
    property color labelTextColor: isParamter_helpActivated ? Colors.blueStandardNegativeHelp
                                 : enabled ? (pressed ? Colors.neutralLightNegative : Colors.blueLightPositive)
                                           : Colors.greyMediumPositiveDisabled
    property color valueTextColor: isParamter_helpActivated ? Colors.neutralLightNegative
                                 : enabled ? (pressed ? Colors.neutralLightNegative : Colors.blueMediumPositive)
                                           : Colors.greyDarkPositiveDisabled

    background: Item {}
    contentItem: Item {
        Rectangle {
            id: frame
            x: cell.xpos - (cell.grown ? 1 : 0)
            y: cell.ypos - (cell.grown ? 1 : 0)
            width: cell.tableButtonWidth + (cell.grown ? 2 : 0)
            height: cell.tableButtonHeight + (cell.grown ? 2 : 0)
            radius: 1
            color: "transparent"
            Image {
                visible: cell.imagevisible
                width: parent.width - 4
                height: parent.height - 4
                source: cell.enabled ? (cell.longpressed && cell.pressed ? cell.backgroundImage_lp
                                        : cell.pressed || cell.checked ? cell.backgroundImage_pr
                                                                       : cell.backgroundImage_re)
                                     : (cell.checked ? cell.backgroundImage_dc : cell.backgroundImage_di)
            }
            Image {
                anchors.fill: parent
                visible: cell.isParamter_helpActivated
                source: cell.pressed ? cell.onlineHelpParameterImage_pr : cell.onlineHelpParameterImage_re
            }
            CondensingText {
                id: cellName
                objectName: "cellName"
                // At the cell's size, as its neighbours' names: never smaller.
                // A name the regular face does not hold on one line takes the
                // narrow face, and a second line, set closer, where that does
                // not hold it either.
                readonly property bool twoLines: implicitWidth > width
                textFormat: Text.PlainText
                x: 5
                // Inside the cell's picture, which ends 4 px short of the frame.
                width: parent.width - 4 - 2 * x
                // One line centred on the upper half; two from the top, a text
                // size apart, so that the value keeps its line below them.
                y: twoLines ? 0 : parent.height / 4 - height / 2
                height: twoLines ? 2 * font.pixelSize : 34
                verticalAlignment: twoLines ? Text.AlignTop : Text.AlignVCenter
                lineHeightMode: twoLines ? Text.FixedHeight : Text.ProportionalHeight
                lineHeight: twoLines ? font.pixelSize : 1.0
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                text: cell.name
                font.bold: cell.islabelTextBold
                font.pixelSize: cell.textFontPixelSize
                color: cell.labelTextColor
            }
            Image {
                id: booleanImage
                objectName: "booleanImage"
                visible: cell.type === 2
                x: 5
                // Beside the value.
                y: cellValue.y + (cellValue.height - height) / 2
                source: !visible ? ""
                      : cell.isParamter_helpActivated ? (cell.booleanTrue ? Images.boolean_True_HelpActivated
                                                                          : Images.boolean_False_HelpActivated)
                      : cell.enabled ? (cell.booleanTrue ? Images.boolean_True : Images.boolean_False)
                                     : (cell.booleanTrue ? Images.boolean_True_Disabled : Images.boolean_False_Disabled)
            }
            Text {
                id: cellValue
                objectName: "cellValue"
                textFormat: Text.PlainText
                x: booleanImage.visible ? booleanImage.x + booleanImage.width + 5 : 5
                // Below a name of two lines, else the lower half.
                y: cellName.twoLines ? cellName.y + cellName.height : parent.height / 2
                width: parent.width - x - 5
                height: cellName.twoLines ? parent.height - 4 - y : parent.height / 2
                verticalAlignment: Text.AlignVCenter
                // A long value (a test's name) shrinks to its cell before it is cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                elide: Text.ElideRight
                text: cell.value
                font.bold: cell.isValueTextBold
                font.pixelSize: cell.textFontPixelSize
                color: cell.valueTextColor
            }
        }
    }

    // The cell's own touch: grows while pressed, no click feedback.
    MouseArea {
        id: touch
        objectName: "cellTouch"
        anchors.fill: parent
        z: 10
        enabled: cell.enabled
        pressAndHoldInterval: cell.longpressDuration
        onContainsPressChanged: cell.pressed = containsPress
        onPressed: {
            if (!cell.isParamter_helpActivated)
                cell.grown = true
            cell.imagevisible = true
            if (cell.longpressable)
                cell.longpressed = false
        }
        onPressAndHold: if (cell.longpressable) cell.longpressed = true
        onReleased: {
            cell.grown = false
            cell.pressed = false
            const inside = containsMouse
            if (cell.checkable) {
                if (inside)
                    cell.checked = !cell.checked
            } else if (cell.longpressed && inside) {
                cell.longpressed = false
                cell.longClicked()
            } else if (inside) {
                cell.clicked()
            }
        }
    }
}
