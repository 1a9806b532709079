import QtQuick 2.12

// Look of the kit's ParameterList and its rows.
QtObject {
    property int listColumnMargins: 5
    property int itemLeftMargin: 20
    property int itemRightMargin: 20
    property int itemSpacing: 7
    property int iconRightMargin: 10
    property int comboBoxItemHeight: 64
    property color textParameterColorRegular: "#000000"
    property color textParameterColorPressed: "#FFFFFF"
    property color textParameterColorHighlighted: "#000000"
    property color textParameterColorDisabled: "#AAAAAA"
    property color textParameterColorBadId: "red"
    property color textLabelColorRegular: "#000000"
    property color textLabelColorDisabled: "#AAAAAA"
    property color borderColorRegular: "#5E729B"
    property int parameterBorderWidth: 1
    property int fontPixelSize: 22
    property int comboBoxPopupVerticalMargin: 6
    property string iconComboBox: "qrc:///icons/parameter_combobox_arrow"
    property string iconCheckBoxSelectedEnabled: "qrc:///icons/parameter_checkbox_selected_re.png"
    property string iconCheckBoxSelectedDisabled: "qrc:///icons/parameter_checkbox_selected_di.png"
    property string iconCheckBoxUnselectedEnabled: "qrc:///icons/parameter_checkbox_unselected_re.png"
    property string iconCheckBoxUnselectedDisabled: "qrc:///icons/parameter_checkbox_unselected_di.png"
    property string iconCheckBoxUnselectedPressed: "qrc:///icons/parameter_checkbox_unselected_pr.png"
    property string iconCheckBoxSelectedPressed: "qrc:///icons/parameter_checkbox_selected_pr.png"
    property string iconTextInput: "qrc:///icons/parameter_text"
    property string iconNumberInput: "qrc:///icons/parameter_number"
    property string iconFormulaInput: "qrc:///icons/parameter_formula"
    property string iconListSelect: "qrc:///icons/drilldown_listitem"
    property string iconInfo: "qrc:///icons/parameter_info"
    property string iconParameterButton: "qrc:///icons/drilldown_listitem"
    // The row height comes from here.
    property ImageTextButtonStyle parameterStyle: ImageTextButtonStyle {}
    property Gradient backgroundGradientRegular
    property Gradient backgroundGradientOpened
    property Gradient backgroundGradientPressed
    property Gradient backgroundGradientDisabled
    property Gradient backgroundLabel
    property Gradient backgroundParameterList
    property Gradient comboBoxListItemGradientRegular
    property Gradient comboBoxListItemGradientPressed
    property color comboBoxListBorderColor
}
