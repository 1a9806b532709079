import QtQuick 2.12
import "../Style"

// The sample measurements of a test kit: the results list and, below it,
// the absorbance, the batch number and the sample ID in three strips.
Item {
    id: panel
    readonly property var screen: typeof context !== "undefined" ? context : null
    function member(name) {
        return screen && screen[name] !== undefined ? screen[name] : ""
    }

    HeaderedList {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: absorbance.top
        model: panel.screen ? panel.screen.model : null
        columnWidths: panel.screen && panel.screen.columnNums === 2 ? [50, 50] : [36, 32, 32]
        headerHeight: 34
        splitLines: true
        rowsDisabled: panel.screen !== null && panel.screen.isUserStop === true
        listStyle: Lists.onlineSpectroStartAListStyle
    }
    Repeater {
        model: [
            { name: "absorbanceStrip", height: 26, bottom: 52, gradient: Lists.onlineSpectroStartAListStyle.rowBackgroundGradientRegular,
              text: _uvtr.getAbsorbanceStr() + (panel.member("differentiationValue") === _uvtr.getBoolYesStr() ? " A/B: " : ": ")
                    + panel.member("absorbanceValue") },
            { name: "lotIdStrip", height: 27, bottom: 25, gradient: Lists.resultListStyle.rowBackgroundGradientRegular,
              text: _uvtr.getLotIdStr() + ": " + panel.member("lotIdValue") },
            { name: "sampleIdStrip", height: 26, bottom: 1, gradient: Lists.resultListStyle.rowBackgroundGradientRegular,
              text: _uvtr.getSampleIDStr() + ": " + panel.member("sampeIdValue") }
        ]
        Rectangle {
            objectName: modelData.name
            y: panel.height - modelData.bottom - height
            width: panel.width
            height: modelData.height
            gradient: modelData.gradient
            border.color: "#ACB6E0"
            Text {
                objectName: modelData.name + "Text"
                textFormat: Text.PlainText
                anchors.fill: parent
                anchors.leftMargin: 9
                text: modelData.text
                color: "#002366"
                font.pixelSize: Fonts.colorResFooterTextPixelSize
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
    }
    // The top of the absorbance strip.
    Item { id: absorbance; y: panel.height - 52 - 26; width: 1; height: 1 }
}
