#pragma once
// Where the window shows the catalogue's texts and the values whose longest
// forms are known: for each visible text whose string is a key's English
// text, or whose lines are keys' English texts ("key1+key2"), or that is a
// date or a time in the user's format ("{datetime}", translator/TextPlace.h),
// and for each key or value that the page declares for a visible element
// (qml/<folder>/<Page>.places, see text_places.cpp), the room it has (font,
// width within what clips it, lines). The grabs write them beside their
// pictures, as <screenshots>/places/<family>/<name>.tsv with lines
// "key<TAB>family<TAB>pixel size<TAB>bold 0/1<TAB>width<TAB>lines", which
// tools/catalogue-check reads to measure the other languages' texts. A grab
// also measures the English and every finished translation of those keys,
// and every form of those values (each date order, either clock), in its
// place, so a page that leaves a language or a format too little room fails
// its test.

#include <QStringList>

#include <string>

class QQuickWindow;

namespace testsupport {

// Writes the places file of a grab and answers the translations and value
// forms that do not fit their place ("de key: 152 px in 120 px (Noto Sans
// 14 px)"); false when the file could not be written.
bool saveTextPlaces(QQuickWindow* window, const std::string& family, const std::string& name,
                    QStringList& overflows);

} // namespace testsupport
