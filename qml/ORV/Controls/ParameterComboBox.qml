import QtQuick 2.12
import QtQuick.Controls 2.12

// A combo-box row: the text of the row's current choice, and on a tap the
// list of its data model's shown items under the box; a choice writes the
// row's currentIndex. Bad values show in the bad-value colour.
ParameterRowFrame {
    id: combo
    readonly property var items: row && row.dataModel ? row.dataModel.content : []
    readonly property int current: row ? row.currentIndex : -1
    text: current >= 0 && current < items.length ? items[current].text : ""
    badValue: row && row.dataModel ? row.dataModel.badIdAt(current) : false
    icon: parameterListStyle.iconComboBox
    opened: choices.opened
    onClicked: choices.open()

    Popup {
        id: choices
        objectName: "parameterComboBoxList"
        x: combo.width / 2
        y: combo.height + combo.parameterListStyle.comboBoxPopupVerticalMargin
        width: combo.width / 2 - combo.parameterListStyle.itemRightMargin
        height: Math.min(combo.items.length * combo.parameterListStyle.comboBoxItemHeight, 4 * combo.parameterListStyle.comboBoxItemHeight)
        padding: 1
        modal: true
        dim: false
        background: Rectangle { color: "white"; border.color: combo.parameterListStyle.comboBoxListBorderColor }
        contentItem: ListView {
            clip: true
            model: combo.items
            delegate: Rectangle {
                objectName: "comboBoxItem" + index
                width: ListView.view.width
                height: combo.parameterListStyle.comboBoxItemHeight
                gradient: itemTouch.pressed ? combo.parameterListStyle.comboBoxListItemGradientPressed
                                            : combo.parameterListStyle.comboBoxListItemGradientRegular
                Text {
                    textFormat: Text.PlainText
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    text: modelData.text
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: combo.parameterListStyle.fontPixelSize
                    font.bold: modelData.highlight
                    color: modelData.badId ? combo.parameterListStyle.textParameterColorBadId
                           : itemTouch.pressed ? combo.parameterListStyle.textParameterColorPressed
                           : combo.parameterListStyle.textParameterColorRegular
                    elide: Text.ElideRight
                }
                MouseArea {
                    id: itemTouch
                    anchors.fill: parent
                    onClicked: {
                        combo.row.currentIndex = index
                        choices.close()
                    }
                }
            }
        }
    }
}
