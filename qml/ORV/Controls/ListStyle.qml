import QtQuick 2.12

// Look of the kit's List: the row looks per state, sizes, touch timing and
// the edit icons.
RowColours {
    property color emptySpaceColor
    property int cellTextLeftPadding: 10
    property int cellTextRightPadding: 10
    property int rowHeight: 70
    property int rowTextFontPixelSize: 22
    property int pressAndHoldInterval: 800
    property int pressDelay: 50
    property string listAddIcon: "qrc:///icons/list_add.png"
    property string listDeleteIcon: "qrc:///icons/list_delete.png"
    property string listDragAndDropIcon: "qrc:///icons/list_drag_and_drop.png"
    property int listManipulationIconsLeftMargin: 12
    property int listManipulationIconsRightMargin: 12
    property int rowManipulationIconsSpacing: 10
    property ScrollBarCustomStyle scrollBarStyle: ScrollBarCustomStyle {}
}
