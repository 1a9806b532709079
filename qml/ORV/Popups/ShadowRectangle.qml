import QtQuick 2.12

// A rectangle of the given colour on a soft shadow 6 pixels beyond its edges.
Item {
    id: shadowed
    property alias color: face.color
    property alias radius: face.radius
    property alias border: face.border

    BorderImage {
        anchors.fill: parent
        anchors.margins: -6
        source: "qrc:///icons/shadow.png"
        border { left: 10; top: 10; right: 10; bottom: 10 }
    }
    Rectangle {
        id: face
        anchors.fill: parent
    }
}
