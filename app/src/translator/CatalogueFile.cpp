#include "translator/CatalogueFile.h"

#include <QFile>
#include <QXmlStreamReader>

namespace translator {

namespace {

// Far above the fourteen catalogues' size (about 200 kB each).
constexpr qint64 kMaxCatalogueBytes = 16 * 1024 * 1024;

bool fail(QString* error, const QString& text, Catalogue& out)
{
    out.clear();
    if (error)
        *error = text;
    return false;
}

} // namespace

const std::vector<CatalogueLanguage>& catalogueLanguages()
{
    static const std::vector<CatalogueLanguage> languages = {
        {"zh", "zh_CN", 1}, {"en", "en_GB", 2}, {"fr", "fr_FR", 2}, {"de", "de_DE", 2}, {"it", "it_IT", 2},
        {"ja", "ja_JP", 1}, {"kr", "ko_KR", 1}, {"pl", "pl_PL", 3}, {"pt", "pt_PT", 2}, {"ru", "ru_RU", 3},
        {"es", "es_ES", 2}, {"th", "th_TH", 1}, {"tr", "tr_TR", 1}, {"id", "id_ID", 1}};
    return languages;
}

bool readCatalogue(const QString& path, Catalogue& out, QString* error)
{
    out.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()), out);
    if (file.size() > kMaxCatalogueBytes)
        return fail(error, QStringLiteral("%1: larger than %2 bytes").arg(path).arg(kMaxCatalogueBytes), out);
    QXmlStreamReader xml(&file);
    QString source;
    bool haveSource = false;
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message")) {
            numerus = xml.attributes().value("numerus") == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
            haveSource = true;
        } else if (xml.name() == QLatin1String("translation")) {
            if (!haveSource)
                return fail(error, QStringLiteral("%1:%2: translation without source").arg(path).arg(xml.lineNumber()),
                            out);
            CatalogueEntry entry;
            entry.unfinished = xml.attributes().value("type") == QLatin1String("unfinished");
            if (!numerus) {
                entry.text = xml.readElementText();
            } else {
                // The plural forms, one element each.
                while (xml.readNextStartElement())
                    if (xml.name() == QLatin1String("numerusform"))
                        entry.forms << xml.readElementText();
                    else
                        xml.skipCurrentElement();
                if (entry.forms.isEmpty())
                    return fail(error, QStringLiteral("%1:%2: plural without forms").arg(path).arg(xml.lineNumber()),
                                out);
                entry.text = entry.forms.last();
            }
            out.insert(source, entry);
            haveSource = false;
        }
    }
    if (xml.hasError())
        return fail(error, QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString()), out);
    return true;
}

} // namespace translator
