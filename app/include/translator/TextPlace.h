#pragma once
// Where a catalogue text or a value is shown on the screen (the font and
// room of the element that binds it), and whether another text fits there.
// The page tests record the places; the catalogue checker and the tests
// measure the translations and the values' forms against them.

#include <QString>
#include <QStringList>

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

// What a place holds besides a single catalogue key, as its key is written:
// - keys shown one per line in one element (a message built of two texts):
//   "key1+key2";
// - a value whose longest forms are known, the dates and times written in
//   the user's date order and clock: "{date}", "{datetime}",
//   "{datetime-short}", "{time}", "{time-short}".

// The catalogue keys of a place's key, in order: the key alone, or the
// parts of "key1+key2"; none for a value.
QStringList placedKeys(const QString& placeKey);
QString composedPlaceKey(const QStringList& keys);

// The kind of value a shown text is ("{datetime}" for "17/12/2026
// 04:43:33"), empty for any other text. A time alone is taken for one only
// with its "am" or "pm" (a 24-hour "14:05" may be a duration).
QString valueKindOf(const QString& shown);
bool isValueKind(const QString& placeKey);
// Every text a value of the kind may take, in each date order and clock;
// empty for no kind.
QStringList valueForms(const QString& kind);
// Empty when every form of the kind fits the place, else the first that
// does not with what overflows.
QString valueOverflowIn(const QString& kind, const TextPlace& place);

} // namespace translator
