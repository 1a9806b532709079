import QtQuick 2.12

// The key tables of the kit's keyboard: per position the letter (with its
// extended characters) and the special character of the same place; the
// groups of the numeric area. An empty key is invisible and inert.
QtObject {
    readonly property var alphaRows: [
        [["Q", ""], ["W", "Ẃ"], ["E", "ÉÈÊË"], ["R", "Ŕ"], ["T", ""], ["Y", "Ý"], ["U", "ÚÙÛÜ"], ["I", "ÍÌÎÏ"],
         ["O", "ÓÒÔÖÕ"], ["P", "Ṕ"]],
        [["A", "ÁÀÂÄÃÅ"], ["S", "Ś"], ["D", ""], ["F", ""], ["G", ""], ["H", ""], ["J", ""], ["K", "Ḱ"], ["L", "Ĺ"]],
        [["Z", "Ź"], ["X", ""], ["C", "Ć"], ["V", ""], ["B", ""], ["N", "ŃÑ"], ["M", "Ḿ"], ["", ""], ["", ""]]
    ]
    readonly property var specialRows: [
        ["!", "\"", "#", "%", "$", "&", "?", "@", "~", "'"],
        ["(", ")", "[", "]", "€", "£", "_", "\\", "°"],
        ["æ", "œ", "ç", "μ", "β", ".", ",", ";", ":"]
    ]
    readonly property var brackets: ["(", ")", "[", "]", "{", "}"]
    readonly property var numbers: ["7", "8", "9", "4", "5", "6", "1", "2", "3", "0"]
    // Subscript and superscript form of each digit.
    readonly property var digitExtensions: ({ "0": "₀⁰", "1": "₁¹", "2": "₂²", "3": "₃³", "4": "₄⁴", "5": "₅⁵",
                                             "6": "₆⁶", "7": "₇⁷", "8": "₈⁸", "9": "₉⁹" })
    readonly property var operators: [["/", ""], ["*", ""], ["+", "₊⁺"], ["-", "₋⁻"], ["<", ""], [">", ""], ["=", ""]]
}
