import QtQuick 2.12

// What the parameter rows share: the row's label at the left and, at the
// right, a framed box with the row's text and an icon completed by the
// look's suffix (regular, pressed, disabled). A disabled row, or one that
// takes no touch, looks disabled.
Item {
    id: frame
    property var row: null
    property ParameterListStyle parameterListStyle: ParameterListStyle {}
    property string text
    property bool badValue: false
    // The icon path without suffix, or a full path (`iconComplete`).
    property string icon
    property bool iconComplete: false
    property bool touchable: true
    property bool opened: false
    readonly property bool live: row ? row.enabled && touchable : false
    readonly property alias pressed: touch.pressed
    signal clicked()

    readonly property int rowHeight: parameterListStyle.parameterStyle.height > 0
                                     ? parameterListStyle.parameterStyle.height : 50
    width: parent ? parent.width : 0
    height: visible ? rowHeight : 0
    visible: row ? row.visible : false

    Rectangle {
        id: labelBox
        width: parent.width / 2
        height: parent.height
        gradient: frame.parameterListStyle.backgroundLabel
        color: "transparent"
        Text {
            objectName: "parameterLabel"
            textFormat: Text.PlainText
            anchors.fill: parent
            anchors.leftMargin: frame.parameterListStyle.itemLeftMargin
            text: frame.row ? frame.row.label : ""
            color: frame.row && frame.row.enabled ? frame.parameterListStyle.textLabelColorRegular
                                                  : frame.parameterListStyle.textLabelColorDisabled
            font.pixelSize: frame.parameterListStyle.fontPixelSize
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
    Rectangle {
        id: valueBox
        objectName: "parameterValueBox"
        anchors.left: labelBox.right
        anchors.right: parent.right
        anchors.rightMargin: frame.parameterListStyle.itemRightMargin
        height: parent.height
        color: "white"
        border.color: frame.parameterListStyle.borderColorRegular
        border.width: frame.parameterListStyle.parameterBorderWidth
        gradient: !frame.live ? frame.parameterListStyle.backgroundGradientDisabled
                  : touch.pressed ? frame.parameterListStyle.backgroundGradientPressed
                  : frame.opened ? frame.parameterListStyle.backgroundGradientOpened
                  : frame.parameterListStyle.backgroundGradientRegular
        Text {
            objectName: "parameterValue"
            textFormat: Text.PlainText
            anchors.left: parent.left
            anchors.right: iconImage.left
            anchors.leftMargin: 8
            height: parent.height
            text: frame.text
            color: !frame.live ? frame.parameterListStyle.textParameterColorDisabled
                   : frame.badValue ? frame.parameterListStyle.textParameterColorBadId
                   : touch.pressed ? frame.parameterListStyle.textParameterColorPressed
                   : frame.parameterListStyle.textParameterColorRegular
            font.pixelSize: frame.parameterListStyle.fontPixelSize
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        Image {
            id: iconImage
            objectName: "parameterIcon"
            anchors.right: parent.right
            anchors.rightMargin: frame.parameterListStyle.iconRightMargin
            anchors.verticalCenter: parent.verticalCenter
            visible: frame.icon !== ""
            source: frame.icon === "" ? "" : frame.iconComplete ? frame.icon
                  : frame.icon + (!frame.live ? Constants.iconDisabledSufix
                                              : touch.pressed ? Constants.iconPressedSufix : Constants.iconRegularSufix)
        }
        MouseArea {
            id: touch
            objectName: "parameterTouch"
            anchors.fill: parent
            enabled: frame.live
            onClicked: frame.clicked()
        }
    }
}
