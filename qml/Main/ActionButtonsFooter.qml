import QtQuick 2.12
import "../Style"
import "../Controls"

// A page footer with five action buttons side by side; a button shows when
// its text is not empty and reports its position (0 to 4).
PageFooter {
    id: footer
    property var texts: ["", "", "", "", ""]
    signal actionClicked(int position)
    Row {
        anchors.centerIn: parent
        spacing: 1
        Repeater {
            model: 5
            ImageTextButton {
                objectName: "actionButton" + index
                width: Layouts.actionButtonWidth
                height: Layouts.pageFooterHeight - 2
                opacity: footer.texts[index] ? 1 : 0
                enabled: footer.texts[index] !== ""
                text: footer.texts[index] || ""
                vertical: false
                style: Buttons.actionButtonStyle
                backgroundGradient_re: Colors.gradientActionButtonBackground_re
                backgroundGradient_pr: Colors.gradientActionButtonBackground_pr
                textColor_re: Colors.actionButtonTextColor_re
                textColor_pr: Colors.actionButtonTextColor_pr
                onClicked: footer.actionClicked(index)
            }
        }
    }
}
