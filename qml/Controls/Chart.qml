import QtQuick 2.12
import ORV.Core 1.0

// The application's chart view: the kit's chart without a caption.
Rectangle {
    id: chartView

    readonly property ChartStyle chartStyle: ChartStyle {}
    property alias name: __chartView.name
    property alias model: __chartView.model
    property alias dataset: __chartView.dataset
    property alias tools: __chartView.tools

    ChartView {
        id: __chartView
        anchors.fill: parent
    }
}
