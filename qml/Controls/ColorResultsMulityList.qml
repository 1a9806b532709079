import QtQuick 2.12
import "../Style"

// Colour results of several scales in a list; the columns follow the scale.
// With the AV filter a red note lies across the list; the foot text below.
Item {
    id: panel
    readonly property var screen: typeof context !== "undefined" ? context : null
    readonly property string scale: screen && screen.colorScale !== undefined ? screen.colorScale : ""
    readonly property bool avFilter: screen !== null && screen.isResAVFilterVisible === true
    // Names the list's cells as colour results (their text places).
    readonly property bool colourResults: true

    HeaderedList {
        id: results
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: foot.top
        model: panel.screen ? panel.screen.resModel : null
        columnWidths: panel.scale === _uvtr.getEColorScale_astmStr() || panel.scale === _uvtr.getEColorScale_color410Str()
                      ? [50, 50] : panel.scale === _uvtr.getEColorScale_avStr() ? [65, 35] : [60, 40]
        headerHeight: ListTableHeaders.colorListTableHeaderStyle.headerHeight
        headerStyle: ListTableHeaders.colorListTableHeaderStyle
        listStyle: Lists.colorResultListStyle
        splitLines: true
    }
    Rectangle {
        objectName: "avFilterStrip"
        visible: panel.avFilter
        // Two lines at the smallest size for the longest note.
        y: 103
        width: parent.width
        height: 34
        color: "#F0F3FF"
        Text {
            objectName: "avFilterText"
            textFormat: Text.PlainText
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            text: panel.screen && panel.avFilter ? panel.screen.resAVFilterText : ""
            color: "red"
            font.pixelSize: Fonts.colorResFooterTextPixelSize
            // A note the row does not hold shrinks, then wraps to a second line.
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#ACB6E0" }
    }
    Text {
        id: foot
        objectName: "resFootText"
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        height: text === "" ? 0 : implicitHeight
        text: panel.screen && panel.screen.resFootText !== undefined ? panel.screen.resFootText : ""
        color: Colors.greyMediumPositiveDisabled
        font.pixelSize: Fonts.labelRegularSize
        wrapMode: Text.WordWrap
    }
}
