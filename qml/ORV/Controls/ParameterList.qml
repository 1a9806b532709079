import QtQuick 2.12
import QtQuick.Controls 2.12

// The kit's parameter page: a flickable column of the list's shown rows,
// each drawn by the delegate of its type.
Item {
    id: list
    property var parameterListModel: []
    property ParameterListStyle parameterListStyle: ParameterListStyle {}

    Rectangle {
        anchors.fill: parent
        gradient: list.parameterListStyle.backgroundParameterList
        color: "transparent"
    }
    Flickable {
        id: flick
        objectName: "parameterListFlick"
        anchors.fill: parent
        anchors.margins: list.parameterListStyle.listColumnMargins
        clip: true
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: column.height
        ScrollBar.vertical: ScrollBarCustom {}

        Column {
            id: column
            width: flick.width
            spacing: list.parameterListStyle.itemSpacing
            Repeater {
                model: list.parameterListModel
                Loader {
                    objectName: "parameterRow" + index
                    readonly property var rowObject: model.object
                    width: column.width
                    visible: rowObject ? rowObject.visible : false
                    sourceComponent: model.type === "CheckBox" ? checkBox : model.type === "ComboBox" ? comboBox
                                   : model.type === "DataField" ? dataField : model.type === "Button" ? button : null
                }
            }
        }
    }
    Component { id: checkBox; ParameterCheckBox { row: parent.rowObject; parameterListStyle: list.parameterListStyle } }
    Component { id: comboBox; ParameterComboBox { row: parent.rowObject; parameterListStyle: list.parameterListStyle } }
    Component { id: dataField; ParameterDataField { row: parent.rowObject; parameterListStyle: list.parameterListStyle } }
    Component { id: button; ParameterButton { row: parent.rowObject; parameterListStyle: list.parameterListStyle } }
}
