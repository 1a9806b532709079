import QtQuick 2.12
import "../Style"

// The prompt tab of the online pages: a picture of what to do next above a
// line, the tip text below it. The picture is chosen each time the tip text
// changes: the test kit's barcode, placing the cuvette and closing the lid
// (lid open), or opening the lid (lid closed).
Item {
    id: prompt
    objectName: "measurementPrompt"
    property var context
    property string tipText
    // 0 barcode, 1 place the cuvette and close the lid, 2 open the lid.
    property int picture: 2

    // The screen's lid state as it is now (closed when it has none).
    function lidClosed() {
        return !prompt.context || prompt.context.isLidClose === undefined || prompt.context.isLidClose
    }
    function choosePicture() {
        if (prompt.tipText === _uvtr.getScan2DBarcodePromptTextStr())
            prompt.picture = 0
        else if (!prompt.lidClosed()
                 || prompt.tipText === _uvtr.getInsertSampleStr().arg(_uvtr.getStartWhenLidCloseStr()))
            prompt.picture = 1
        else
            prompt.picture = 2
    }
    onTipTextChanged: choosePicture()
    Component.onCompleted: choosePicture()

    Item {
        id: pictureArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: line.top
        Image {
            objectName: "promptBarcodePicture"
            visible: prompt.picture === 0
            anchors.centerIn: parent
            width: sourceSize.width * 0.55
            height: sourceSize.height * 0.55
            source: Images.instruction_viewer_continue_QR_reader_installed
        }
        DynamicImage {
            objectName: "promptPlaceCuvettePicture"
            visible: prompt.picture === 1
            anchors.fill: parent
            anchors.margins: 4
            sourceImage1: Images.instruction_viewer_place_cuvette
            sourceImage2: Images.instruction_viewer_close_lid
            bTimerEnable: visible
            bTimerStart: visible
        }
        DynamicImage {
            objectName: "promptOpenLidPicture"
            visible: prompt.picture === 2
            anchors.fill: parent
            anchors.margins: 4
            sourceImage1: Images.instruction_viewer_open_lid_anim_1_push
            sourceImage2: Images.instruction_viewer_open_lid_anim_2_opens
            bTimerEnable: visible
            bTimerStart: visible
        }
    }
    Image {
        id: line
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: tip.top
        anchors.bottomMargin: 4
        width: Math.min(sourceSize.width, parent.width - 10)
        source: Images.valueviewer_regular_HorizontalLine
    }
    Item {
        x: 12
        width: 22
        height: 22
        anchors.verticalCenter: tip.verticalCenter
        Triangle {}
    }
    Text {
        id: tip
        objectName: "promptTipText"
        textFormat: Text.PlainText
        x: 42
        width: parent.width - 42 - 5
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 5
        wrapMode: Text.WordWrap
        // The barcode's prompt also tells how to key the catalog number: it
        // takes a third line from its smaller picture.
        maximumLineCount: prompt.picture === 0 ? 3 : 2
        elide: Text.ElideRight
        font.pixelSize: Fonts.onlineScreenBlankWavelengthFontPixelSize
        font.bold: true
        color: "#00B050"
        // The close-lid text begins with a blank, as the placeholder before
        // it does: where they meet, one blank shows.
        text: prompt.tipText.replace(/  +/g, " ")
    }
}
