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
        {"zh", "zh_CN"}, {"en", "en_GB"}, {"fr", "fr_FR"}, {"de", "de_DE"}, {"it", "it_IT"},
        {"ja", "ja_JP"}, {"kr", "ko_KR"}, {"pl", "pl_PL"}, {"pt", "pt_PT"}, {"ru", "ru_RU"},
        {"es", "es_ES"}, {"th", "th_TH"}, {"tr", "tr_TR"}, {"id", "id_ID"}};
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
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
            haveSource = true;
        } else if (xml.name() == QLatin1String("translation")) {
            if (!haveSource)
                return fail(error, QStringLiteral("%1:%2: translation without source").arg(path).arg(xml.lineNumber()),
                            out);
            CatalogueEntry entry;
            entry.unfinished = xml.attributes().value("type") == QLatin1String("unfinished");
            entry.text = xml.readElementText();
            out.insert(source, entry);
            haveSource = false;
        }
    }
    if (xml.hasError())
        return fail(error, QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString()), out);
    return true;
}

} // namespace translator
