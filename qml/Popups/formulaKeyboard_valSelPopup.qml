import QtQuick 2.12
import QtQuick.Controls 2.12
import "../Style"
import "../Controls"

// One group's ten entries of the formula keyboard; a tap answers its index,
// the close button 10.
Popup {
    id: popup
    property var context
    readonly property var interaction_model: context ? context.interactionModel : null
    modal: true
    padding: 0
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    width: Layouts.viewWidth
    height: Layouts.viewHeight
    visible: true
    background: Rectangle { color: "#FFFFFF"; border.color: "#8C9ECE" }

    Text {
        textFormat: Text.PlainText
        x: 16
        y: 6
        width: parent.width - 80
        height: 32
        verticalAlignment: Text.AlignVCenter
        text: popup.interaction_model ? popup.interaction_model.getFormulaSelTitle() : ""
        font.pixelSize: 20
        color: "#627DB3"
    }
    PictureButton {
        objectName: "selectionClose"
        x: popup.width - 44
        y: 4
        width: 36
        height: 36
        backgroundImage_re: Images.onlineHelp_CloseIcon_Normal
        backgroundImage_pr: Images.onlineHelp_CloseIcon_Pressed
        onClick: popup.context.signal(10)
    }
    Grid {
        x: 8
        y: 44
        columns: 2
        flow: Grid.TopToBottom
        rows: 5
        spacing: 4
        Repeater {
            model: 10
            PopUpTextButton {
                objectName: "entry" + index
                width: (popup.width - 20) / 2
                height: 40
                text: popup.interaction_model ? popup.interaction_model.getFormulaSelStr(index) : ""
                enabled: popup.interaction_model ? popup.interaction_model.getFormulaSelEnable(index) : false
                opacity: enabled ? 1 : 0.4
                onClicked: popup.context.choose(index)
            }
        }
    }
}
