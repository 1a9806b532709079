pragma Singleton
import QtQuick 2.12
import "../Controls"

// The named list styles: the row colours of Colors, each with its row height
// and text size.
QtObject {
    readonly property ListStyle listStyle: ListStyle {
        rowBackgroundGradientRegular: Colors.rowBackgroundGradientRegular
        rowSeparationLineColorRegular: Colors.rowSeparationLineColorRegular
        rowTextColorRegular: Colors.rowTextColorRegular
        rowBackgroundGradientPressed: Colors.rowBackgroundGradientPressed
        rowSeparationLineColorPressed: Colors.rowSeparationLineColorPressed
        rowTextColorPressed: Colors.rowTextColorPressed
        rowBackgroundGradientLongPressed: Colors.rowBackgroundGradientLongPressed
        rowSeparationLineColorLongPressed: Colors.rowSeparationLineColorLongPressed
        rowTextColorLongPressed: Colors.rowTextColorLongPressed
        rowBackgroundGradientDisabled: Colors.rowBackgroundGradientDisabled
        rowSeparationLineColorDisabled: Colors.rowSeparationLineColorDisabled
        rowTextColorDisabled: Colors.rowTextColorDisabled
        rowBackgroundGradientHighlighted1: Colors.rowBackgroundGradientHighlighted1
        rowSeparationLineColorHighlighted1: Colors.rowSeparationLineColorHighlighted1
        rowTextColorHighlighted1: Colors.rowTextColorHighlighted1
        rowBackgroundGradientHighlighted2: Colors.rowBackgroundGradientHighlighted2
        rowSeparationLineColorHighlighted2: Colors.rowSeparationLineColorHighlighted2
        rowTextColorHighlighted2: Colors.rowTextColorHighlighted2
    }
    readonly property ListStyle otherStyle: ListStyle {
        rowBackgroundGradientRegular: Colors.rowBackgroundGradientRegular
        rowSeparationLineColorRegular: Colors.rowSeparationLineColorRegular
        rowTextColorRegular: Colors.rowTextColorRegular
        rowBackgroundGradientPressed: Colors.rowBackgroundGradientPressed
        rowSeparationLineColorPressed: Colors.rowSeparationLineColorPressed
        rowTextColorPressed: Colors.rowTextColorPressed
        rowBackgroundGradientLongPressed: Colors.rowBackgroundGradientLongPressed
        rowSeparationLineColorLongPressed: Colors.rowSeparationLineColorLongPressed
        rowTextColorLongPressed: Colors.rowTextColorLongPressed
        rowBackgroundGradientDisabled: Colors.rowBackgroundGradientDisabled
        rowSeparationLineColorDisabled: Colors.rowSeparationLineColorDisabled
        rowTextColorDisabled: Colors.rowTextColorDisabled
        rowBackgroundGradientHighlighted1: Colors.rowBackgroundGradientHighlighted1
        rowSeparationLineColorHighlighted1: Colors.rowSeparationLineColorHighlighted1
        rowTextColorHighlighted1: Colors.rowTextColorHighlighted1
        rowBackgroundGradientHighlighted2: Colors.rowBackgroundGradientHighlighted2
        rowSeparationLineColorHighlighted2: Colors.rowSeparationLineColorHighlighted2
        rowTextColorHighlighted2: Colors.rowTextColorHighlighted2
        rowHeight: 44
        rowTextPixelSizeDefault: 18
    }
    readonly property ListStyle historyListStyle: ListStyle {
        rowBackgroundGradientRegular: Colors.rowBackgroundGradientRegular
        rowSeparationLineColorRegular: Colors.rowSeparationLineColorRegular
        rowTextColorRegular: Colors.rowTextColorRegular
        rowBackgroundGradientPressed: Colors.rowBackgroundGradientPressed
        rowSeparationLineColorPressed: Colors.rowSeparationLineColorPressed
        rowTextColorPressed: Colors.rowTextColorPressed
        rowBackgroundGradientLongPressed: Colors.rowBackgroundGradientLongPressed
        rowSeparationLineColorLongPressed: Colors.rowSeparationLineColorLongPressed
        rowTextColorLongPressed: Colors.rowTextColorLongPressed
        rowBackgroundGradientDisabled: Colors.rowBackgroundGradientDisabled
        rowSeparationLineColorDisabled: Colors.rowSeparationLineColorDisabled
        rowTextColorDisabled: Colors.rowTextColorDisabled
        rowBackgroundGradientHighlighted1: Colors.rowBackgroundGradientHighlighted1
        rowSeparationLineColorHighlighted1: Colors.rowSeparationLineColorHighlighted1
        rowTextColorHighlighted1: Colors.rowTextColorHighlighted1
        rowBackgroundGradientHighlighted2: Colors.rowBackgroundGradientHighlighted2
        rowSeparationLineColorHighlighted2: Colors.rowSeparationLineColorHighlighted2
        rowTextColorHighlighted2: Colors.rowTextColorHighlighted2
        rowHeight: 40
        rowTextPixelSizeDefault: 14
    }
    readonly property ListStyle resultListStyle: ListStyle {
        rowBackgroundGradientRegular: Colors.rowBackgroundGradientRegular
        rowSeparationLineColorRegular: Colors.rowSeparationLineColorRegular
        rowTextColorRegular: Colors.rowTextColorRegular
        rowBackgroundGradientPressed: Colors.rowBackgroundGradientPressed
        rowSeparationLineColorPressed: Colors.rowSeparationLineColorPressed
        rowTextColorPressed: Colors.rowTextColorPressed
        rowBackgroundGradientLongPressed: Colors.rowBackgroundGradientLongPressed
        rowSeparationLineColorLongPressed: Colors.rowSeparationLineColorLongPressed
        rowTextColorLongPressed: Colors.rowTextColorLongPressed
        rowBackgroundGradientDisabled: Colors.rowBackgroundGradientDisabled
        rowSeparationLineColorDisabled: Colors.rowSeparationLineColorDisabled
        rowTextColorDisabled: Colors.rowTextColorDisabled
        rowBackgroundGradientHighlighted1: Colors.rowBackgroundGradientHighlighted1
        rowSeparationLineColorHighlighted1: Colors.rowSeparationLineColorHighlighted1
        rowTextColorHighlighted1: Colors.rowTextColorHighlighted1
        rowBackgroundGradientHighlighted2: Colors.rowBackgroundGradientHighlighted2
        rowSeparationLineColorHighlighted2: Colors.rowSeparationLineColorHighlighted2
        rowTextColorHighlighted2: Colors.rowTextColorHighlighted2
        rowHeight: 30
        rowTextPixelSizeDefault: 18
    }
    readonly property ListStyle resultListStyleForScanMeasurement: ListStyle {
        rowBackgroundGradientRegular: Colors.rowBackgroundGradientRegular
        rowSeparationLineColorRegular: Colors.rowSeparationLineColorRegular
        rowTextColorRegular: Colors.rowTextColorRegular
        rowBackgroundGradientPressed: Colors.rowBackgroundGradientPressed
        rowSeparationLineColorPressed: Colors.rowSeparationLineColorPressed
        rowTextColorPressed: Colors.rowTextColorPressed
        rowBackgroundGradientLongPressed: Colors.rowBackgroundGradientLongPressed
        rowSeparationLineColorLongPressed: Colors.rowSeparationLineColorLongPressed
        rowTextColorLongPressed: Colors.rowTextColorLongPressed
        rowBackgroundGradientDisabled: Colors.rowBackgroundGradientDisabled
        rowSeparationLineColorDisabled: Colors.rowSeparationLineColorDisabled
        rowTextColorDisabled: Colors.rowTextColorDisabled
        rowBackgroundGradientHighlighted1: Colors.rowBackgroundGradientHighlighted1
        rowSeparationLineColorHighlighted1: Colors.rowSeparationLineColorHighlighted1
        rowTextColorHighlighted1: Colors.scanPeakRowText
        rowBackgroundGradientHighlighted2: Colors.rowBackgroundGradientHighlighted2
        rowSeparationLineColorHighlighted2: Colors.rowSeparationLineColorHighlighted2
        rowTextColorHighlighted2: Colors.scanValleyRowText
        rowHeight: 30
        rowTextPixelSizeDefault: 18
    }
    readonly property ListStyle photoMultiResultListStyle: ListStyle {
        rowBackgroundGradientRegular: Colors.rowBackgroundGradientRegular
        rowSeparationLineColorRegular: Colors.rowSeparationLineColorRegular
        rowTextColorRegular: Colors.rowTextColorRegular
        rowBackgroundGradientPressed: Colors.rowBackgroundGradientPressed
        rowSeparationLineColorPressed: Colors.rowSeparationLineColorPressed
        rowTextColorPressed: Colors.rowTextColorPressed
        rowBackgroundGradientLongPressed: Colors.rowBackgroundGradientLongPressed
        rowSeparationLineColorLongPressed: Colors.rowSeparationLineColorLongPressed
        rowTextColorLongPressed: Colors.rowTextColorLongPressed
        rowBackgroundGradientDisabled: Colors.rowBackgroundGradientDisabled
        rowSeparationLineColorDisabled: Colors.rowSeparationLineColorDisabled
        rowTextColorDisabled: Colors.rowTextColorDisabled
        rowBackgroundGradientHighlighted1: Colors.rowBackgroundGradientHighlighted1
        rowSeparationLineColorHighlighted1: Colors.rowSeparationLineColorHighlighted1
        // The correction wavelength's row: light grey.
        rowTextColorHighlighted1: Colors.greyLightPositiveDisabled
        rowBackgroundGradientHighlighted2: Colors.rowBackgroundGradientHighlighted2
        rowSeparationLineColorHighlighted2: Colors.rowSeparationLineColorHighlighted2
        rowTextColorHighlighted2: Colors.rowTextColorHighlighted2
        rowHeight: 27
        rowTextPixelSizeDefault: 18
        contentTextBold: true
    }
    readonly property ListStyle onlineSpectroListStyle: ListStyle {
        rowBackgroundGradientRegular: Colors.rowBackgroundGradientRegular
        rowSeparationLineColorRegular: Colors.rowSeparationLineColorRegular
        rowTextColorRegular: Colors.rowTextColorRegular
        rowBackgroundGradientPressed: Colors.rowBackgroundGradientPressed
        rowSeparationLineColorPressed: Colors.rowSeparationLineColorPressed
        rowTextColorPressed: Colors.rowTextColorPressed
        rowBackgroundGradientLongPressed: Colors.rowBackgroundGradientLongPressed
        rowSeparationLineColorLongPressed: Colors.rowSeparationLineColorLongPressed
        rowTextColorLongPressed: Colors.rowTextColorLongPressed
        rowBackgroundGradientDisabled: Colors.rowBackgroundGradientDisabled
        rowSeparationLineColorDisabled: Colors.rowSeparationLineColorDisabled
        rowTextColorDisabled: Colors.rowTextColorDisabled
        rowBackgroundGradientHighlighted1: Colors.rowBackgroundGradientHighlighted1
        rowSeparationLineColorHighlighted1: Colors.rowSeparationLineColorHighlighted1
        rowTextColorHighlighted1: Colors.rowTextColorHighlighted1
        rowBackgroundGradientHighlighted2: Colors.rowBackgroundGradientHighlighted2
        rowSeparationLineColorHighlighted2: Colors.rowSeparationLineColorHighlighted2
        rowTextColorHighlighted2: Colors.rowTextColorHighlighted2
        rowHeight: 26
        rowTextPixelSizeDefault: 18
    }
    readonly property ListStyle onlineSpectroStartAListStyle: ListStyle {
        rowBackgroundGradientRegular: Colors.rowBackgroundGradientRegular
        rowSeparationLineColorRegular: Colors.rowSeparationLineColorRegular
        rowTextColorRegular: Colors.rowTextColorRegular
        rowBackgroundGradientPressed: Colors.rowBackgroundGradientPressed
        rowSeparationLineColorPressed: Colors.rowSeparationLineColorPressed
        rowTextColorPressed: Colors.rowTextColorPressed
        rowBackgroundGradientLongPressed: Colors.rowBackgroundGradientLongPressed
        rowSeparationLineColorLongPressed: Colors.rowSeparationLineColorLongPressed
        rowTextColorLongPressed: Colors.rowTextColorLongPressed
        rowBackgroundGradientDisabled: Colors.rowBackgroundGradientDisabled
        rowSeparationLineColorDisabled: Colors.rowSeparationLineColorDisabled
        rowTextColorDisabled: Colors.rowTextColorDisabled
        rowBackgroundGradientHighlighted1: Colors.rowBackgroundGradientHighlighted1
        rowSeparationLineColorHighlighted1: Colors.rowSeparationLineColorHighlighted1
        rowTextColorHighlighted1: Colors.rowTextColorHighlighted1
        rowBackgroundGradientHighlighted2: Colors.rowBackgroundGradientHighlighted2
        rowSeparationLineColorHighlighted2: Colors.rowSeparationLineColorHighlighted2
        rowTextColorHighlighted2: Colors.rowTextColorHighlighted2
        rowHeight: 26
        rowTextPixelSizeDefault: 18
    }
    readonly property ListStyle colorResultListStyle: ListStyle {
        rowBackgroundGradientRegular: Colors.rowBackgroundGradientRegular
        rowSeparationLineColorRegular: Colors.rowSeparationLineColorRegular
        rowTextColorRegular: Colors.rowTextColorRegular
        rowBackgroundGradientPressed: Colors.rowBackgroundGradientPressed
        rowSeparationLineColorPressed: Colors.rowSeparationLineColorPressed
        rowTextColorPressed: Colors.rowTextColorPressed
        rowBackgroundGradientLongPressed: Colors.rowBackgroundGradientLongPressed
        rowSeparationLineColorLongPressed: Colors.rowSeparationLineColorLongPressed
        rowTextColorLongPressed: Colors.rowTextColorLongPressed
        rowBackgroundGradientDisabled: Colors.rowBackgroundGradientDisabled
        rowSeparationLineColorDisabled: Colors.rowSeparationLineColorDisabled
        rowTextColorDisabled: Colors.rowTextColorDisabled
        rowBackgroundGradientHighlighted1: Colors.rowBackgroundGradientHighlighted1
        rowSeparationLineColorHighlighted1: Colors.rowSeparationLineColorHighlighted1
        rowTextColorHighlighted1: Colors.rowTextColorHighlighted1
        rowBackgroundGradientHighlighted2: Colors.rowBackgroundGradientHighlighted2
        rowSeparationLineColorHighlighted2: Colors.rowSeparationLineColorHighlighted2
        rowTextColorHighlighted2: Colors.rowTextColorHighlighted2
        rowHeight: 26
        rowTextPixelSizeDefault: 18
    }
    readonly property ListStyle performanceTestListStyle: ListStyle {
        rowBackgroundGradientRegular: Colors.rowBackgroundGradientRegular
        rowSeparationLineColorRegular: Colors.rowSeparationLineColorRegular
        rowTextColorRegular: Colors.rowTextColorRegular
        rowBackgroundGradientPressed: Colors.rowBackgroundGradientPressed
        rowSeparationLineColorPressed: Colors.rowSeparationLineColorPressed
        rowTextColorPressed: Colors.rowTextColorPressed
        rowBackgroundGradientLongPressed: Colors.rowBackgroundGradientLongPressed
        rowSeparationLineColorLongPressed: Colors.rowSeparationLineColorLongPressed
        rowTextColorLongPressed: Colors.rowTextColorLongPressed
        rowBackgroundGradientDisabled: Colors.rowBackgroundGradientDisabled
        rowSeparationLineColorDisabled: Colors.rowSeparationLineColorDisabled
        rowTextColorDisabled: Colors.rowTextColorDisabled
        rowBackgroundGradientHighlighted1: Colors.rowBackgroundGradientHighlighted1
        rowSeparationLineColorHighlighted1: Colors.rowSeparationLineColorHighlighted1
        rowTextColorHighlighted1: Colors.rowTextColorHighlighted1
        rowBackgroundGradientHighlighted2: Colors.rowBackgroundGradientHighlighted2
        rowSeparationLineColorHighlighted2: Colors.rowSeparationLineColorHighlighted2
        rowTextColorHighlighted2: Colors.rowTextColorHighlighted2
        rowHeight: 27
        rowTextPixelSizeDefault: 18
    }
    readonly property ListStyle performanceTestHistoryListStyle: ListStyle {
        rowBackgroundGradientRegular: Colors.rowBackgroundGradientRegular
        rowSeparationLineColorRegular: Colors.rowSeparationLineColorRegular
        rowTextColorRegular: Colors.rowTextColorRegular
        rowBackgroundGradientPressed: Colors.rowBackgroundGradientPressed
        rowSeparationLineColorPressed: Colors.rowSeparationLineColorPressed
        rowTextColorPressed: Colors.rowTextColorPressed
        rowBackgroundGradientLongPressed: Colors.rowBackgroundGradientLongPressed
        rowSeparationLineColorLongPressed: Colors.rowSeparationLineColorLongPressed
        rowTextColorLongPressed: Colors.rowTextColorLongPressed
        rowBackgroundGradientDisabled: Colors.rowBackgroundGradientDisabled
        rowSeparationLineColorDisabled: Colors.rowSeparationLineColorDisabled
        rowTextColorDisabled: Colors.rowTextColorDisabled
        rowBackgroundGradientHighlighted1: Colors.rowBackgroundGradientHighlighted1
        rowSeparationLineColorHighlighted1: Colors.rowSeparationLineColorHighlighted1
        rowTextColorHighlighted1: Colors.rowTextColorHighlighted1
        rowBackgroundGradientHighlighted2: Colors.rowBackgroundGradientHighlighted2
        rowSeparationLineColorHighlighted2: Colors.rowSeparationLineColorHighlighted2
        rowTextColorHighlighted2: Colors.rowTextColorHighlighted2
        rowHeight: 40
        rowTextPixelSizeDefault: 14
        cellTextLeftPadding: 6
        cellTextRightPadding: 4
    }
    readonly property ListStyle historyAllDataListStyle: ListStyle {
        rowBackgroundGradientRegular: Colors.rowBackgroundGradientRegular
        rowSeparationLineColorRegular: Colors.rowSeparationLineColorRegular
        rowTextColorRegular: Colors.rowTextColorRegular
        rowBackgroundGradientPressed: Colors.rowBackgroundGradientPressed
        rowSeparationLineColorPressed: Colors.rowSeparationLineColorPressed
        rowTextColorPressed: Colors.rowTextColorPressed
        rowBackgroundGradientLongPressed: Colors.rowBackgroundGradientLongPressed
        rowSeparationLineColorLongPressed: Colors.rowSeparationLineColorLongPressed
        rowTextColorLongPressed: Colors.rowTextColorLongPressed
        rowBackgroundGradientDisabled: Colors.rowBackgroundGradientDisabled
        rowSeparationLineColorDisabled: Colors.rowSeparationLineColorDisabled
        rowTextColorDisabled: Colors.rowTextColorDisabled
        rowBackgroundGradientHighlighted1: Colors.rowBackgroundGradientHighlighted1
        rowSeparationLineColorHighlighted1: Colors.rowSeparationLineColorHighlighted1
        rowTextColorHighlighted1: Colors.rowTextColorHighlighted1
        rowBackgroundGradientHighlighted2: Colors.rowBackgroundGradientHighlighted2
        rowSeparationLineColorHighlighted2: Colors.rowSeparationLineColorHighlighted2
        rowTextColorHighlighted2: Colors.rowTextColorHighlighted2
        rowHeight: 26
        rowTextPixelSizeDefault: 16
    }
}
