import QtQuick 2.12
import QtQuick.Controls 2.12
import ORV.Controls 1.0
import "../Style"

// One tab of the parameter and measurement tab rows: as wide as its text
// plus 28, up to its share of the row (maximumWidth), where a longer text
// takes the narrow face; taller when checked, on the action-button gradients.
TabButton {
    id: tab
    property Gradient disabledGradient: Colors.gradientActionButtonBackground_dc
    property real maximumWidth: Number.POSITIVE_INFINITY
    // A label too wide for its tab in the narrow face takes two lines and
    // shrinks to fit them (down to 12 px).
    property bool twoLines: false
    // The width the tab takes for its whole label on one line.
    readonly property real naturalWidth: Math.ceil(label.regularWidth) + 28
    width: Math.min(naturalWidth, maximumWidth)
    height: checked ? 39 : 34
    // Bottom-aligned in the 39-pixel row.
    y: 39 - height
    // The label is centred in the whole tab (the unchecked tab is too low for
    // the default padding); the row still sizes itself by the checked tab.
    topPadding: 0
    bottomPadding: 0
    // The label may take all but the tab's rounded edges.
    leftPadding: 4
    rightPadding: 4
    implicitHeight: 39
    contentItem: CondensingText {
        id: label
        objectName: "tabLabel"
        // The room the label may grow to, read by the page tests.
        readonly property real placeWidth: isFinite(tab.maximumWidth) ? tab.maximumWidth - tab.leftPadding - tab.rightPadding
                                                                      : 0
        textFormat: Text.PlainText
        wrapMode: tab.twoLines ? Text.WordWrap : Text.NoWrap
        maximumLineCount: 2
        fontSizeMode: tab.twoLines ? Text.Fit : Text.FixedSize
        minimumPixelSize: 12
        text: tab.text
        font.bold: true
        font.pixelSize: Fonts.standardSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: !tab.enabled ? Colors.greyLightPositiveDisabled
             : tab.pressed && !tab.checked ? Colors.neutralLightNegative : Colors.blueDarkPositive
    }
    background: Rectangle {
        radius: 3
        border.color: "#8C9ECE"
        gradient: !tab.enabled ? tab.disabledGradient
                : tab.checked ? Colors.gradientActionButtonBackground_se
                : tab.pressed ? Colors.gradientActionButtonBackground_pr : Colors.gradientActionButtonBackground_re
    }
}
