#pragma once
// Where a catalogue text is shown on the screen (the font and room of the
// element that binds it), and whether another text fits there. The page
// tests record the places; the catalogue checker and the tests measure the
// translations against them.

#include <QString>

namespace translator {

struct TextPlace
{
    // A Noto family; "<family> SemiCondensed" for its semi-condensed face.
    QString family;
    int pixelSize = 0;
    bool bold = false;
    // Room in pixels, and the lines a wrapping element shows (1: no wrap).
    int width = 0;
    int lines = 1;

    bool operator==(const TextPlace& other) const
    {
        return family == other.family && pixelSize == other.pixelSize && bold == other.bold &&
               width == other.width && lines == other.lines;
    }
};

// Empty when text fits the place in the instrument's Noto faces, else what
// overflows ("152 px in 120 px (Noto Sans 14 px)"). Markup is measured as
// shown: <br> breaks the line, other tags take no room.
QString overflowIn(const QString& text, const TextPlace& place);

} // namespace translator
