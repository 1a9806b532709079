import QtQuick 2.12

// The key tables of the application keyboard: each letter key with its
// character in the special layout.
QtObject {
    readonly property ListModel alphaRow1: ListModel {
        ListElement { alphaLettersKey: "Q"; alphaSpecialCharsKey: "x²" }
        ListElement { alphaLettersKey: "W"; alphaSpecialCharsKey: "x³" }
        ListElement { alphaLettersKey: "E"; alphaSpecialCharsKey: "x⁴" }
        ListElement { alphaLettersKey: "R"; alphaSpecialCharsKey: "x⁵" }
        ListElement { alphaLettersKey: "T"; alphaSpecialCharsKey: "x⁶" }
        ListElement { alphaLettersKey: "Y"; alphaSpecialCharsKey: "x₀" }
        ListElement { alphaLettersKey: "U"; alphaSpecialCharsKey: "x₁" }
        ListElement { alphaLettersKey: "I"; alphaSpecialCharsKey: "x₂" }
        ListElement { alphaLettersKey: "O"; alphaSpecialCharsKey: "x₃" }
        ListElement { alphaLettersKey: "P"; alphaSpecialCharsKey: "x₄" }
    }
    readonly property ListModel alphaRow2: ListModel {
        ListElement { alphaLettersKey: "A"; alphaSpecialCharsKey: "x₅" }
        ListElement { alphaLettersKey: "S"; alphaSpecialCharsKey: "x₆" }
        ListElement { alphaLettersKey: "D"; alphaSpecialCharsKey: "x₇" }
        ListElement { alphaLettersKey: "F"; alphaSpecialCharsKey: "x₈" }
        ListElement { alphaLettersKey: "G"; alphaSpecialCharsKey: "x₉" }
        ListElement { alphaLettersKey: "H"; alphaSpecialCharsKey: "%" }
        ListElement { alphaLettersKey: "J"; alphaSpecialCharsKey: "°" }
        ListElement { alphaLettersKey: "K"; alphaSpecialCharsKey: "." }
        ListElement { alphaLettersKey: "L"; alphaSpecialCharsKey: "x⁺" }
    }
    readonly property ListModel alphaRow3: ListModel {
        ListElement { alphaLettersKey: "Z"; alphaSpecialCharsKey: "x⁻" }
        ListElement { alphaLettersKey: "X"; alphaSpecialCharsKey: "Δ" }
        ListElement { alphaLettersKey: "C"; alphaSpecialCharsKey: "ε" }
        ListElement { alphaLettersKey: "V"; alphaSpecialCharsKey: "μ" }
        ListElement { alphaLettersKey: "B"; alphaSpecialCharsKey: "λ" }
        ListElement { alphaLettersKey: "N"; alphaSpecialCharsKey: "(" }
        ListElement { alphaLettersKey: "M"; alphaSpecialCharsKey: ")" }
    }
    readonly property var numericBracketArea: ["_", "/", "-"]
    readonly property var numericNumbersArea: ["1", "2", "3", "4", "5", "6", "7", "8", "9"]
    readonly property var numericZeroArea: ["0", "."]
}
