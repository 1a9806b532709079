import QtQuick 2.12
import "../Controls"
import "../Style"

// The blank values of a run: one wavelength large, several in a list, or
// the blank curve of a scan. After a stopped blank it offers blank restart
// and close; otherwise OK.
TabPageBackground {
    id: page
    objectName: "resultBlankScreen"
    readonly property bool isSpecialColorBlank: context ? context.isSpecialColorBlank : false
    readonly property int measurement: context ? context.measurementType : 0
    readonly property bool isSingleMeasurementVisible: context ? context.isSingleMeasurementVisible : false

    pagetitle: !context ? "" : context.curveParamMeasure ? _uvtr.getStandardStr() : context.pageTitle
    restartBlankBtnVisible: context ? (context.isHomeBtnVisible
                                       || (context.onlyBlankMeasure
                                           && context.waveLength1_Blank_Value === _uvtr.getEMeasurementStatus_StopStr()))
                                    : false
    closeButtonVisible: restartBlankBtnVisible
    okButtonVisible: !closeButtonVisible

    OnlineScreenTabBar {
        id: tabBar
        objectName: "blankResultTabs"
        width: 380
        tabListModel: [page.isSpecialColorBlank ? _uvtr.getBlankIsooctanceTitleStr() : _uvtr.getBlankTitleStr()]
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
