import QtQuick 2.12

// A one-line text that takes the semi-condensed face of Noto Sans when the
// regular face is wider than its room; what is still too wide is elided.
// With condenses false it keeps the regular face (a title that wraps instead);
// with holdsRegular the caller found the regular face fits on its lines.
Text {
    id: label
    property bool condenses: true
    property bool holdsRegular: false
    // Read by the page tests: the place holds what fits the narrow face.
    readonly property bool condensesToFit: condenses
    // The families drawn while the text fits, and when it does not.
    property string regularFamily: Qt.application.font.family
    // The text's width in the regular face.
    readonly property real regularWidth: regular.advanceWidth
    readonly property string narrowFamily: "Noto Sans SemiCondensed, Noto Sans CJK SC, Noto Sans Thai"
    TextMetrics {
        id: regular
        font.family: label.regularFamily
        font.pixelSize: label.font.pixelSize
        font.weight: label.font.weight
        text: label.text
    }
    font.family: condenses && !holdsRegular && regular.advanceWidth > label.width - label.leftPadding - label.rightPadding ? narrowFamily
                                                                                          : regularFamily
    elide: Text.ElideRight
}
