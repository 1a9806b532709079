import QtQuick 2.12
import ORV.Controls 1.0
import "../Controls"
import "../Style"

// The 20 method slots of one analysis type: a click opens the slot's method,
// in start mode also starting it. In import and export mode every row offers
// its slot for the USB stick.
BasePage {
    id: page
    objectName: "methodListPage"
    property var context
    readonly property bool isEditMode: context ? context.isEditMode : false
    readonly property bool isImportOrExportMode: context ? context.isImportOrExportMode : false
    readonly property bool isUsbMemoryStickConnected: context ? context.isUsbMemoryStickConnected : false
    readonly property bool isExpertMode: context ? context.isExpertMode : false
    signal goHome()
    width: Layouts.viewWidth
    height: Layouts.viewHeight
    background: Rectangle { color: Colors.backgroundColor }

    function followEditMode() {
        Lists.otherStyle.methodListStartIconPrefix = page.isEditMode ? Lists.otherStyle.methodListEditStartIconPrefix
                                                                     : Lists.otherStyle.methodListNoEditStartIconPrefix
    }
    Component.onCompleted: followEditMode()

    PageFrame {
        frameX: -7
        frameY: -3
        source: Images.homeResults_SingleDet_Grid
    }
    HeaderedList {
        id: methods
        objectName: "methodList"
        x: 5
        y: 5
        width: 385
        height: Layouts.viewHeight - 10
        model: page.context ? page.context.model : null
        columnWidths: page.isImportOrExportMode ? [80, 20] : [86, 14]
        listStyle: Lists.otherStyle
        interactiveScrollBar: true
        list.usbIconVisible: page.isImportOrExportMode
        Connections {
            target: methods.list
            function onShortClick(index) { if (page.context) page.context.rowClicked(index) }
        }
    }
    Text {
        objectName: "modeLabel"
        textFormat: Text.PlainText
        x: Layouts.funcbutton_x
        y: 5
        width: 80
        height: 44
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
        font.pixelSize: Fonts.onlineScreenBlankLamdaFontPixelSize
        color: Colors.pageTitleTextColor
        text: page.isImportOrExportMode ? _uvtr.getMethodlist_ImportMethodStr()
                                        : page.isEditMode ? _uvtr.getMethodlist_EditMethodStr()
                                                          : _uvtr.getMethodlist_StartMethodStr()
    }
    FunctionButton {
        objectName: "editModeButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ytop
        visible: !page.isImportOrExportMode
        backgroundImage_re: page.isEditMode ? Images.functionButton_Start_Mode_Normal : Images.functionButton_Edit_Mode_Normal
        backgroundImage_pr: page.isEditMode ? Images.functionButton_Start_Mode_Pressed : Images.functionButton_Edit_Mode_Pressed
        onClicked: {
            if (!page.context)
                return
            page.context.setIsEditMode(!page.isEditMode)
            page.followEditMode()
        }
    }
    PictureButton {
        objectName: "importExportButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ymiddle + 12
        width: Layouts.funcbuttonwidth
        height: Layouts.funcbuttonheight
        visible: !page.isImportOrExportMode
        enabled: page.isExpertMode
        backgroundImage_re: Images.functionButton_ImportExport_Normal
        backgroundImage_pr: Images.functionButton_ImportExport_Pressed
        backgroundImage_dc: Images.functionButton_ImportExport_Disabled
        onClick: if (page.context) page.context.importExportClick()
    }
    FunctionButton {
        objectName: "homeButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ybottom
        visible: !page.isImportOrExportMode
        backgroundImage_re: Images.functionButton_Home_Normal
        backgroundImage_pr: Images.functionButton_Home_Pressed
        onClicked: if (page.context) page.context.homeBtnClicked()
    }
    FunctionButton {
        objectName: "backButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ybottom
        visible: page.isImportOrExportMode
        backgroundImage_re: Images.functionButton_Back_Normal
        backgroundImage_pr: Images.functionButton_Back_Pressed
        onClicked: if (page.context) page.context.goBackButtonEvent()
    }
}
