import QtQuick 2.12
import QtQuick.Controls 2.12

// One tab of a tab bar: its text and picture, per-state gradients and text
// colours from the style, frame lines and neighbour shadows.
Button {
    id: tab
    focusPolicy: Qt.NoFocus
    // The label takes the tab's whole height; low tabs leave no room for padding.
    topPadding: 0
    bottomPadding: 0
    property string tabImage
    property string key
    property ImageTextButtonStyle style: ImageTextButtonStyle {}
    property bool centerContent: false
    property bool vertical: false
    property bool showOuterBorder: false
    property int frameLineWeight: 1
    property int currentItemIndex: 0
    property int numberOfItems: 0
    property int topPaddingText: 0
    property bool rightShadowVisible: false
    property bool leftShadowVisible: false
    property bool bottomShadowVisible: false
    property bool topShadowVisible: false
    property color tabbarLeftLineColor: "white"
    property color tabbarRightLineColor: "white"
    property color tabbarBottomLineColor: "white"
    property color tabbarTopLineColor: "white"
    readonly property bool firstItem: currentItemIndex === 0
    readonly property bool lastItem: currentItemIndex === numberOfItems - 1
    readonly property string stateSuffix: enabled ? (pressed ? "_pr" : checked ? "_ck" : "_re")
                                                  : (checked ? "_dc" : "_di")

    contentItem: Item {
        Image {
            id: picture
            visible: tab.tabImage !== ""
            anchors.verticalCenter: parent.verticalCenter
            x: tab.centerContent ? (parent.width - width - label.implicitWidth) / 2 : 4
            source: tab.tabImage === "" ? "" : tab.tabImage + (tab.enabled ? (tab.pressed ? "_pr.png" : "_re.png")
                                                                           : "_di.png")
        }
        Text {
            id: label
            textFormat: Text.PlainText
            anchors.fill: parent
            anchors.topMargin: tab.topPaddingText
            anchors.leftMargin: picture.visible ? picture.x + picture.width + 4 : 0
            text: tab.text
            color: tab.style["textColor" + tab.stateSuffix]
            font.pixelSize: tab.style.fontPixelSize
            font.bold: tab.style.fontBold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
    background: Rectangle {
        gradient: tab.style["backgroundGradient" + tab.stateSuffix]
        color: "transparent"
        Rectangle { // left
            visible: tab.vertical || !tab.firstItem
            width: tab.frameLineWeight
            height: parent.height
            color: tab.tabbarLeftLineColor
        }
        Rectangle { // right
            visible: tab.vertical || tab.showOuterBorder || !tab.lastItem
            x: parent.width - width
            width: tab.frameLineWeight
            height: parent.height
            color: tab.tabbarRightLineColor
        }
        Rectangle { // top
            visible: !tab.vertical || tab.firstItem
            width: parent.width - 1
            height: tab.frameLineWeight
            y: tab.vertical ? -tab.frameLineWeight : 0
            color: tab.tabbarTopLineColor
        }
        Rectangle { // bottom
            visible: (!tab.vertical && !tab.checked) || (tab.vertical && (tab.showOuterBorder || !tab.lastItem))
            y: parent.height - height
            width: tab.vertical ? (tab.lastItem && tab.checked ? parent.width : parent.width - tab.frameLineWeight)
                                : parent.width + tab.frameLineWeight
            height: tab.frameLineWeight
            color: tab.tabbarBottomLineColor
        }
        Image { visible: tab.bottomShadowVisible; anchors.bottom: parent.bottom; width: parent.width; source: "qrc:///icons/shadow_bottom.png" }
        Image { visible: tab.topShadowVisible; anchors.top: parent.top; width: parent.width; source: "qrc:///icons/shadow_top.png" }
        Image { visible: tab.rightShadowVisible; anchors.right: parent.right; height: parent.height; source: "qrc:///icons/shadow_right.png" }
        Image { visible: tab.leftShadowVisible; anchors.left: parent.left; height: parent.height; source: "qrc:///icons/shadow_left.png" }
    }
}
