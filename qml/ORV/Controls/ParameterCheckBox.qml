import QtQuick 2.12

// A check-box row: its check state is the row's value; a tap toggles it.
ParameterRowFrame {
    id: box
    readonly property bool checked: row ? row.value === Qt.Checked : false
    iconComplete: true
    icon: !live ? (checked ? parameterListStyle.iconCheckBoxSelectedDisabled : parameterListStyle.iconCheckBoxUnselectedDisabled)
          : pressed ? (checked ? parameterListStyle.iconCheckBoxSelectedPressed : parameterListStyle.iconCheckBoxUnselectedPressed)
          : (checked ? parameterListStyle.iconCheckBoxSelectedEnabled : parameterListStyle.iconCheckBoxUnselectedEnabled)
    onClicked: row.value = checked ? Qt.Unchecked : Qt.Checked
}
