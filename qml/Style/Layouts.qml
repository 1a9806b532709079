pragma Singleton
import QtQuick 2.12

// Sizes and places of the 480 x 272 screen, in pixels.
QtObject {
    // Screen
    readonly property int viewWidth: 480
    readonly property int viewHeight: 272
    readonly property int homeBackgroundWidth: 395
    readonly property int viewWidth_ScalingFactor: 1
    readonly property int viewHeight_ScalingFactor: 1
    readonly property int actionButtonWidth: (viewWidth * viewWidth_ScalingFactor - 4) / 5

    // Home application buttons
    readonly property int appbuttonwidth: 90
    readonly property int appbuttonheight: 104
    readonly property int appbutton_x1: 26
    readonly property int appbutton_x2: 156
    readonly property int appbutton_x3: 286
    readonly property int appbutton_y1: 24
    readonly property int appbutton_y2: 158
    readonly property int appbuttonImageWidth: 90
    readonly property int appbuttonImageHeight: 90
    readonly property int appbuttonOverlayLeftMargin: -23
    readonly property int appbuttonOverlayBottomMargin: 14

    // Setup buttons
    readonly property int setupbuttonwidth: 80
    readonly property int setupbuttonheight: 93
    readonly property int setupbutton_x1: 31
    readonly property int setupbutton_x2: 161
    readonly property int setupbutton_x3: 291
    readonly property int setupbutton_y1: 12
    readonly property int setupbutton_y2: 130
    readonly property int setupbuttonImageWidth: 80
    readonly property int setupbuttonImageHeight: 80

    // Function buttons of the right column
    readonly property int funcbuttonwidth: 85
    readonly property int funcbuttonheight: 85
    readonly property int funcbutton_x: 395
    readonly property int funcbutton_ytop: 50
    readonly property int funcbutton_ymiddle: 110
    readonly property int funcbutton_ybottom: 195
    readonly property int homeFuncbutton_ytop: 50
    readonly property int homeFuncbutton_ybottom: 146
    readonly property int functionStartButton_x: 395
    readonly property int functionStartButton_y: 50
    readonly property int functionStartButtonSmall_x: 405
    readonly property int functionStartButtonSmall_y: 120
    readonly property int smallFuncbuttonwidth: 65
    readonly property int smallFuncbuttonheight: 65
    readonly property int smallFuncbutton_x: 405
    readonly property int printButton_y: 133
    readonly property int addButton_y: 123
    readonly property int addButtonTop_y: 50
    readonly property int moreButton_y: 128
    readonly property int deleteButton_x: 405
    readonly property int deleteButton_y: 50
    readonly property int deleteButtonSmall_y: 128
    readonly property int usbButtonWidth: 66
    readonly property int usbButtonHeight: 66
    readonly property int lidStatusIconWidth: 35
    readonly property int lidStatusIconHeight: 35

    // Graph and table switches
    readonly property int switchButtonWidth: 66
    readonly property int switchButtonHeight: 66
    readonly property int switchButton_x: 406
    readonly property int switchButton_y: 132

    // Online help
    readonly property int onlineHelpButtonWidth: 70
    readonly property int onlineHelpButtonHeight: 40
    readonly property int onlineHelpButton_x: 405
    readonly property int onlineHelpButton_y: 8
    readonly property int onlineHelpBackground_x: 402
    readonly property int onlineHelpBackground_y: 3

    // Header, footer, title
    readonly property int pageHeaderHeight: 30
    readonly property int pageFooterHeight: 45
    readonly property int pagetileWidth: 200
    readonly property int pagetileWidthLongFormat: 380
    readonly property int pagetileHeight: 42
    readonly property int pagetilex: 10
    readonly property int pagetiley: 230
    readonly property int headerBorderLineHeight: 1

    // Paging
    readonly property int pageInfoWidth: 45
    readonly property int pageInfoHeight: 34
    readonly property int pageInfo_x: 286
    readonly property int pageInfo_y: 232
    readonly property int pagingButtonWidth: 41
    readonly property int pagingButtonHeight: 34
    readonly property int pagingLeftButton_x: 238
    readonly property int pagingRightButton_x: 340
    readonly property int pagingButton_y: 234
    readonly property int pagingImage_x: 209
    readonly property int pagingImage_y: 239

    // Parameter table
    readonly property int parameterTable_x: 4
    readonly property int parameterTable_y: 45
    // A cell of the grid: its height for a name of two lines with the value
    // below, the gaps before a value (after its picture, after the name's
    // last line beside it), and the pitches of its lines as parts of the
    // face's own line spacing (two name lines, closer with a value below
    // them; the name's last line down to a value below).
    readonly property int tableCellTallHeight: 74
    readonly property int tableCellValueGap: 5
    readonly property int tableCellBesideGap: 10
    readonly property real tableCellNamePitch: 0.98
    readonly property real tableCellTightNamePitch: 0.82
    readonly property real tableCellValuePitch: 0.9

    // Keyboard
    readonly property int keyboardCancelButton_x: 334
    readonly property int keyboardCancelButton_y: 9
    readonly property int keyboardCancelButton_width: 66
    readonly property int keyboardCancelButton_height: 66
    readonly property int keyboardConfirmButton_x: 410
    readonly property int keyboardConfirmButton_y: 9
    readonly property int keyboardConfirmButton_width: 66
    readonly property int keyboardConfirmButton_height: 66
    readonly property int keyboardButtonAlternative_y: 1

    // Other
    readonly property int switchPictureButtonWidth: 97
    readonly property int switchPictureButtonHeight: 43
    readonly property int switchPictureButton_x: 300
    readonly property int switchPictureButton_y: -1
    readonly property int warmupItemWidth: 90
    readonly property int warmupItemHeight: 90
    readonly property int warmupImageWidth: 80
    readonly property int warmupImageHeight: 80
    readonly property int visTimer_x: 417
    readonly property int visTimer_y: 244
}
