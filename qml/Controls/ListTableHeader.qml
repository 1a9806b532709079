import QtQuick 2.12
import ORV.Controls 1.0 as Kit

// The header of a list, across the top of its parent: the kit's column
// header in the application's look, columns in percent of the parent's width.
Kit.ColumnHeader {
    property alias headerModel: header.columnWidths
    id: header
    headerStyle: ListTableHeaderStyle {}
    baseWidth: parent ? parent.width : width
    anchors.top: parent ? parent.top : undefined
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
}
