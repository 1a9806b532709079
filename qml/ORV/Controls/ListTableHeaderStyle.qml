import QtQuick 2.12

// Look of the column header of the kit's List and Table.
QtObject {
    property color headerTextColor: "#001366"
    property color headerColor: "#E0E6FF"
    property color headerSeparationLineColor: "#ACB6E0"
    property int headerTextHorizontalAlignment: Text.AlignLeft
    property int headerTextLeftPadding: 10
    property int headerTextFontPixelSize: 22
    property int iconRightMargin: 10
    property int headerHeight: 70
    property string iconAscendingOrder: "qrc:///icons/list_table_header_ascending_order.png"
    property string iconDescendingOrder: "qrc:///icons/list_table_header_descending_order.png"
}
