import QtQuick 2.12
import ORV.Core 1.0

// A chart view filling a rectangle; screens bind its model and name their
// data sets. The kit's chart carries an example caption.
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
        caption: Caption {
            text: "nG-ORV Example"
        }
    }
}
