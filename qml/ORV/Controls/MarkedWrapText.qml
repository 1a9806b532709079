import QtQuick 2.12

// A wrapping text for catalogue texts whose words are marked with U+200B
// ZERO WIDTH SPACE (Thai writes no blanks between words). Qt breaks Thai lines
// by its own dictionary, which splits compounds ("ผู้|ผลิต"); this text breaks
// its lines itself, only at the marks and at blanks, so every line holds
// whole words. Texts without marks wrap as any other.
Text {
    id: label
    // The text to show; `text` is set from it.
    property string plainText
    readonly property string wordMark: "\u200b"

    FontMetrics {
        id: metrics
        font: label.font
    }

    // The words of a paragraph, each with the mark or blank that ends it.
    function wordsOf(paragraph) {
        var words = []
        var word = ""
        for (var i = 0; i < paragraph.length; ++i) {
            word += paragraph[i]
            if (paragraph[i] === wordMark || paragraph[i] === " ") {
                words.push(word)
                word = ""
            }
        }
        if (word.length > 0)
            words.push(word)
        return words
    }

    function trimEnd(line) {
        var end = line.length
        while (end > 0 && (line[end - 1] === wordMark || line[end - 1] === " "))
            --end
        return line.substring(0, end)
    }

    // Each paragraph filled line by line with as many whole words as fit.
    function breakAtMarks(source, room) {
        if (source.indexOf(wordMark) < 0 || wrapMode === Text.NoWrap || room <= 0)
            return source
        var paragraphs = source.split("\n")
        var out = []
        for (var p = 0; p < paragraphs.length; ++p) {
            var words = wordsOf(paragraphs[p])
            var line = ""
            for (var w = 0; w < words.length; ++w) {
                var longer = line + words[w]
                if (line.length > 0 && metrics.advanceWidth(trimEnd(longer)) > room) {
                    out.push(trimEnd(line))
                    line = words[w]
                } else {
                    line = longer
                }
            }
            out.push(trimEnd(line))
        }
        return out.join("\n")
    }

    text: breakAtMarks(plainText, width - leftPadding - rightPadding)
    wrapMode: Text.WordWrap
}
