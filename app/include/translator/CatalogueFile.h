#pragma once
// The translation catalogue sources qml/translations/yex_<code>.ts: the
// languages that have one, and a bounded reader of a catalogue's entries.
// The catalogue writer and checker (tools/) share them.

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

namespace translator {

// Catalogue code, the language the catalogue file declares and how many
// plural forms the language has (Qt's plural rules for that language pick
// one of them by a count).
struct CatalogueLanguage
{
    const char* code;
    const char* locale;
    int pluralForms;
};

// Every language with a catalogue, English included, in the language list's order.
const std::vector<CatalogueLanguage>& catalogueLanguages();

struct CatalogueEntry
{
    QString text;
    bool unfinished = false;
    // A text whose words follow a count: its plural forms in the language's
    // order, text being the last. Empty for the other entries.
    QStringList forms = {};
};

// Entries by key, in key order.
using Catalogue = QMap<QString, CatalogueEntry>;

// Reads the catalogue at path into out. False with a message in error when the
// file cannot be opened, is larger than a catalogue can be, or is no
// well-formed catalogue; out is then left empty.
bool readCatalogue(const QString& path, Catalogue& out, QString* error = nullptr);

} // namespace translator
