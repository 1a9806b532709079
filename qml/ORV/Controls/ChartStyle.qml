import QtQuick 2.12

QtObject {
    property color axisColor: "#323c52"
    property color backgroundColor: "#ccd3e0"
    property int axisWidth: 2
    property int defaultPlotWidth: 2
    property color defaultPlotColor: "#0a1e45"
}
