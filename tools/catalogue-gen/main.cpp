// Writes the translation catalogue sources qml/translations/yex_<code>.ts from
// the key table (app/include/translator/UVTranslatorKeys.def).
//
//   catalogue-gen <folder>
//
// yex_en.ts gets every key with its English text. The other catalogues keep
// the translations they hold; a key they lack gets the English text marked
// unfinished, so every catalogue carries every key with the English
// placeholders until a translator authors it. Keys no longer in the table
// are dropped. A key whose text follows a count is written with the
// language's number of plural forms (a translation with another number is
// replaced by the English forms, unfinished). Run it after changing the
// table and commit the result.

#include "translator/CatalogueFile.h"
#include "translator/KeyTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

bool writeCatalogue(const QString& path, const translator::CatalogueLanguage& language)
{
    const bool english = qstrcmp(language.code, "en") == 0;
    translator::Catalogue existing;
    // A missing catalogue is written from English; an unreadable one (a merge
    // left in it, say) is left alone, so no translation is lost.
    QString error;
    if (!english && QFile::exists(path) && !translator::readCatalogue(path, existing, &error)) {
        std::fprintf(stderr, "catalogue-gen: %s\n", qPrintable(error));
        return false;
    }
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
        translator::CatalogueEntry t{QString::fromUtf8(entry.english), !english};
        const bool counted = entry.englishOne != nullptr;
        // The English forms in the language's number of forms: "one" first
        // where there is more than one.
        for (int form = 0; counted && form < language.pluralForms; ++form)
            t.forms << QString::fromUtf8(form == 0 && language.pluralForms > 1 ? entry.englishOne : entry.english);
        const auto found = existing.constFind(key);
        if (found != existing.constEnd() && !found->unfinished &&
            (!counted || found->forms.size() == language.pluralForms))
            t = *found;
        xml.writeStartElement("message");
        if (counted)
            xml.writeAttribute("numerus", "yes");
        xml.writeTextElement("source", key);
        xml.writeStartElement("translation");
        if (t.unfinished)
            xml.writeAttribute("type", "unfinished");
        if (counted) {
            for (const QString& form : t.forms)
                xml.writeTextElement("numerusform", form);
        } else {
            xml.writeCharacters(t.text);
        }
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
    for (const translator::CatalogueLanguage& language : translator::catalogueLanguages()) {
        const QString path = folder.filePath(QStringLiteral("yex_%1.ts").arg(QLatin1String(language.code)));
        if (!writeCatalogue(path, language)) {
            std::fprintf(stderr, "catalogue-gen: %s not written\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
