import QtQuick 2.12
import ORV.Controls 1.0 as Kit

// The application's scroll bar look: a thinner, darker blue handle.
Kit.ScrollBarCustomStyle {
    barColorRegular: "#00008B"
    barColorPressed: "#00008B"
    interactiveWidth: 4
    nonInteractiveWidth: 3
}
