import QtQuick 2.12

// The kit's image-text button: an icon and a text, one above the other
// (vertical) or side by side; size, font and every per-state colour,
// gradient and border from its style.
BaseButton {
    id: button
    property ImageTextButtonStyle style: ImageTextButtonStyle {}
    property string text
    property string icon
    property bool vertical: true
    readonly property alias imageVerticalLayout: verticalIcon
    readonly property alias imageHorizontalLayout: horizontalIcon
    readonly property string iconSource: Constants.iconSource(icon, enabled, pressed, checked)
    readonly property bool hasText: text !== ""
    readonly property bool hasIcon: icon !== ""

    clip: true
    implicitHeight: style.height
    implicitWidth: style.width
    borderWidth: style.borderWidth
    textColor_re: style.textColor_re
    textColor_pr: style.textColor_pr
    textColor_di: style.textColor_di
    textColor_lp: style.textColor_lp
    textColor_ck: style.textColor_ck
    textColor_dc: style.textColor_dc
    backgroundGradient_re: style.backgroundGradient_re
    backgroundGradient_pr: style.backgroundGradient_pr
    backgroundGradient_di: style.backgroundGradient_di
    backgroundGradient_lp: style.backgroundGradient_lp
    backgroundGradient_ck: style.backgroundGradient_ck
    backgroundGradient_dc: style.backgroundGradient_dc
    borderColor_re: style.borderColor_re
    borderColor_pr: style.borderColor_pr
    borderColor_di: style.borderColor_di
    borderColor_lp: style.borderColor_lp
    borderColor_ck: style.borderColor_ck
    borderColor_dc: style.borderColor_dc

    contentItem: Item {
        // Column layout
        Item {
            anchors.fill: parent
            visible: button.vertical
            Image {
                id: verticalIcon
                objectName: "iconVertical"
                visible: button.hasIcon
                anchors.horizontalCenter: parent.horizontalCenter
                y: button.hasText ? button.style.iconTopMargin : (parent.height - height) / 2
                source: button.iconSource
            }
            Text {
                objectName: "textVertical"
                textFormat: Text.PlainText
                visible: button.hasText
                width: parent.width - button.style.textLeftMargin - button.style.textRightMargin
                x: button.style.horizontalTextAlignmentVerticalMode === Text.AlignLeft ? button.style.textLeftMargin
                   : button.style.horizontalTextAlignmentVerticalMode === Text.AlignRight
                     ? parent.width - width - button.style.textRightMargin : (parent.width - width) / 2
                height: button.hasIcon ? parent.height - verticalIcon.y - verticalIcon.height - button.style.itemSpacing
                                         - button.style.textBottomMargin
                                       : parent.height - 2 * button.style.textBottomMargin
                y: button.hasIcon ? parent.height - height - button.style.textBottomMargin : (parent.height - height) / 2
                text: button.text
                color: button.textColor
                font.pixelSize: button.style.fontPixelSize
                font.bold: button.style.fontBold
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: button.style.verticalTextAlignmentVerticalMode
            }
        }
        // Row layout
        Item {
            anchors.fill: parent
            visible: !button.vertical
            Image {
                id: horizontalIcon
                objectName: "iconHorizontal"
                visible: button.hasIcon
                anchors.verticalCenter: parent.verticalCenter
                x: button.hasText ? button.style.iconLeftMargin : (parent.width - width) / 2
                source: button.iconSource
            }
            CondensingText {
                objectName: "textHorizontal"
                condenses: button.style.textCondenses
                fontSizeMode: button.style.minimumFontPixelSize > 0 ? Text.HorizontalFit : Text.FixedSize
                minimumPixelSize: button.style.minimumFontPixelSize
                textFormat: Text.PlainText
                visible: button.hasText
                x: button.hasIcon ? horizontalIcon.x + horizontalIcon.width + button.style.itemSpacing
                                  : button.style.textLeftMargin
                width: button.hasIcon ? parent.width - horizontalIcon.width - button.style.iconLeftMargin
                                        - button.style.itemSpacing - button.style.textRightMargin
                                      : parent.width - button.style.textLeftMargin - button.style.textRightMargin
                height: implicitHeight
                y: button.style.verticalTextAlignmentHorizontalMode === Text.AlignTop ? button.style.textTopMargin
                   : button.style.verticalTextAlignmentHorizontalMode === Text.AlignBottom
                     ? parent.height - height - button.style.textBottomMargin : (parent.height - height) / 2
                text: button.text
                color: button.textColor
                font.pixelSize: button.style.fontPixelSize
                font.bold: button.style.fontBold
                maximumLineCount: 1
                elide: Text.ElideRight
                horizontalAlignment: button.style.horizontalTextAlignmentHorizontalMode
            }
        }
    }
}
