import QtQuick 2.12
import "../Controls"
import "../Style"

// The zero of a coded test once it ended: shown after a stopped zero, with
// blank restart and close.
TabPageBackground {
    id: page
    objectName: "resultSpectroBlankScreen"
    readonly property int measurement: context ? context.measurementType : 0
    readonly property bool isSingleMeasurementVisible: context ? context.isSingleMeasurementVisible : false

    pagetitle: context ? context.pageTitle : ""
    restartBlankBtnVisible: true
    closeButtonVisible: true

    OnlineScreenTabBar {
        id: tabBar
        objectName: "zeroResultTabs"
        width: 380
        tabListModel: [_uvtr.getZeroAdjustmentStr()]
    }
    Loader {
        id: content
        objectName: "zeroResultContent"
        x: 5
        y: tabBar.y + tabBar.height + 5
        width: page.width - 5 - 90
        height: page.height - 40 - y
        source: page.measurement === 1 ? (page.isSingleMeasurementVisible ? "qrc:///Controls/SingleBlank.qml"
                                                                            : "qrc:///Controls/MulityBlank.qml")
              : page.measurement === 2 ? "qrc:///Controls/ScanBlank.qml" : ""
    }
}
