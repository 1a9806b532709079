pragma Singleton
import QtQuick 2.12
import ORV.Popups 1.0

// The two popup styles of the pages, the measures of the generic popup's
// action bar (its width and the widths of one, two or three buttons), and
// the height of a notice, the strip over the top of the screen.
QtObject {
    readonly property int actionBarWidth: 408
    readonly property var actionButtonWidths: [408, 203, 135]
    readonly property int buttonSpacing: 1
    readonly property int messageTopMargin: 5
    readonly property int titleIconTopMargin: 16
    readonly property int noticeHeight: 44

    readonly property PopupStyle genericPopupStyle: PopupStyle {
        width: 480
        height: 272
        headerHeight: 48
        messageFontSize: 22
        headerFontSize: 26
        footerHeight: 41
        messageMargin: 20
        messageTextColor: Colors.blueMediumPositive
        backgroundColor: "transparent"
        overlayColor: "#99394D63"
        headerTextColor: Colors.blueLightPositive
        lineWeight: 3
        titleIconMargin: 16
    }
    readonly property PopupStyle waitingPopupStyle: PopupStyle {
        width: 480
        height: 272
        headerHeight: 40
        messageFontSize: 22
        headerFontSize: 26
        footerHeight: 38
        messageMargin: 5
        backgroundColor: "transparent"
        overlayColor: "transparent"
        headerTextColor: "#637db5"
        lineWeight: 3
    }
}
