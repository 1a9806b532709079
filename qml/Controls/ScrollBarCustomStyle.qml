import QtQuick 2.12

QtObject {
    property color barColorRegular: "#00008B"
    property color barColorPressed: "#00008B"
    property int interactiveWidth: 4
    property int nonInteractiveWidth: 3
    property int padding: 0
    property bool interactive: false
}
