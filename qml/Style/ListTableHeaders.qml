pragma Singleton
import QtQuick 2.12
import "../Controls"

// The named list header styles: transparent, left-aligned, size 18.
QtObject {
    readonly property ListTableHeaderStyle listTableHistoryHeaderStyle: ListTableHeaderStyle {
        headerColor: "transparent"
        headerSeparationLineColor: "#ACB6E0"
        headerTitleSeparationLineColor: "#ACB6E0"
        headerTextColor: "gray"
        headerTextHorizontalAlignment: Text.AlignLeft
        headerTextLeftPadding: 4
        headerTextFontPixelSize: 18
        iconRightMargin: 10
        headerHeight: 37
    }
    readonly property ListTableHeaderStyle listTablePerformanceHistoryHeaderStyle: ListTableHeaderStyle {
        headerColor: "transparent"
        headerSeparationLineColor: "#ACB6E0"
        headerTitleSeparationLineColor: "#ACB6E0"
        headerTextColor: "gray"
        headerTextHorizontalAlignment: Text.AlignLeft
        headerTextLeftPadding: 4
        headerTextFontPixelSize: 18
        iconRightMargin: 10
        headerHeight: 37
    }
    readonly property ListTableHeaderStyle listTableHeaderStyle: ListTableHeaderStyle {
        headerColor: "transparent"
        headerSeparationLineColor: "#ACB6E0"
        headerTitleSeparationLineColor: "#ACB6E0"
        headerTextColor: "#627DB3"
        headerTextHorizontalAlignment: Text.AlignLeft
        headerTextLeftPadding: 9
        headerTextFontPixelSize: 18
        iconRightMargin: 10
        headerHeight: 37
    }
    readonly property ListTableHeaderStyle photoMultiResultListTableHeaderStyle: ListTableHeaderStyle {
        headerColor: "transparent"
        headerSeparationLineColor: "#ACB6E0"
        headerTitleSeparationLineColor: "#ACB6E0"
        headerTextColor: Colors.greyLightPositiveDisabled
        headerTextHorizontalAlignment: Text.AlignLeft
        headerTextLeftPadding: 9
        headerTextFontPixelSize: 18
        iconRightMargin: 10
        headerHeight: 27
    }
    readonly property ListTableHeaderStyle onlineSpectrolistTableHeaderStyle: ListTableHeaderStyle {
        headerColor: "transparent"
        headerSeparationLineColor: "#ACB6E0"
        headerTitleSeparationLineColor: "#ACB6E0"
        headerTextColor: "#627DB3"
        headerTextHorizontalAlignment: Text.AlignLeft
        headerTextLeftPadding: -20
        headerTextFontPixelSize: 18
        iconRightMargin: 10
        headerHeight: 25
    }
    readonly property ListTableHeaderStyle colorListTableHeaderStyle: ListTableHeaderStyle {
        headerColor: "transparent"
        headerSeparationLineColor: "#ACB6E0"
        headerTitleSeparationLineColor: "#ACB6E0"
        headerTextColor: Colors.greyMediumPositiveDisabled
        headerTextHorizontalAlignment: Text.AlignLeft
        headerTextLeftPadding: 10
        headerTextFontPixelSize: 18
        iconRightMargin: 10
        headerHeight: 26
    }
    readonly property ListTableHeaderStyle favoriteListTableHeaderStyle: ListTableHeaderStyle {
        headerColor: "transparent"
        headerSeparationLineColor: "#ACB6E0"
        headerTitleSeparationLineColor: "#ACB6E0"
        headerTextColor: "gray"
        headerTextHorizontalAlignment: Text.AlignLeft
        headerTextLeftPadding: 9
        headerTextFontPixelSize: 18
        iconRightMargin: 10
        headerHeight: 37
    }
    readonly property ListTableHeaderStyle performanceTestListTableHeaderStyle: ListTableHeaderStyle {
        headerColor: "transparent"
        headerSeparationLineColor: "#ACB6E0"
        headerTitleSeparationLineColor: "#ACB6E0"
        headerTextColor: Colors.greyLightPositiveDisabled
        headerTextHorizontalAlignment: Text.AlignLeft
        headerTextLeftPadding: 9
        headerTextFontPixelSize: 18
        iconRightMargin: 10
        headerHeight: 27
    }
}
