pragma Singleton
import QtQuick 2.12
import "../Controls"

// Image-text button styles of the pages.
QtObject {
    readonly property ImageTextButtonStyle photometricHomeButtonStyle: ImageTextButtonStyle {
        backgroundImage_re: Images.app_photometric_re
        backgroundImage_pr: Images.app_photometric_pr
        backgroundImage_di: Images.app_photometric_re
        backgroundImage_lp: Images.app_photometric_pr
        backgroundImage_ck: Images.app_photometric_re
        backgroundImage_dc: Images.app_photometric_re
        textColor_re: Colors.actionButtonTextColor_re
        textColor_pr: Colors.actionButtonTextColor_pr
        textColor_di: Colors.actionButtonTextColor_di
        textColor_lp: Colors.actionButtonTextColor_lp
        textColor_ck: Colors.actionButtonTextColor_ck
        textColor_dc: Colors.actionButtonTextColor_dc
        fontPixelSize: 20
        height: Layouts.pageFooterHeight - 2
    }
    readonly property ImageTextButtonStyle scanHomeButtonStyle: ImageTextButtonStyle {
        backgroundImage_re: Images.app_scan_re
        backgroundImage_pr: Images.app_scan_pr
        backgroundImage_di: Images.app_scan_re
        backgroundImage_lp: Images.app_scan_pr
        backgroundImage_ck: Images.app_scan_re
        backgroundImage_dc: Images.app_scan_re
        textColor_re: Colors.actionButtonTextColor_re
        textColor_pr: Colors.actionButtonTextColor_pr
        textColor_di: Colors.actionButtonTextColor_di
        textColor_lp: Colors.actionButtonTextColor_lp
        textColor_ck: Colors.actionButtonTextColor_ck
        textColor_dc: Colors.actionButtonTextColor_dc
        fontPixelSize: 20
        height: Layouts.pageFooterHeight - 2
    }
    readonly property ImageTextButtonStyle quantificationHomeButtonStyle: ImageTextButtonStyle {
        backgroundImage_re: Images.app_quantification_re
        backgroundImage_pr: Images.app_quantification_pr
        backgroundImage_di: Images.app_quantification_re
        backgroundImage_lp: Images.app_quantification_pr
        backgroundImage_ck: Images.app_quantification_re
        backgroundImage_dc: Images.app_quantification_re
        textColor_re: Colors.actionButtonTextColor_re
        textColor_pr: Colors.actionButtonTextColor_pr
        textColor_di: Colors.actionButtonTextColor_di
        textColor_lp: Colors.actionButtonTextColor_lp
        textColor_ck: Colors.actionButtonTextColor_ck
        textColor_dc: Colors.actionButtonTextColor_dc
        fontPixelSize: 20
        height: Layouts.pageFooterHeight - 2
    }
    readonly property ImageTextButtonStyle colorHomeButtonStyle: ImageTextButtonStyle {
        backgroundImage_re: Images.app_color_re
        backgroundImage_pr: Images.app_color_pr
        backgroundImage_di: Images.app_color_re
        backgroundImage_lp: Images.app_color_pr
        backgroundImage_ck: Images.app_color_re
        backgroundImage_dc: Images.app_color_re
        textColor_re: Colors.actionButtonTextColor_re
        textColor_pr: Colors.actionButtonTextColor_pr
        textColor_di: Colors.actionButtonTextColor_di
        textColor_lp: Colors.actionButtonTextColor_lp
        textColor_ck: Colors.actionButtonTextColor_ck
        textColor_dc: Colors.actionButtonTextColor_dc
        fontPixelSize: 20
        height: Layouts.pageFooterHeight - 2
    }
    readonly property ImageTextButtonStyle functionButtonStyle: ImageTextButtonStyle {
        backgroundGradient_re: Colors.gradientActionButtonBackground_re
        backgroundGradient_pr: Colors.gradientActionButtonBackground_pr
        backgroundGradient_di: Colors.gradientActionButtonBackground_di
        backgroundGradient_lp: Colors.gradientActionButtonBackground_lp
        backgroundGradient_ck: Colors.gradientActionButtonBackground_ck
        backgroundGradient_dc: Colors.gradientActionButtonBackground_dc
        textColor_re: Colors.actionButtonTextColor_re
        textColor_pr: Colors.actionButtonTextColor_pr
        textColor_di: Colors.actionButtonTextColor_di
        textColor_lp: Colors.actionButtonTextColor_lp
        textColor_ck: Colors.actionButtonTextColor_ck
        textColor_dc: Colors.actionButtonTextColor_dc
        fontPixelSize: 20
        height: Layouts.pageFooterHeight - 2
    }
    readonly property ImageTextButtonStyle actionButtonStyle: ImageTextButtonStyle {
        backgroundGradient_re: Colors.gradientActionButtonBackground_re
        backgroundGradient_pr: Colors.gradientActionButtonBackground_pr
        backgroundGradient_di: Colors.gradientActionButtonBackground_di
        backgroundGradient_lp: Colors.gradientActionButtonBackground_lp
        backgroundGradient_ck: Colors.gradientActionButtonBackground_ck
        backgroundGradient_dc: Colors.gradientActionButtonBackground_dc
        textColor_re: Colors.tabButtonTextColor
        textColor_pr: Colors.tabButtonTextColor
        textColor_lp: Colors.tabButtonTextColor
        textColor_ck: Colors.tabButtonTextColor
        textColor_di: Colors.tabButtonTextColor_di
        textColor_dc: Colors.tabButtonTextColor_di
        fontPixelSize: 20
        height: Layouts.pageFooterHeight - 2
    }
    readonly property ImageTextButtonStyle homeContinueMeasureBtnStyle: ImageTextButtonStyle {
        backgroundGradient_re: Colors.gradientActionButtonBackground_re
        backgroundGradient_pr: Colors.gradientActionButtonBackground_pr
        backgroundGradient_di: Colors.gradientActionButtonBackground_di
        backgroundGradient_lp: Colors.gradientActionButtonBackground_lp
        backgroundGradient_ck: Colors.gradientActionButtonBackground_ck
        backgroundGradient_dc: Colors.gradientActionButtonBackground_dc
        textColor_re: Colors.tabButtonTextColor
        textColor_pr: Colors.tabButtonTextColor
        textColor_lp: Colors.tabButtonTextColor
        textColor_ck: Colors.tabButtonTextColor
        textColor_di: Colors.tabButtonTextColor_di
        textColor_dc: Colors.tabButtonTextColor_di
        fontPixelSize: 20
        height: Layouts.pageFooterHeight - 2
    }
    readonly property ImageTextButtonStyle tabButtonVerticalStyle: ImageTextButtonStyle {
        backgroundGradient_re: Colors.gradientTabButtonBackground_re
        backgroundGradient_pr: Colors.gradientTabButtonBackground_pr
        backgroundGradient_di: Colors.gradientTabButtonBackground_di
        backgroundGradient_lp: Colors.gradientTabButtonBackground_lp
        backgroundGradient_ck: Colors.gradientTabButtonBackground_ck
        backgroundGradient_dc: Colors.gradientTabButtonBackground_dc
        textColor_re: Colors.tabButtonTextColor
        textColor_pr: Colors.tabButtonTextColor
        textColor_lp: Colors.tabButtonTextColor
        textColor_ck: Colors.tabButtonTextColor
        textColor_di: Colors.tabButtonTextColor_di
        textColor_dc: Colors.tabButtonTextColor_di
        fontPixelSize: 20
        height: 55
    }
}
