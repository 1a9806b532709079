pragma Singleton
import QtQuick 2.12

// Colours and gradients; a stateful one exists once per state, named by its
// suffix: _re regular, _pr pressed, _di disabled, _lp long-pressed, _ck checked,
// _dc disabled and checked, _se selected. Gradients run top to bottom.
QtObject {
    readonly property Gradient gradientActionButtonBackground_re: Gradient {
        GradientStop { position: 0.0; color: "#EFF3FF" }
        GradientStop { position: 1.0; color: "#C6D3FF" }
    }
    readonly property Gradient gradientActionButtonBackground_pr: Gradient {
        GradientStop { position: 0.0; color: "#3D5C99" }
        GradientStop { position: 0.357; color: "#7994CC" }
        GradientStop { position: 1.0; color: "#9DB9F2" }
    }
    readonly property Gradient gradientActionButtonBackground_di: Gradient {
        GradientStop { position: 0.0; color: "#D3E2FF" }
        GradientStop { position: 1.0; color: "#AFC7F9" }
    }
    readonly property Gradient gradientActionButtonBackground_lp: Gradient {
        GradientStop { position: 0.0; color: "#3D3D99" }
        GradientStop { position: 1.0; color: "#7680B8" }
    }
    readonly property Gradient gradientActionButtonBackground_ck: Gradient {
        GradientStop { position: 0.0; color: "#AFC7F9" }
        GradientStop { position: 1.0; color: "#AFC7F9" }
    }
    readonly property Gradient gradientActionButtonBackground_dc: Gradient {
        GradientStop { position: 0.0; color: "#A6A6A6" }
        GradientStop { position: 1.0; color: "#D6D6D6" }
    }
    readonly property Gradient gradientActionButtonBackground_se: Gradient {
        GradientStop { position: 0.0; color: "#FFFFFF" }
        GradientStop { position: 1.0; color: "#FFFFFF" }
    }
    readonly property Gradient gradientTabButtonBackground_re: Gradient {
        GradientStop { position: 0.0; color: "#D3E2FF" }
        GradientStop { position: 1.0; color: "#AFC7F9" }
    }
    readonly property Gradient gradientTabButtonBackground_di: Gradient {
        GradientStop { position: 0.0; color: "#D3E2FF" }
        GradientStop { position: 1.0; color: "#AFC7F9" }
    }
    readonly property Gradient gradientTabButtonBackground_pr: Gradient {
        GradientStop { position: 0.0; color: "#FFFFFF" }
        GradientStop { position: 1.0; color: "#FFFFFF" }
    }
    readonly property Gradient gradientTabButtonBackground_ck: Gradient {
        GradientStop { position: 0.0; color: "#FFFFFF" }
        GradientStop { position: 1.0; color: "#FFFFFF" }
    }
    readonly property Gradient gradientTabButtonBackground_lp: Gradient {
        GradientStop { position: 0.0; color: "#3D3D99" }
        GradientStop { position: 1.0; color: "#7680B8" }
    }
    readonly property Gradient gradientTabButtonBackground_dc: Gradient {
        GradientStop { position: 0.0; color: "#A6A6A6" }
        GradientStop { position: 1.0; color: "#D6D6D6" }
    }
    readonly property Gradient gradientPopupListItem_re: Gradient {
        GradientStop { position: 0.0; color: "#F7F7FF" }
        GradientStop { position: 1.0; color: "#F7F7FF" }
    }
    readonly property Gradient gradientPopupListItem_pr: Gradient {
        GradientStop { position: 0.0; color: "#3D5C99" }
        GradientStop { position: 0.357; color: "#7994CC" }
        GradientStop { position: 1.0; color: "#9DB9F2" }
    }
    readonly property Gradient gradientPopupListItem_se: Gradient {
        GradientStop { position: 0.0; color: "#739AE7" }
        GradientStop { position: 1.0; color: "#739AE7" }
    }
    readonly property Gradient gradientPopupListItem_di: Gradient {
        GradientStop { position: 0.0; color: "#E7E7E7" }
        GradientStop { position: 1.0; color: "#E7E7E7" }
    }
    readonly property Gradient gradientKeyboardButtonBackground_re: Gradient {
        GradientStop { position: 0.0; color: "#E0E6FF" }
        GradientStop { position: 1.0; color: "#E0E6FF" }
    }
    readonly property Gradient gradientKeyboardButtonBackground_pr: Gradient {
        GradientStop { position: 0.0; color: "#3D5C99" }
        GradientStop { position: 0.357; color: "#7994CC" }
        GradientStop { position: 1.0; color: "#9DB9F2" }
    }
    readonly property Gradient gradientKeyboardButtonBackground_di: Gradient {
        GradientStop { position: 0.0; color: "#FFFFFF" }
        GradientStop { position: 1.0; color: "#FFFFFF" }
    }
    readonly property Gradient gradientKeyboardButtonBackground_lp: Gradient {
        GradientStop { position: 0.0; color: "#3D3D99" }
        GradientStop { position: 1.0; color: "#7680B8" }
    }
    readonly property Gradient gradientKeyboardButtonBackground_ck: Gradient {
        GradientStop { position: 0.0; color: "#7489E6" }
        GradientStop { position: 1.0; color: "#7489E6" }
    }
    readonly property Gradient gradientKeyboardButtonBackground_dc: Gradient {
        GradientStop { position: 0.0; color: "#A6A6A6" }
        GradientStop { position: 1.0; color: "#D6D6D6" }
    }
    readonly property Gradient rowBackgroundGradientRegular: Gradient {
        GradientStop { position: 0.0; color: "#F0F3FF" }
        GradientStop { position: 1.0; color: "#F0F3FF" }
    }
    readonly property Gradient rowBackgroundGradientPressed: Gradient {
        GradientStop { position: 0.0; color: "#3D4E99" }
        GradientStop { position: 0.4; color: "#6D7EC6" }
        GradientStop { position: 1.0; color: "#9DADF2" }
    }
    readonly property Gradient rowBackgroundGradientLongPressed: Gradient {
        GradientStop { position: 0.0; color: "#3D3D99" }
        GradientStop { position: 1.0; color: "#7680B8" }
    }
    readonly property Gradient rowBackgroundGradientDisabled: Gradient {
        GradientStop { position: 0.0; color: "#F2F2F2" }
        GradientStop { position: 1.0; color: "#F2F2F2" }
    }
    readonly property Gradient rowBackgroundGradientHighlighted1: Gradient {
        GradientStop { position: 0.0; color: "#7489E6" }
        GradientStop { position: 1.0; color: "#7489E6" }
    }
    readonly property Gradient rowBackgroundGradientHighlighted2: Gradient {
        GradientStop { position: 0.0; color: "#C0E6B8" }
        GradientStop { position: 1.0; color: "#C0E6B8" }
    }
    readonly property Gradient borderLineColorGradient: Gradient {
        GradientStop { position: 0.0; color: "#D3E2FF" }
        GradientStop { position: 1.0; color: "#002366" }
    }

    readonly property color rowTextColorRegular: "#002366"
    readonly property color rowTextColorPressed: "#FFFFFF"
    readonly property color rowTextColorLongPressed: "#FFFFFF"
    readonly property color rowTextColorDisabled: "#B2B2B2"
    readonly property color rowTextColorHighlighted1: "#18C518"
    readonly property color rowTextColorHighlighted2: "#FF0000"
    // Peak and valley rows of the scan tables.
    readonly property color scanPeakRowText: "#0000FF"
    readonly property color scanValleyRowText: "#00FF00"
    readonly property color rowSeparationLineColorRegular: "#ACB6E0"
    readonly property color rowSeparationLineColorPressed: "#FFFFFF"
    readonly property color rowSeparationLineColorLongPressed: "#FFFFFF"
    readonly property color rowSeparationLineColorDisabled: "#CECECE"
    readonly property color rowSeparationLineColorHighlighted1: "#ACB6E0"
    readonly property color rowSeparationLineColorHighlighted2: "#ACB6E0"
    readonly property color actionButtonTextColor_re: "#002366"
    readonly property color actionButtonTextColor_pr: "#FFFFFF"
    readonly property color actionButtonTextColor_lp: "#FFFFFF"
    readonly property color actionButtonTextColor_ck: "#FFFFFF"
    readonly property color actionButtonTextColor_di: "#9C9E9F"
    readonly property color actionButtonTextColor_dc: "#8F8F8F"
    readonly property color tabButtonTextColor: "#FF002366"
    readonly property color tabButtonTextColor_di: "#FFB8B8B8"
    readonly property color keyboardButtonTextColor_re: "#152B8C"
    readonly property color keyboardButtonTextColor_pr: "#FFFFFF"
    readonly property color keyboardButtonTextColor_lp: "#FFFFFF"
    readonly property color keyboardButtonTextColor_ck: "#FFFFFF"
    readonly property color keyboardButtonTextColor_di: "#B2B2B2"
    readonly property color keyboardButtonTextColor_dc: "#8F8F8F"
    readonly property color keyboardButtonBorderColor: "#ACB6E0"
    readonly property color keyboardButtonBorderColor_di: "#CECECE"
    readonly property color appButtonTextColor: "#002366"
    readonly property color pageTitleTextColor: "#002366"
    readonly property color itemTextColor: "#002366"
    readonly property color pageInfoTextColor: "#002366"
    readonly property color pageHeaderBgColor: "#5C7099"
    readonly property color titleAndFrameBackgroundColor: "#5C7099"
    readonly property color backgroundColor: "#CCDDFF"
    readonly property color itemBackgroundRegularColor: "#CCDDFF"
    readonly property color colorHamburgerMenuItemBackground_re: "#CCDDFF"
    readonly property color colorHamburgerMenuItemBackground_pr: "#FFFFFF"
    readonly property color mainBorderLineColor: "#424572"
    readonly property color shadowColor: "#51618C"
    readonly property color itemBorderLineColor: "#5E729B"
    readonly property color itemShadowColor: "#B5C1D9"
    readonly property color tabbarLineColor: "#FF5E729B"
    readonly property color rowLineColor: "#FFAEC0E1"
    readonly property color tableCellLableColor: "#15358C"
    readonly property color tableCellValueColor: "#00008C"
    readonly property color tableCellLableColorHelp: "#CED8F2"
    readonly property color tableCellValueColorHelp: "#FFFFFF"
    readonly property color onlineHelpTitleTextColor: "#506E98"
    readonly property color onlineHelpContentTextColor: "#15358C"
    readonly property color colorlambaText: "#7E7E7E"
    readonly property color colorMeasurementText: "#000000"
    readonly property color chartBorderColor: "#B3C0DF"
    readonly property color chartFormulaFontColor: "#00B050"
    readonly property color readButtonColor: "#23F826"
    readonly property color readButtonColor_pr: "#76EE00"
    readonly property color methodMenuBgColor: "#27428D"

    // Standard text colours and the brand colours
    readonly property color neutralDarkPositive: Qt.rgba(0 / 255, 0 / 255, 0 / 255, 1)
    readonly property color neutralLightNegative: Qt.rgba(255 / 255, 255 / 255, 255 / 255, 1)
    readonly property color blueDarkPositive: Qt.rgba(0 / 255, 35 / 255, 102 / 255, 1)
    readonly property color blueMediumPositive: Qt.rgba(21 / 255, 53 / 255, 140 / 255, 1)
    readonly property color blueLightPositive: Qt.rgba(98 / 255, 125 / 255, 179 / 255, 1)
    readonly property color redDarkPositive: Qt.rgba(226 / 255, 0 / 255, 26 / 255, 1)
    readonly property color greenDarkPositive: Qt.rgba(49 / 255, 162 / 255, 24 / 255, 1)
    readonly property color greyLightPositiveDisabled: Qt.rgba(178 / 255, 178 / 255, 178 / 255, 1)
    readonly property color greyMediumPositiveDisabled: Qt.rgba(160 / 255, 160 / 255, 160 / 255, 1)
    readonly property color greyDarkPositiveDisabled: Qt.rgba(115 / 255, 115 / 255, 115 / 255, 1)
    readonly property color blueLightPositiveDisabled: Qt.rgba(137 / 255, 155 / 255, 198 / 255, 1)
    readonly property color blueStandardNegativeHelp: Qt.rgba(206 / 255, 216 / 255, 242 / 255, 1)
    readonly property color qdGUIBlue: Qt.rgba(0 / 255, 23 / 255, 128 / 255, 1)
    readonly property color qdGUIGreen: Qt.rgba(52 / 255, 179 / 255, 27 / 255, 1)
    readonly property color qdGUIRed: Qt.rgba(226 / 255, 0 / 255, 26 / 255, 1)
    readonly property color qdGUIYellow: Qt.rgba(255 / 255, 207 / 255, 51 / 255, 1)
}
