import QtQuick 2.12

// A one-line text that takes the semi-condensed face of its family when the
// regular face is wider than its room; what is still too wide is elided.
Text {
    id: label
    // Read by the page tests: the place holds what fits the narrow face.
    readonly property bool condensesToFit: true
    TextMetrics {
        id: regular
        font.family: label.font.family
        font.pixelSize: label.font.pixelSize
        font.weight: label.font.weight
        text: label.text
    }
    font.stretch: regular.advanceWidth > label.width - label.leftPadding - label.rightPadding ? Font.SemiCondensed
                                                                                          : Font.Unstretched
    elide: Text.ElideRight
}
