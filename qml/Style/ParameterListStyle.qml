import QtQuick 2.12
import "../Controls"

// Style of the choice-list and online-help popups of the parameter pages.
QtObject {
    property int listMargins: 5
    property int itemMargins: 20
    property int itemSpacing: 7
    property int itemHeight: 50
    property color textColorRegular: "#000000"
    property color textColorPressed: "#FFFFFF"
    property color textColorDisabled: "#AAAAAA"
    property color textColorBadValue: "red"
    property color borderColor: "#5E729B"
    property int fontPixelSize: 20
    property ScrollBarCustomStyle scrollBarStyle: ScrollBarCustomStyle {}
}
