import QtQuick 2.12
import ORV.Controls 1.0 as Kit

// Look of the application's List: the kit's row looks per state, sizes and
// the row icons.
Kit.RowColours {
    property int cellTextLeftPadding: 9
    property int cellTextRightPadding: 10
    property int rowHeight: 70
    property bool contentTextBold: false
    property int rowTextPixelSizeDefault: 22
    property bool listTextAlighRight: false
    property ScrollBarCustomStyle scrollBarStyle: ScrollBarCustomStyle {}
    property string methodListNoEditStartIconPrefix: "qrc:///icons/HomeOverlay"
    property string methodListEditStartIconPrefix: "qrc:///icons/MethodEditIcon"
    property string methodListStartIconPrefix: methodListNoEditStartIconPrefix
    property string usbImportAndExportMethodListIconPrefix: "qrc:///icons/methods_tablenavigator_import_export_"
    property string listAddIcon: "qrc:///icons/list_add.png"
    property string listDeleteIcon: "qrc:///icons/list_delete.png"
    property string listDragAndDropIcon: "qrc:///icons/list_drag_and_drop.png"
    property string listQuantificationIcon: "qrc:///icons/quantification_method.png"
    property string app_photometricIcon_re: "qrc:///icons/app_photometric_re.png"
    property string app_photometricIcon_hi: "qrc:///icons/app_photometric_hi.png"
    property string app_photometricIcon_pr: "qrc:///icons/app_photometric_pr.png"
    property string app_scanIcon_re: "qrc:///icons/app_scan_re.png"
    property string app_scanIcon_hi: "qrc:///icons/app_scan_hi.png"
    property string app_scanIcon_pr: "qrc:///icons/app_scan_pr.png"
    property string app_quantificationIcon_re: "qrc:///icons/app_quantification_re.png"
    property string app_quantificationIcon_hi: "qrc:///icons/app_quantification_hi.png"
    property string app_quantificationIcon_pr: "qrc:///icons/app_quantification_pr.png"
    property string app_colorIcon_re: "qrc:///icons/app_color_re.png"
    property string app_colorIcon_hi: "qrc:///icons/app_color_hi.png"
    property string app_colorIcon_pr: "qrc:///icons/app_color_pr.png"
    property string app_tervalinIcon_re: "qrc:///icons/app_tervalin_re.png"
    property string app_tervalinIcon_hi: "qrc:///icons/app_tervalin_hi.png"
    property string app_tervalinIcon_pr: "qrc:///icons/app_tervalin_pr.png"
    property int listManipulationIconsLeftMargin: 12
    property int listManipulationIconsRightMargin: 9
}
