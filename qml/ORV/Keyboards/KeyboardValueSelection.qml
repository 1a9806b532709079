import QtQuick 2.12
import QtQuick.Controls 2.12
import ORV.Controls 1.0

// A list of proposed values over the keyboard: the model's title, its sorted
// rows, Cancel; a tap on a row inserts that row's value and closes the list.
Popup {
    id: selection
    property var selectionModel: null
    property KeyboardStyle keyboardStyle: KeyboardStyle {}
    property string cancelText: "Cancel"
    signal valueSelected(string value)

    modal: true
    dim: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    padding: 4
    background: Rectangle { color: selection.keyboardStyle.backgroundColor; border.color: "#ACB6E0" }

    contentItem: Column {
        spacing: 4
        Text {
            objectName: "valueSelectionTitle"
            textFormat: Text.PlainText
            width: parent.width
            text: selection.selectionModel && selection.selectionModel.title !== undefined
                  ? selection.selectionModel.title : ""
            color: selection.keyboardStyle.titleBarFontColor
            font.pixelSize: selection.keyboardStyle.titleBarFontPixelSize
            elide: Text.ElideRight
        }
        Table {
            objectName: "valueSelectionTable"
            width: parent.width
            height: selection.height - 2 * selection.padding - 2 * parent.spacing - 40
                    - selection.keyboardStyle.titleBarFontPixelSize * 1.4
            tableModel: selection.selectionModel ? selection.selectionModel.sortedModel : null
            columnWidths: selection.selectionModel ? selection.selectionModel.headerModel : [100]
            headerVisible: true
            headerStyle: selection.keyboardStyle.selectionListHeaderStyle
            tableStyle: selection.keyboardStyle.selectionListStyle
            onShortClick: {
                selection.valueSelected(selection.selectionModel.getSelectedValue(index))
                selection.close()
            }
        }
        Button {
            objectName: "valueSelectionCancel"
            width: parent.width
            height: 40
            text: selection.cancelText
            onClicked: selection.close()
        }
    }
}
