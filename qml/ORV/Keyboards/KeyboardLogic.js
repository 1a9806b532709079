.pragma library

// The input rules of the keyboards, without a view: each rule takes the
// field's text and cursor and answers the new text and cursor, or null when
// the key is refused.

// True when the text begins with a number equal to zero ("0", "0.00").
function readsAsZero(text) {
    const match = /^-?\d*\.?\d+/.exec(text)
    return match !== null && Number(match[0]) === 0
}

// A key on a number field: "±" toggles a leading "-" unless the number is
// zero, "∞" replaces everything, any other key first clears an "∞" (when
// infinity is allowed), and with decimals a "." is refused when there is one
// or too many characters follow the cursor, a digit when the decimals are
// full behind the cursor.
function insertNumberKey(text, cursor, key, digits, infiniteEnabled) {
    if (key === "±") {
        if (readsAsZero(text))
            return null
        return text.startsWith("-") ? { text: text.substring(1), cursor: Math.max(0, cursor - 1) }
                                    : { text: "-" + text, cursor: cursor + 1 }
    }
    if (key === "∞")
        return { text: "∞", cursor: 1 }
    if (infiniteEnabled && text.startsWith("∞")) {
        text = ""
        cursor = 0
    }
    if (digits > 0) {
        const dot = text.indexOf(".")
        if (key === ".") {
            if (dot >= 0 || text.length - cursor > digits)
                return null
        } else if (dot >= 0 && cursor > dot && text.length - dot - 1 >= digits) {
            return null
        }
    }
    return { text: text.substring(0, cursor) + key + text.substring(cursor), cursor: cursor + key.length }
}

// The text handed to the model: "¶" back to line ends on multi-line fields,
// "∞" to -1 where infinity is allowed.
function acceptedText(text, multiLine, infiniteEnabled) {
    if (multiLine)
        text = text.replace(/¶/g, "\n")
    if (infiniteEnabled)
        text = text.replace(/∞/g, "-1")
    return text
}
