import QtQuick 2.12
import QtQuick.Controls 2.12
import "../Style"

// The choice list beside a parameter cell, its nose pointing at the cell.
// At most five items of 47 pixels show at once.
Popup {
    id: popup
    property var listModel
    property string popUpTitle: "Title"
    property int itemsNumber: listModel ? listModel.count : 0
    property int currentIndex: -1
    property string currentSelectedContent
    property bool itemList_Nose_Left_Or_Right: false
    property int itemList_Nose_Left_Img_y: 0
    property int buttonPositionType: 0
    property bool isSpecialForFavoritePosition: false
    property ParameterListStyle listStyle: ParameterListStyle {}

    readonly property int itemHeight: 47
    readonly property int titleHeight: 27
    readonly property int listHeight: Math.min(itemsNumber, 5) * itemHeight
    readonly property int windowHeight: titleHeight + listHeight + 4
    readonly property int windowWidth: itemList_Nose_Left_Or_Right ? 324 : 408
    readonly property int x_offset: itemList_Nose_Left_Or_Right ? 166 - (windowWidth + 20) : 26
    readonly property int y_offset: 33 - height / 2
    // The content reaches 20 pixels beyond the window on the nose side
    // (the nose strip); the title and the list lie over the window.
    readonly property int noseStrip: 20
    readonly property int windowLeft: itemList_Nose_Left_Or_Right ? 0 : noseStrip

    signal itemselected(string res)
    signal closePopUpCommand()

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: windowWidth
    height: windowHeight
    padding: 0
    leftPadding: itemList_Nose_Left_Or_Right ? 0 : -noseStrip
    rightPadding: itemList_Nose_Left_Or_Right ? -noseStrip : 0
    onClosePopUpCommand: close()
    // Opens on whole rows at the marked entry; the favourites list, whose
    // "None" comes last, at its top while "None" is marked, where the
    // filled slots and the next free one are.
    onOpened: {
        if (currentIndex < 0 || (isSpecialForFavoritePosition && currentIndex === itemsNumber - 1))
            view.positionViewAtBeginning()
        else
            view.positionViewAtIndex(currentIndex, ListView.Contain)
    }

    // Places the list beside a cell at (cellX, cellY) on the page, of the
    // grid row rowType (0 top, 1 middle, 2 bottom); the page has set the
    // model, itemsNumber and the nose side.
    function placeBeside(cellX, cellY, cellHeight, rowType) {
        x = cellX + x_offset
        if ((rowType === 0 && itemsNumber < 3) || (rowType === 1 && itemsNumber < 5) || (rowType === 2 && itemsNumber < 3))
            y = cellY + y_offset
        else
            y = rowType === 2 ? Layouts.viewHeight - height - 3 : 3
        itemList_Nose_Left_Img_y = cellY + cellHeight / 2 - 47 / 2 - y
    }
    function setFavoritePositionModelListCurrentIndex(index) {
        currentIndex = index
    }
    function setListModelCurrentIndexExceptFavoritePosition() {
        currentIndex = 0
        for (let i = 0; i < itemsNumber; ++i)
            if (listModel.get(i).value === currentSelectedContent) {
                currentIndex = i
                break
            }
    }

    background: Rectangle {
        radius: 5
        color: "#FFFFFF"
        border.color: "#8C9ECE"
    }

    contentItem: Item {
        Image {
            objectName: "nose"
            x: popup.itemList_Nose_Left_Or_Right ? popup.width + popup.noseStrip - width : 0
            y: popup.itemList_Nose_Left_Img_y
            source: popup.itemList_Nose_Left_Or_Right ? Images.itemList_Nose_Right : Images.itemList_Nose_Left
            MouseArea {
                anchors.fill: parent
                onClicked: popup.closePopUpCommand()
            }
        }
        Text {
            objectName: "listTitle"
            textFormat: Text.PlainText
            x: popup.windowLeft
            width: popup.width
            height: popup.titleHeight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: popup.popUpTitle
            font.pixelSize: 16
            color: "#627DB3"
        }
        ListView {
            id: view
            objectName: "choiceList"
            x: popup.windowLeft + 4
            y: popup.titleHeight
            width: popup.width - 8
            height: popup.listHeight
            clip: true
            snapMode: ListView.SnapToItem
            boundsBehavior: Flickable.StopAtBounds
            model: popup.listModel
            ScrollBar.vertical: ScrollBarCustom { scrollBarStyle: popup.listStyle.scrollBarStyle }
            delegate: Rectangle {
                id: item
                objectName: "choice" + index
                readonly property bool itemEnabled: !popup.isSpecialForFavoritePosition || model.enable === true
                readonly property bool current: index === popup.currentIndex
                width: view.width
                height: popup.itemHeight
                border.width: current ? 0 : 1
                border.color: "#c1cde4"
                gradient: !itemEnabled ? Colors.gradientPopupListItem_di
                        : touch.pressed ? Colors.gradientPopupListItem_pr
                        : current ? Colors.gradientPopupListItem_se : Colors.gradientPopupListItem_re
                Text {
                    textFormat: Text.PlainText
                    x: 5
                    width: parent.width - 10
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: model.value
                    font.pixelSize: 18
                    color: !item.itemEnabled ? Colors.greyLightPositiveDisabled
                         : touch.pressed || item.current ? Colors.neutralLightNegative : Colors.blueMediumPositive
                }
                MouseArea {
                    id: touch
                    anchors.fill: parent
                    enabled: item.itemEnabled
                    onClicked: {
                        popup.currentIndex = index
                        popup.itemselected(model.value)
                    }
                }
            }
        }
    }
}
