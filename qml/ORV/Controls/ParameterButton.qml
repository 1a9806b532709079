import QtQuick 2.12

// A button row: a tap calls the row's clicked.
ParameterRowFrame {
    icon: parameterListStyle.iconParameterButton
    onClicked: row.clicked()
}
