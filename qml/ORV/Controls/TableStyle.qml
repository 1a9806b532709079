import QtQuick 2.12

// Look of the kit's Table: the row looks per state and sizes.
RowColours {
    property int cellTextLeftPadding: 10
    property int cellTextRightPadding: 10
    property int rowHeight: 70
    property int rowTextFontPixelSize: 22
    property int pressAndHoldInterval: 800
    property int pressDelay: 50
    property ScrollBarCustomStyle scrollBarStyle: ScrollBarCustomStyle {}
}
