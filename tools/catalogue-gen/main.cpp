// Writes the translation catalogue sources qml/translations/yex_<code>.ts from
// the key table (app/include/translator/UVTranslatorKeys.def).
//
//   catalogue-gen <folder>
//
// yex_en.ts gets every key with its English text. The other catalogues keep
// the translations they hold; a key they lack gets the English text marked
// unfinished, so every catalogue carries every key with the English
// placeholders until a translator authors it. Keys no longer in the table
// are dropped. Run it after changing the table and commit the result.

#include "translator/KeyTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

// Catalogue code and the language the catalogue file declares.
struct Language
{
    const char* code;
    const char* locale;
};
constexpr Language kLanguages[] = {{"zh", "zh_CN"}, {"en", "en_GB"}, {"fr", "fr_FR"}, {"de", "de_DE"},
                                   {"it", "it_IT"}, {"ja", "ja_JP"}, {"kr", "ko_KR"}, {"pl", "pl_PL"},
                                   {"pt", "pt_PT"}, {"ru", "ru_RU"}, {"es", "es_ES"}, {"th", "th_TH"},
                                   {"tr", "tr_TR"}, {"id", "id_ID"}};

struct Translation
{
    QString text;
    bool unfinished = false;
};

// The translations a catalogue holds, by key.
QMap<QString, Translation> readCatalogue(const QString& path)
{
    QMap<QString, Translation> result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            Translation t;
            t.unfinished = xml.attributes().value("type") == QLatin1String("unfinished");
            t.text = xml.readElementText();
            result.insert(source, t);
        }
    }
    return result;
}

bool writeCatalogue(const QString& path, const Language& language)
{
    const bool english = qstrcmp(language.code, "en") == 0;
    const QMap<QString, Translation> existing = english ? QMap<QString, Translation>() : readCatalogue(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeDTD("<!DOCTYPE TS>");
    xml.writeStartElement("TS");
    xml.writeAttribute("version", "2.1");
    xml.writeAttribute("language", language.locale);
    xml.writeStartElement("context");
    xml.writeTextElement("name", QString());
    QStringList written;
    for (const translator::KeyText& entry : translator::keyTable()) {
        const QString key = QString::fromUtf8(entry.key);
        if (written.contains(key))
            continue;
        written << key;
        Translation t{QString::fromUtf8(entry.english), !english};
        const auto found = existing.constFind(key);
        if (found != existing.constEnd() && !found->unfinished)
            t = *found;
        xml.writeStartElement("message");
        xml.writeTextElement("source", key);
        xml.writeStartElement("translation");
        if (t.unfinished)
            xml.writeAttribute("type", "unfinished");
        xml.writeCharacters(t.text);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return file.commit();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: catalogue-gen <folder of the .ts files>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const Language& language : kLanguages) {
        const QString path = folder.filePath(QStringLiteral("yex_%1.ts").arg(QLatin1String(language.code)));
        if (!writeCatalogue(path, language)) {
            std::fprintf(stderr, "catalogue-gen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
