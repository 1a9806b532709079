import QtQuick 2.12

// Row looks per state of the lists and tables: background gradient,
// separation line and text colour for regular, pressed, long-pressed and
// disabled rows and the two highlights. No defaults: the screen's style sets
// them.
QtObject {
    property Gradient rowBackgroundGradientRegular
    property Gradient rowBackgroundGradientPressed
    property Gradient rowBackgroundGradientLongPressed
    property Gradient rowBackgroundGradientDisabled
    property Gradient rowBackgroundGradientHighlighted1
    property Gradient rowBackgroundGradientHighlighted2
    property color rowSeparationLineColorRegular
    property color rowSeparationLineColorPressed
    property color rowSeparationLineColorLongPressed
    property color rowSeparationLineColorDisabled
    property color rowSeparationLineColorHighlighted1
    property color rowSeparationLineColorHighlighted2
    property color rowTextColorRegular
    property color rowTextColorPressed
    property color rowTextColorLongPressed
    property color rowTextColorDisabled
    property color rowTextColorHighlighted1
    property color rowTextColorHighlighted2
}
