import QtQuick 2.12
import ORV.Controls 1.0
import "../Style"

// One cell of the parameter grid: label above, value below (a yes/no picture
// first for boolean cells), a picture per state, and a help look in help mode.
//
// A label the cell does not hold on one line takes two, at the cell's size;
// its value then stands beside the label's last line where it fits there,
// else below it in a taller cell (wantsTall: the grid gives it the height
// when its other rows keep theirs), else beside the last line made smaller.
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

    // The height a cell needs for a label of two lines with its value below.
    readonly property int tallHeight: Layouts.tableCellTallHeight
    readonly property bool twoLines: cellName.twoLines
    // The label's last line as laid out, and the value with its picture.
    property real nameLastLineWidth: 0
    // The last line of the name wrapped in the regular face.
    property real regularLastLineWidth: 0
    readonly property real valueWidth: (type === 2 ? booleanImage.width + valueGap : 0) + valueMetrics.advanceWidth
    readonly property bool valueBeside: twoLines && nameLastLineWidth + besideGap + valueWidth <= cellName.width
    readonly property bool wantsTall: twoLines && !valueBeside
    readonly property bool valueBelow: wantsTall && tableButtonHeight >= tallHeight

    // The lines of the cell, by their baselines inside the cell's picture
    // (which ends 4 px short of the frame): a line takes its face's ascent
    // above its baseline and its descent below, and a one-line name and the
    // value are centred on their capitals, all in the face the cell shows
    // (a Thai or CJK face reaches higher and lower than Noto Sans).
    readonly property real pictureHeight: tableButtonHeight - 4
    readonly property real capHeight: Math.round(lineMetrics.tightBoundingRect("H").height)
    readonly property real ascender: Math.round(lineMetrics.ascent)
    readonly property real descent: Math.round(lineMetrics.descent)
    readonly property int valueGap: Layouts.tableCellValueGap
    readonly property int besideGap: Layouts.tableCellBesideGap
    // Two label lines apart: closer with a value below them.
    readonly property real namePitch: Math.round(lineMetrics.lineSpacing * (valueBelow ? Layouts.tableCellTightNamePitch
                                                                                      : Layouts.tableCellNamePitch))
    // From the label's last line down to a value below it.
    readonly property real valuePitch: Math.round(lineMetrics.lineSpacing * Layouts.tableCellValuePitch)
    readonly property real inkHeight: !twoLines ? 0
                                    : namePitch + (valueBelow ? valuePitch : 0) + ascender + descent
    readonly property real nameBaseline: twoLines ? (pictureHeight - inkHeight) / 2 + ascender
                                                  : pictureHeight / 4 + capHeight / 2
    readonly property real valueBaseline: !twoLines ? pictureHeight * 3 / 4 + capHeight / 2
                                        : nameBaseline + namePitch + (valueBelow ? valuePitch : 0)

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
                // A name the regular face does not hold on one line takes a
                // second line in it; only a name that does not fit so takes
                // the narrow face, on one line or two.
                readonly property bool twoLines: implicitWidth > width
                // Its room, read by the page tests (a name in the regular face
                // may be about as wide as the cell).
                readonly property real placeWidth: width
                // Every row the grid gives holds two lines (the faces share
                // their heights), so this reads the name's width alone: the
                // row's height follows the name, not the name the row's. Two
                // lines in the regular face only where the value stays beside
                // the last one: else the narrow face, which leaves it room.
                holdsRegular: regularLines.lineCount <= 2 && regularLines.contentWidth <= width
                              && (regularLines.lineCount < 2
                                  || cell.regularLastLineWidth + cell.besideGap + cell.valueWidth <= width)
                // What the regular face holds is not cut (and Qt keeps a cut it
                // made in the narrow face when the face changes).
                elide: holdsRegular ? Text.ElideNone : Text.ElideRight
                textFormat: Text.PlainText
                x: 5
                // Inside the cell's picture.
                width: parent.width - 4 - 2 * x
                y: cell.nameBaseline - baselineOffset
                height: (twoLines ? cell.namePitch : 0) + lineMetrics.height
                lineHeightMode: twoLines ? Text.FixedHeight : Text.ProportionalHeight
                lineHeight: twoLines ? cell.namePitch : 1.0
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                text: cell.name
                font.bold: cell.islabelTextBold
                font.pixelSize: cell.textFontPixelSize
                color: cell.labelTextColor
                FontMetrics {
                    id: lineMetrics
                    font: cellName.font
                }
            }
            // The name wrapped in the regular face, its lines uncounted.
            Text {
                id: regularLines
                textFormat: Text.PlainText
                visible: false
                width: cellName.width
                wrapMode: Text.WordWrap
                text: cellName.text
                font.family: cellName.regularFamily
                font.pixelSize: cell.textFontPixelSize
                font.bold: cell.islabelTextBold
                onLineLaidOut: if (line.isLast) cell.regularLastLineWidth = line.implicitWidth
            }
            // The name's lines as the cell lays them out, measured apart:
            // where the last one ends decides where the value goes.
            Text {
                textFormat: Text.PlainText
                visible: false
                width: cellName.width
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: cellName.text
                font: cellName.font
                onLineLaidOut: if (line.isLast) cell.nameLastLineWidth = line.implicitWidth
            }
            Image {
                id: booleanImage
                objectName: "booleanImage"
                visible: cell.type === 2
                // Before the value, centred on its capitals.
                x: cellValue.x - width - cell.valueGap
                y: cell.valueBaseline - cell.capHeight / 2 - height / 2
                source: !visible ? ""
                      : cell.isParamter_helpActivated ? (cell.booleanTrue ? Images.boolean_True_HelpActivated
                                                                          : Images.boolean_False_HelpActivated)
                      : cell.enabled ? (cell.booleanTrue ? Images.boolean_True : Images.boolean_False)
                                     : (cell.booleanTrue ? Images.boolean_True_Disabled : Images.boolean_False_Disabled)
            }
            TextMetrics {
                id: valueMetrics
                font: cellValue.font
                text: cell.value
            }
            Text {
                id: cellValue
                objectName: "cellValue"
                textFormat: Text.PlainText
                readonly property real picture: booleanImage.visible ? booleanImage.width + cell.valueGap : 0
                readonly property real rightEdge: cellName.x + cellName.width
                // Below the label; beside the last line of a label of two
                // lines, at the cell's right edge, or right after that line
                // where it has to shrink to fit.
                x: !cell.twoLines || cell.valueBelow
                   ? cellName.x + picture
                   : Math.max(cellName.x + cell.nameLastLineWidth + cell.besideGap + picture,
                              rightEdge - Math.ceil(valueMetrics.advanceWidth))
                y: cell.valueBaseline - baselineOffset
                width: rightEdge - x
                // A long value (a test's name) shrinks to its room before it is cut.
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
