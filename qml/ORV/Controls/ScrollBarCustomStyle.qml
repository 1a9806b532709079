import QtQuick 2.12

// Look of the kit's scroll bar.
QtObject {
    property color barColorRegular: "#001366"
    property color barColorPressed: "#001366"
    property int interactiveWidth: 5
    property int nonInteractiveWidth: 5
    property int padding: 0
    property bool interactive: false
}
