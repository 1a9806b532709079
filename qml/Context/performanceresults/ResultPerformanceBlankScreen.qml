import QtQuick 2.12
import "../Controls"
import "../Style"

// The blank of a performance test: one wavelength large, several in a
// list, or the blank curve of a scan; close is the only button.
TabPageBackground {
    id: page
    objectName: "resultPerformanceBlankScreen"
    readonly property int analysis: context ? context.analysisType : 0
    readonly property int measurement: context ? context.measurementType : 0
    readonly property bool isSingleMeasurementVisible: context ? context.isSingleMeasurementVisible : false

    pagetitle: context ? context.pageTitle : ""
    closeButtonVisible: true

    OnlineScreenTabBar {
        id: tabBar
        objectName: "blankResultTabs"
        width: 380
        tabListModel: page.analysis === 0 ? []
                      : page.analysis === 10 || page.analysis === 11 ? [_uvtr.getBlankAndSampleTitleStr()]
                                                                     : [_uvtr.getBlankTitleStr()]
    }
    Loader {
        id: content
        objectName: "blankResultContent"
        x: 5
        y: tabBar.y + tabBar.height + 5
        width: page.width - 5 - 90
        height: page.height - 40 - y
        source: page.measurement === 1 ? (page.isSingleMeasurementVisible ? "qrc:///Controls/SingleBlank.qml"
                                                                            : "qrc:///Controls/MulityBlank.qml")
              : page.measurement === 2 ? "qrc:///Controls/ScanBlank.qml" : ""
    }
}
