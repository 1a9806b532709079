import QtQuick 2.12
import ORV.Controls 1.0
import "../Controls"
import "../Style"

// The method files on the USB stick for one analysis type; a click offers the
// file for the target position.
BasePage {
    id: page
    objectName: "importAndExportSubPage"
    property var context
    readonly property bool isEditMode: context ? context.isEditMode : false
    signal goHome()
    width: Layouts.viewWidth
    height: Layouts.viewHeight
    background: Rectangle { color: Colors.backgroundColor }

    PageFrame {
        frameX: -7
        frameY: -3
        source: Images.homeResults_SingleDet_Grid
    }
    HeaderedList {
        id: files
        objectName: "importFileList"
        x: 5
        y: 5
        width: 385
        height: Layouts.viewHeight - 10 - (leftOutNote.visible ? leftOutNote.height + 12 : 0)
        model: page.context ? page.context.model : null
        columnWidths: [48, 52]
        listStyle: Lists.otherStyle
        interactiveScrollBar: true
        Connections {
            target: files.list
            function onShortClick(index) { if (page.context) page.context.rowClicked(index) }
        }
    }
    // Method files the list left out (links, pipes, devices), under it.
    Text {
        id: leftOutNote
        objectName: "importLeftOutText"
        visible: text.length > 0
        textFormat: Text.PlainText
        // Inside the list's frame, clear of its border.
        x: files.x + 8
        y: files.y + files.height + 2
        width: files.width - 16
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        elide: Text.ElideRight
        font.pixelSize: Fonts.onlineScreenBlankLamdaFontPixelSize
        color: Colors.pageTitleTextColor
        text: page.context ? page.context.leftOutText : ""
    }
    Text {
        objectName: "usbDriveLabel"
        textFormat: Text.PlainText
        x: Layouts.viewWidth - 85
        y: 5
        width: 80
        height: 50
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
        lineHeightMode: Text.FixedHeight
        lineHeight: 17
        font.pixelSize: Fonts.onlineScreenBlankLamdaFontPixelSize
        color: Colors.pageTitleTextColor
        text: _uvtr.getUsbDriveText()
    }
    FunctionButton {
        objectName: "importBackButton"
        // The cancel picture's own size, inside the screen.
        x: Layouts.smallFuncbutton_x
        y: Layouts.viewHeight - Layouts.smallFuncbuttonheight - 6
        functionButtonWidth: Layouts.smallFuncbuttonwidth
        functionButtonHeight: Layouts.smallFuncbuttonheight
        backgroundImage_re: Images.keyboard_Cancel_Normal
        backgroundImage_pr: Images.keyboard_Cancel_Pressed
        onClicked: if (page.context) page.context.goBackButtonEvent()
    }
}
