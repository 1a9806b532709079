#pragma once
// Where the window shows the catalogue's texts: for each visible text whose
// string is a key's English text, and for each key that the page declares
// for a visible element (qml/<folder>/<Page>.places, see text_places.cpp),
// the room it has (font, width, lines). The grabs write them beside their
// pictures, as <screenshots>/places/<family>/<name>.tsv with lines
// "key<TAB>family<TAB>pixel size<TAB>bold 0/1<TAB>width<TAB>lines", which
// tools/catalogue-check reads to measure the other languages' texts. A grab
// also measures the English and every finished translation of those keys in
// its place, so a page that leaves a language too little room fails its test.

#include <QStringList>

#include <string>

class QQuickWindow;

namespace testsupport {

// Writes the places file of a grab and answers the translations that do not
// fit their place ("de key: 152 px in 120 px (Noto Sans 14 px)"); false when
// the file could not be written.
bool saveTextPlaces(QQuickWindow* window, const std::string& family, const std::string& name,
                    QStringList& overflows);

} // namespace testsupport
