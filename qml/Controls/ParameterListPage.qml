import QtQuick 2.12
import ORV.Controls 1.0
import "../Style"

// A list page of a parameter screen: the rows of a list model under their
// header, its title below them, the add button (addVisible, addEnabled) and the
// back button, which asks the page's context to go back. Further buttons
// are the page's children.
Item {
    id: listPage
    property var context
    property string title
    property var model: null
    property var columnWidths: [20, 40, 40]
    property bool addVisible: true
    property bool addEnabled: true
    signal rowTapped(int index)
    signal addClicked()
    width: Layouts.viewWidth
    height: Layouts.viewHeight

    Rectangle {
        anchors.fill: parent
        color: Colors.backgroundColor
    }
    // The rows above, the title at the bottom left: the place every page of a
    // parameter screen gives its title.
    HeaderedList {
        id: rows
        objectName: "parameterList"
        x: 5
        y: 6
        width: 385
        height: Layouts.pagetiley - 6
        model: listPage.model
        columnWidths: listPage.columnWidths
        listStyle: Lists.otherStyle
        interactiveScrollBar: true
        Connections {
            target: rows.list
            function onShortClick(index) { listPage.rowTapped(index) }
        }
    }
    CondensingText {
        objectName: "pageTitle"
        textFormat: Text.PlainText
        x: Layouts.pagetilex
        y: Layouts.pagetiley
        width: Layouts.pagetileWidthLongFormat
        height: Layouts.pagetileHeight
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        font.pixelSize: Fonts.pageTitleFontPixelSize
        color: Colors.pageTitleTextColor
        text: listPage.title
    }
    PictureButton {
        objectName: "addButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ytop
        width: Layouts.funcbuttonwidth
        height: Layouts.funcbuttonheight
        visible: listPage.addVisible
        enabled: listPage.addEnabled
        backgroundImage_re: Images.list_add
        backgroundImage_pr: Images.list_add
        backgroundImage_dc: Images.list_add
        opacity: enabled ? 1 : 0.4
        onClick: listPage.addClicked()
    }
    FunctionButton {
        objectName: "backButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ybottom
        backgroundImage_re: Images.functionButton_Back_Normal
        backgroundImage_pr: Images.functionButton_Back_Pressed
        onClicked: if (listPage.context) listPage.context.goBackButtonEvent()
    }
}
