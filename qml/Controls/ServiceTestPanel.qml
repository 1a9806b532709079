import QtQuick 2.12
import "../Main"
import "../Style"

// What every service test page shows: the test's title, its operations
// with their verdicts (the one under way marked), the operator's prompt, an
// optional progress bar and the buttons of the moment, all from the
// screen's context.
Item {
    id: panel
    property var context
    property bool showProgress: false
    property int progress: 0
    width: Layouts.viewWidth
    height: Layouts.viewHeight

    readonly property var ctx: panel.context

    Rectangle {
        anchors.fill: parent
        color: Colors.backgroundColor
    }
    PageHeader {
        objectName: "serviceTestTitle"
        title: panel.ctx ? panel.ctx.title : ""
    }
    Column {
        objectName: "serviceTestRows"
        x: 10
        y: Layouts.pageHeaderHeight + 6
        width: parent.width - 20
        spacing: 1
        Repeater {
            model: panel.ctx ? panel.ctx.operations : []
            Rectangle {
                objectName: "serviceTestRow" + index
                width: parent.width
                height: panel.ctx && panel.ctx.operations.length > 4 ? 18 : 24
                color: panel.ctx && panel.ctx.current === index ? Colors.pageHeaderBgColor : "transparent"
                // The operation takes the whole row until its verdict shows.
                Text {
                    textFormat: Text.PlainText
                    x: 4
                    width: verdict.text === "" ? parent.width - 8 : parent.width * 0.45
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    font.pixelSize: Fonts.onlineHelpContentFontPixelSize - 2
                    color: panel.ctx && panel.ctx.current === index ? Colors.neutralLightNegative
                                                                    : Colors.appButtonTextColor
                    text: modelData
                }
                Text {
                    id: verdict
                    objectName: "serviceTestVerdict" + index
                    textFormat: Text.PlainText
                    x: parent.width * 0.45 + 8
                    width: parent.width * 0.55 - 12
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    font.pixelSize: Fonts.onlineHelpContentFontPixelSize - 2
                    color: panel.ctx && panel.ctx.current === index ? Colors.neutralLightNegative
                                                                    : Colors.appButtonTextColor
                    text: panel.ctx ? panel.ctx.verdicts[index] : ""
                }
            }
        }
    }
    Rectangle {
        objectName: "serviceTestProgress"
        visible: panel.showProgress
        x: 10
        y: Layouts.pageHeaderHeight + 40
        width: parent.width - 20
        height: 24
        radius: 3
        color: "#e6e6e6"
        Rectangle {
            width: parent.width * Math.max(0, Math.min(100, panel.progress)) / 100
            height: parent.height
            radius: 3
            color: "#17a81a"
        }
    }
    Text {
        objectName: "serviceTestPrompt"
        textFormat: Text.PlainText
        x: 10
        y: parent.height - 48 - height
        width: parent.width - 20
        maximumLineCount: 2
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
        font.pixelSize: Fonts.onlineHelpContentFontPixelSize
        color: Colors.appButtonTextColor
        text: panel.ctx ? panel.ctx.prompt : ""
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 10
        y: parent.height - 42
        spacing: 8
        Repeater {
            model: panel.ctx ? panel.ctx.buttonKeys : []
            PopUpTextButton {
                objectName: "serviceTestButton_" + modelData
                width: 100
                height: 36
                text: panel.ctx ? panel.ctx.buttonTexts[index] : ""
                onClicked: panel.ctx.buttonClicked(modelData)
            }
        }
    }
}
