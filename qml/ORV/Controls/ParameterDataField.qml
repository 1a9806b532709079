import QtQuick 2.12

// A data-field row: its value and unit, an icon by its kind; a tap opens the
// row's keyboard or picker. Information rows take no touch.
ParameterRowFrame {
    // Kinds of model::BoundField::EFieldType.
    readonly property int kind: row ? row.fieldType : 0
    readonly property bool info: kind === 1
    touchable: !info && kind !== 0
    text: row ? (row.unit !== "" ? row.value + " " + row.unit : row.value) : ""
    icon: info ? parameterListStyle.iconInfo
          : kind === 2 ? parameterListStyle.iconTextInput
          : kind === 3 ? parameterListStyle.iconFormulaInput
          : kind === 4 || kind === 5 || kind === 8 ? parameterListStyle.iconNumberInput
          : kind === 6 || kind === 7 ? parameterListStyle.iconListSelect : ""
    onClicked: row.clicked()
}
