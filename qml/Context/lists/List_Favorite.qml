import QtQuick 2.12
import ORV.Controls 1.0
import "../Controls"
import "../Style"

// The user's favourites: a click opens the favourite's method, in start mode
// also starting it.
BasePage {
    id: page
    objectName: "favoriteListPage"
    property var context
    readonly property bool isEditMode: context ? context.isEditMode : false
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
        id: favorites
        objectName: "favoriteList"
        x: 5
        y: 5
        width: 385
        height: Layouts.viewHeight - 10
        model: page.context ? page.context.model : null
        columnWidths: [86, 14]
        splitLines: true
        headerStyle: ListTableHeaders.favoriteListTableHeaderStyle
        listStyle: Lists.otherStyle
        interactiveScrollBar: true
        Connections {
            target: favorites.list
            function onShortClick(index) { if (page.context) page.context.rowClicked(index) }
        }
    }
    Text {
        objectName: "favoritesLabel"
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
        text: _uvtr.get_favorite_Str()
    }
    FunctionButton {
        objectName: "editModeButton"
        x: Layouts.functionStartButton_x
        y: Layouts.functionStartButton_y
        backgroundImage_re: page.isEditMode ? Images.functionButton_Start_Mode_Normal : Images.functionButton_Edit_Mode_Normal
        backgroundImage_pr: page.isEditMode ? Images.functionButton_Start_Mode_Pressed : Images.functionButton_Edit_Mode_Pressed
        onClicked: {
            if (!page.context)
                return
            page.context.setIsEditMode(!page.isEditMode)
            page.followEditMode()
        }
    }
    FunctionButton {
        objectName: "homeButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ybottom
        backgroundImage_re: Images.functionButton_Home_Normal
        backgroundImage_pr: Images.functionButton_Home_Pressed
        onClicked: if (page.context) page.context.homeBtnClicked()
    }
}
