// Checks the translation catalogues qml/translations/yex_<code>.ts against the
// key table and the English catalogue, and reports per language.
//
//   catalogue-check [--language <code>] [--places <file or folder> [--unshown <file>]] [--kinds <k1,k2,...>]
//                   [--summary] <folder>
//
// --kinds reports (and counts towards the exit status) only the findings of
// those kinds.
//
// Findings, one line each ("<code> <key>: <kind>: <detail>"):
//   missing      a key of the key table the catalogue lacks
//   stale        a key the key table no longer has
//   unfinished   an entry still marked unfinished
//   plural       a text whose words follow a count without the language's
//                number of plural forms, or a plain text given forms
//   placeholder  %1, %2, %n, %Ln ... differ from English
//   markup       HTML tags, line breaks or leading/trailing spaces differ
//   english      the entry equals English but the language's glossary does
//                not hold it as the same term (text without letters is exempt)
//   glossary     a text that is a glossary term whole, translated otherwise
//   abbreviated  (with places) a term's short form, the whole text or a part
//                of it ("Хол.пр. и образец"), where the text with the full
//                form fits every place that shows the key, alone or one per
//                line with other keys, wrapped as a wrapping place wraps it
//   memory       one English text translated two ways where the places are alike
//   glyph        a character none of the packaged fonts draws
//   wordbreak    a line may break inside a word that must stay whole (the
//                Thai loanwords of resources/thai/words.txt, beside the
//                program as libthai/words.txt, and the words of the
//                language's <folder>/glossary/<code>.words, whose letters
//                the catalogue holds together with U+2060 WORD JOINER)
//   width        wider (or, wrapped, taller) than its place on the screen
//   unplaced     (with --unshown) a key without a place that the list of
//                keys no screen shows does not hold either
//
// The glossary of a language is <folder>/glossary/<code>.tsv: lines
// "English<TAB>translation[<TAB>note[<TAB>short form]]", '#' starts a
// comment; "\n", "\t" and "\\" in a field stand for a line break, a tab and
// a backslash. A short form stands for the translation only in a place too
// narrow for it (the note names the place).
//
// The places file, or every .tsv file below a places folder (the page tests
// write one per grab, under <build>/screenshots/places/), holds where keys are
// shown: lines "key<TAB>font family<TAB>pixel size<TAB>bold 0/1<TAB>width<TAB>lines".
// A key shown in several places is checked against each. A place's key may
// also be keys shown one per line in one element ("key1+key2", measured
// joined) or a value whose longest forms are known ("{datetime}": every
// date order and clock, measured once for all languages, reported as
// "values").
//
// The unshown file lists the keys no screen shows (printouts, exported files,
// answers to the PC): lines "key<TAB>where it goes", where the key may hold
// "*" for any run of characters; '#' starts a comment.
//
// Exit status: 0 clean, 1 findings, 2 unusable input.

#include "translator/CatalogueFile.h"
#include "translator/KeyTable.h"
#include "translator/TextPlace.h"
#include "translator/ThaiWordBreaks.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Input files are small; anything larger is refused rather than read.
constexpr qint64 kMaxSideFileBytes = 4 * 1024 * 1024;

// The packaged fonts (fonts-noto-core, fonts-noto-extra, fonts-noto-cjk), as embedded in the program.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-SemiCondensed.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-SemiCondensedBold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
};

// The kinds of finding, as reported.
const QStringList kKinds = {QStringLiteral("missing"),  QStringLiteral("stale"),    QStringLiteral("unfinished"),
                            QStringLiteral("plural"),   QStringLiteral("placeholder"), QStringLiteral("markup"),
                            QStringLiteral("english"),
                            QStringLiteral("glossary"), QStringLiteral("abbreviated"), QStringLiteral("memory"),
                            QStringLiteral("glyph"),    QStringLiteral("wordbreak"),
                            QStringLiteral("width"),    QStringLiteral("unplaced")};

using Place = translator::TextPlace;

struct Finding
{
    QString key;
    QString kind;
    QString detail;
};

bool readSideFile(const QString& path, QStringList& lines, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    if (file.size() > kMaxSideFileBytes) {
        error = QStringLiteral("%1: larger than %2 bytes").arg(path).arg(kMaxSideFileBytes);
        return false;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        lines << line;
    }
    return true;
}

bool readPlacesFile(const QString& path, QHash<QString, QVector<Place>>& places, QString& error)
{
    QStringList lines;
    if (!readSideFile(path, lines, error))
        return false;
    int number = 0;
    for (const QString& line : lines) {
        ++number;
        const QStringList f = line.split(QLatin1Char('\t'));
        bool ok[4] = {false, false, false, false};
        Place place;
        if (f.size() == 6) {
            place.family = f[1];
            place.pixelSize = f[2].toInt(&ok[0]);
            place.bold = f[3] == QLatin1String("1");
            place.width = f[4].toInt(&ok[1]);
            place.lines = f[5].toInt(&ok[2]);
            ok[3] = (f[3] == QLatin1String("0") || f[3] == QLatin1String("1"));
        }
        if (!(ok[0] && ok[1] && ok[2] && ok[3]) || place.pixelSize <= 0 || place.pixelSize > 200 || place.width <= 0 ||
            place.lines <= 0 || f[0].isEmpty()) {
            error = QStringLiteral("%1: entry %2 is not \"key, family, pixel size, bold, width, lines\"")
                        .arg(path)
                        .arg(number);
            return false;
        }
        QVector<Place>& list = places[f[0]];
        if (!list.contains(place))
            list << place;
    }
    return true;
}

QString unescape(const QString& field)
{
    QString text;
    text.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        const QChar c = field.at(i);
        if (c != QLatin1Char('\\') || i + 1 == field.size()) {
            text += c;
            continue;
        }
        const QChar next = field.at(++i);
        text += next == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : next == QLatin1Char('t') ? QChar(QLatin1Char('\t')) : next;
    }
    return text;
}

bool readPlaces(const QString& path, QHash<QString, QVector<Place>>& places, QString& error)
{
    if (!QFileInfo(path).isDir())
        return readPlacesFile(path, places, error);
    QStringList files;
    for (QDirIterator it(path, {QStringLiteral("*.tsv")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    files.sort();
    for (const QString& file : files)
        if (!readPlacesFile(file, places, error))
            return false;
    return true;
}

// A glossary term's translation, and its short form for narrow places.
struct Term
{
    QString full;
    QString shortForm;
};

// Glossary terms: English text -> translation. A missing glossary is empty.
bool readGlossary(const QString& path, QHash<QString, Term>& glossary, QString& error)
{
    if (!QFile::exists(path))
        return true;
    QStringList lines;
    if (!readSideFile(path, lines, error))
        return false;
    for (const QString& line : lines) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() < 2 || f[0].isEmpty() || f[1].isEmpty()) {
            error = QStringLiteral("%1: \"%2\" is not \"English, translation[, note]\"").arg(path, line);
            return false;
        }
        glossary.insert(unescape(f[0]), {unescape(f[1]), unescape(f.value(3))});
    }
    return true;
}

// The keys no screen shows, as patterns over the whole key.
bool readUnshown(const QString& path, QVector<QRegularExpression>& unshown, QString& error)
{
    QStringList lines;
    if (!readSideFile(path, lines, error))
        return false;
    for (const QString& line : lines) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() < 2 || f[0].isEmpty() || f[1].trimmed().isEmpty()) {
            error = QStringLiteral("%1: \"%2\" is not \"key, where it goes\"").arg(path, line);
            return false;
        }
        unshown << QRegularExpression(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(f[0]).replace(QLatin1String("\\*"), QLatin1String(".*"))));
    }
    return true;
}

QStringList placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%(L?\\d+|L?n)"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    found.sort();
    return found;
}

QStringList tags(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("<\\s*(/?\\s*[A-Za-z][A-Za-z0-9]*)[^>]*>"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured(1).remove(QLatin1Char(' ')).toLower();
    return found;
}

QString edgeSpaces(const QString& text)
{
    int head = 0;
    while (head < text.size() && text.at(head).isSpace())
        ++head;
    int tail = text.size();
    while (tail > head && text.at(tail - 1).isSpace())
        --tail;
    return text.left(head) + QLatin1Char('|') + text.mid(tail);
}

bool hasLetter(const QString& text)
{
    QString plain = text;
    plain.remove(QRegularExpression(QStringLiteral("<[^>]*>|%L?\\d+|%L?n")));
    for (const QChar c : plain)
        if (c.isLetter())
            return true;
    return false;
}

class Checker
{
public:
    // With a list of the keys no screen shows, every other key needs a place.
    Checker(QHash<QString, QVector<Place>> places, std::optional<QVector<QRegularExpression>> unshown)
        : m_places(std::move(places)), m_unshown(std::move(unshown))
    {
        for (auto it = m_places.cbegin(); it != m_places.cend(); ++it) {
            const QStringList keys = translator::placedKeys(it.key());
            for (const QString& key : keys) {
                m_placedKeys.insert(key);
                if (keys.size() > 1)
                    m_composedPlaces[key] << it.key();
            }
        }
        for (const char* file : kFontFiles) {
            QRawFont raw(QString::fromLatin1(file), 12);
            if (raw.isValid())
                m_fonts.push_back(raw);
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        }
    }

    bool fontsFound() const { return !m_fonts.empty(); }

    // unbroken: the language's own words a line must not break inside.
    std::vector<Finding> check(const translator::Catalogue& catalogue, const translator::Catalogue& english,
                               const QHash<QString, Term>& glossary, int pluralForms,
                               const QStringList& unbroken) const
    {
        const QStringList unbrokenWords = m_unbrokenWords + unbroken;
        std::vector<Finding> findings;
        auto add = [&findings](const QString& key, const char* kind, const QString& detail) {
            findings.push_back({key, QString::fromLatin1(kind), detail});
        };
        // A key's text as a place of several keys shows it.
        const auto lineOf = [&catalogue, &english](const QString& key) {
            const auto own = catalogue.constFind(key);
            return own != catalogue.constEnd() && !own->unfinished ? own->text : english.value(key).text;
        };
        QSet<QString> keys;
        // English text -> first key and translation seen, for the translation memory.
        QHash<QString, QPair<QString, QString>> memory;
        for (const translator::KeyText& entry : translator::keyTable()) {
            const QString key = QString::fromUtf8(entry.key);
            if (keys.contains(key))
                continue;
            keys.insert(key);
            const QString source = english.value(key, {QString::fromUtf8(entry.english), false}).text;
            const auto found = catalogue.constFind(key);
            if (found == catalogue.constEnd()) {
                add(key, "missing", QString());
                continue;
            }
            const QString& text = found->text;
            if (found->unfinished) {
                add(key, "unfinished", QString());
                continue;
            }
            const bool counted = entry.englishOne != nullptr;
            if (counted && found->forms.size() != pluralForms)
                add(key, "plural", QStringLiteral("%1 forms, the language has %2").arg(found->forms.size()).arg(pluralForms));
            else if (!counted && !found->forms.isEmpty())
                add(key, "plural", QStringLiteral("forms for a text that follows no count"));
            // Each plural form holds what the English text holds.
            const QStringList forms = found->forms.isEmpty() ? QStringList{text} : found->forms;
            for (const QString& form : forms) {
                if (placeholders(form) != placeholders(source))
                    add(key, "placeholder", placeholders(form).join(' ') + QStringLiteral(" against ") +
                                                placeholders(source).join(' '));
                if (tags(form) != tags(source))
                    add(key, "markup",
                        QStringLiteral("tags %1 against %2").arg(tags(form).join(' '), tags(source).join(' ')));
                if (form.count(QLatin1Char('\n')) != source.count(QLatin1Char('\n')))
                    add(key, "markup", QStringLiteral("%1 line breaks against %2")
                                           .arg(form.count(QLatin1Char('\n')))
                                           .arg(source.count(QLatin1Char('\n'))));
                if (edgeSpaces(form) != edgeSpaces(source))
                    add(key, "markup", QStringLiteral("leading or trailing spaces differ"));
            }
            const auto term = glossary.constFind(source);
            if (term != glossary.constEnd() && term->full != text &&
                (term->shortForm.isEmpty() || term->shortForm != text))
                add(key, "glossary", QStringLiteral("\"%1\" is \"%2\" in the glossary").arg(source, term->full));
            else if (term != glossary.constEnd() && !term->shortForm.isEmpty() && text == term->shortForm &&
                     fitsEveryPlace(key, term->full, lineOf))
                add(key, "abbreviated",
                    QStringLiteral("\"%1\" where \"%2\" fits every place").arg(text, term->full));
            else if (text == source && hasLetter(text) && term == glossary.constEnd())
                add(key, "english", text);
            if (term == glossary.constEnd() || text != term->shortForm)
                checkShortFormsWithin(key, source, text, glossary, lineOf, add);
            for (const QString& form : forms) {
                checkGlyphs(key, form, add);
                checkWidth(key, form, add);
                const QStringList broken = translator::wordsBrokenIn(form, unbrokenWords);
                if (!broken.isEmpty())
                    add(key, "wordbreak", QStringLiteral("a line may break inside a word: ") +
                                              broken.join(QStringLiteral(", ")));
            }
            if (m_unshown && !m_placedKeys.contains(key) && !isUnshown(key))
                add(key, "unplaced", QString());
            const auto seen = memory.constFind(source);
            // A term's full and short forms are one translation, each in its place.
            const auto sanctioned = [&term, &glossary](const QString& t) {
                return term != glossary.constEnd() && !term->shortForm.isEmpty() &&
                       (t == term->full || t == term->shortForm);
            };
            if (seen == memory.constEnd())
                memory.insert(source, qMakePair(key, text));
            else if (seen->second != text && !(sanctioned(text) && sanctioned(seen->second)) &&
                     m_places.value(key) == m_places.value(seen->first))
                add(key, "memory", QStringLiteral("\"%1\" is \"%2\" under %3").arg(source, seen->second, seen->first));
        }
        for (auto it = catalogue.constBegin(); it != catalogue.constEnd(); ++it)
            if (!keys.contains(it.key()))
                add(it.key(), "stale", QString());
        checkComposed(catalogue, english, add);
        return findings;
    }

    // The values' forms in their places; the same for every language.
    std::vector<Finding> checkValues() const
    {
        std::vector<Finding> findings;
        for (auto it = m_places.cbegin(); it != m_places.cend(); ++it) {
            if (!translator::isValueKind(it.key()))
                continue;
            for (const Place& place : it.value()) {
                const QString overflow = translator::valueOverflowIn(it.key(), place);
                if (!overflow.isEmpty()) {
                    findings.push_back({it.key(), QStringLiteral("width"), overflow});
                    break;
                }
            }
        }
        return findings;
    }

private:
    template <typename Add>
    void checkGlyphs(const QString& key, const QString& text, Add& add) const
    {
        const QVector<uint> chars = text.toUcs4();
        for (const uint c : chars) {
            if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control ||
                QChar::category(c) == QChar::Other_Format)
                continue;
            bool drawn = false;
            for (const QRawFont& font : m_fonts)
                drawn = drawn || font.supportsCharacter(c);
            if (!drawn) {
                add(key, "glyph", QStringLiteral("U+%1").arg(c, 4, 16, QLatin1Char('0')).toUpper());
                return;
            }
        }
    }

    template <typename Add>
    void checkWidth(const QString& key, const QString& text, Add& add) const
    {
        for (const Place& place : m_places.value(key)) {
            const QString overflow = translator::overflowIn(text, place);
            if (!overflow.isEmpty()) {
                add(key, "width", overflow);
                return;
            }
        }
    }

    // Whether the text fits every place known to show the key, alone or on
    // its line among other keys (false for a key with no place: its room is
    // not known).
    template <typename LineOf>
    bool fitsEveryPlace(const QString& key, const QString& text, const LineOf& lineOf) const
    {
        bool placed = false;
        const auto fits = [&placed](const QString& shown, const QVector<Place>& places) {
            placed = placed || !places.isEmpty();
            return std::all_of(places.cbegin(), places.cend(), [&shown](const Place& place) {
                return translator::overflowIn(shown, place).isEmpty();
            });
        };
        if (!fits(text, m_places.value(key)))
            return false;
        for (const QString& placeKey : m_composedPlaces.value(key)) {
            QStringList lines;
            for (const QString& part : translator::placedKeys(placeKey))
                lines << (part == key ? text : lineOf(part));
            if (!fits(lines.join(QLatin1Char('\n')), m_places.value(placeKey)))
                return false;
        }
        return placed;
    }

    // A glossary term's short form within a longer text whose English holds
    // the term: reported where the text with the full form fits.
    template <typename LineOf, typename Add>
    void checkShortFormsWithin(const QString& key, const QString& source, const QString& text,
                               const QHash<QString, Term>& glossary, const LineOf& lineOf, Add& add) const
    {
        for (auto it = glossary.cbegin(); it != glossary.cend(); ++it) {
            const QString& shortForm = it->shortForm;
            if (shortForm.isEmpty() || shortForm == it->full || !containsWord(source, it.key()))
                continue;
            for (int at = text.indexOf(shortForm); at >= 0; at = text.indexOf(shortForm, at + 1)) {
                const int end = at + shortForm.size();
                // The short form as a word of its own, not a piece of a longer one.
                if ((at > 0 && text.at(at - 1).isLetter()) || (end < text.size() && text.at(end).isLetter() &&
                                                               shortForm.back().isLetter()))
                    continue;
                const QString whole = QString(text).replace(at, shortForm.size(), it->full);
                if (fitsEveryPlace(key, whole, lineOf)) {
                    add(key, "abbreviated",
                        QStringLiteral("\"%1\" in \"%2\" where \"%3\" fits every place")
                            .arg(shortForm, text, whole));
                    return;
                }
            }
        }
    }

    // Whether the English text holds the term as whole words, in any case.
    static bool containsWord(const QString& text, const QString& term)
    {
        for (int at = text.indexOf(term, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(term, at + 1, Qt::CaseInsensitive)) {
            const int end = at + term.size();
            if ((at == 0 || !text.at(at - 1).isLetter()) && (end == text.size() || !text.at(end).isLetter()))
                return true;
        }
        return false;
    }

    // Keys shown one per line in one element, joined as the element shows
    // them; a key the catalogue lacks shows in English.
    template <typename Add>
    void checkComposed(const translator::Catalogue& catalogue, const translator::Catalogue& english,
                       Add& add) const
    {
        for (auto it = m_places.cbegin(); it != m_places.cend(); ++it) {
            const QStringList keys = translator::placedKeys(it.key());
            if (keys.size() < 2)
                continue;
            QStringList lines;
            for (const QString& key : keys) {
                const auto own = catalogue.constFind(key);
                lines << (own != catalogue.constEnd() && !own->unfinished ? own->text
                                                                          : english.value(key).text);
            }
            checkWidth(it.key(), lines.join(QLatin1Char('\n')), add);
        }
    }

    bool isUnshown(const QString& key) const
    {
        return std::any_of(m_unshown->cbegin(), m_unshown->cend(),
                           [&key](const QRegularExpression& pattern) { return pattern.match(key).hasMatch(); });
    }

    QHash<QString, QVector<Place>> m_places;
    // The catalogue keys that have a place, alone or with others.
    QSet<QString> m_placedKeys;
    // Key -> the places of several keys that show it.
    QHash<QString, QStringList> m_composedPlaces;
    const QStringList m_unbrokenWords = translator::unbrokenThaiWords();
    std::optional<QVector<QRegularExpression>> m_unshown;
    std::vector<QRawFont> m_fonts;
};

// Prints the findings of the kinds asked for under the code and their
// count; true when there were none.
bool report(const QString& code, std::vector<Finding> findings, const QSet<QString>& kinds, bool summary)
{
    if (!kinds.isEmpty())
        findings.erase(std::remove_if(findings.begin(), findings.end(),
                                      [&kinds](const Finding& f) { return !kinds.contains(f.kind); }),
                       findings.end());
    QMap<QString, int> counts;
    for (const Finding& finding : findings) {
        ++counts[finding.kind];
        if (!summary)
            std::printf("%s %s: %s%s%s\n", qPrintable(code), qPrintable(finding.key),
                        qPrintable(finding.kind), finding.detail.isEmpty() ? "" : ": ",
                        qPrintable(finding.detail));
    }
    QStringList parts;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        parts << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
    std::printf("%s: %s\n", qPrintable(code),
                parts.isEmpty() ? "clean" : qPrintable(parts.join(QStringLiteral(", "))));
    return findings.empty();
}

int usage()
{
    std::fprintf(stderr, "usage: catalogue-check [--language <code>] [--places <file or folder> [--unshown <file>]] "
                         "[--kinds <k1,k2,...>] [--summary] <folder>\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    // Fonts are measured, nothing is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lines break as the program breaks them, Thai between its words.
    translator::useThaiDictionary();
    QGuiApplication app(argc, argv);
    QString only;
    QString placesPath;
    QString unshownPath;
    QString folderPath;
    QSet<QString> kinds;
    bool summary = false;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--language") && i + 1 < args.size())
            only = args[++i];
        else if (args[i] == QLatin1String("--places") && i + 1 < args.size())
            placesPath = args[++i];
        else if (args[i] == QLatin1String("--unshown") && i + 1 < args.size())
            unshownPath = args[++i];
        else if (args[i] == QLatin1String("--kinds") && i + 1 < args.size()) {
            for (const QString& kind : args[++i].split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                if (!kKinds.contains(kind)) {
                    std::fprintf(stderr, "catalogue-check: no kind \"%s\" (%s)\n", qPrintable(kind),
                                 qPrintable(kKinds.join(QLatin1Char(','))));
                    return 2;
                }
                kinds.insert(kind);
            }
            if (kinds.isEmpty())
                return usage();
        } else if (args[i] == QLatin1String("--summary"))
            summary = true;
        else if (!args[i].startsWith(QLatin1String("--")) && folderPath.isEmpty())
            folderPath = args[i];
        else
            return usage();
    }
    if (folderPath.isEmpty() || (!unshownPath.isEmpty() && placesPath.isEmpty()))
        return usage();
    const QDir folder(folderPath);
    QString error;
    QHash<QString, QVector<Place>> places;
    if (!placesPath.isEmpty() && !readPlaces(placesPath, places, error)) {
        std::fprintf(stderr, "catalogue-check: %s\n", qPrintable(error));
        return 2;
    }
    std::optional<QVector<QRegularExpression>> unshown;
    if (!unshownPath.isEmpty() && !readUnshown(unshownPath, unshown.emplace(), error)) {
        std::fprintf(stderr, "catalogue-check: %s\n", qPrintable(error));
        return 2;
    }
    translator::Catalogue english;
    if (!translator::readCatalogue(folder.filePath(QStringLiteral("yex_en.ts")), english, &error)) {
        std::fprintf(stderr, "catalogue-check: %s\n", qPrintable(error));
        return 2;
    }
    // Fonts load once the first catalogue has been read: bad input is told at once.
    std::optional<Checker> checker;
    bool clean = true;
    bool valuesChecked = false;
    bool known = only.isEmpty();
    for (const translator::CatalogueLanguage& language : translator::catalogueLanguages()) {
        const QString code = QString::fromLatin1(language.code);
        if (code == QLatin1String("en") || (!only.isEmpty() && code != only))
            continue;
        known = true;
        translator::Catalogue catalogue;
        QHash<QString, Term> glossary;
        if (!translator::readCatalogue(folder.filePath(QStringLiteral("yex_%1.ts").arg(code)), catalogue, &error) ||
            !readGlossary(folder.filePath(QStringLiteral("glossary/%1.tsv").arg(code)), glossary, error)) {
            std::fprintf(stderr, "catalogue-check: %s\n", qPrintable(error));
            return 2;
        }
        if (!checker) {
            checker.emplace(places, unshown);
            if (!checker->fontsFound()) {
                std::fprintf(stderr, "catalogue-check: the Noto fonts are not installed (scripts/setup)\n");
                return 2;
            }
        }
        if (!valuesChecked) {
            valuesChecked = true;
            if (!report(QStringLiteral("values"), checker->checkValues(), kinds, summary))
                clean = false;
        }
        const QStringList unbroken =
            translator::wordList(folder.filePath(QStringLiteral("glossary/%1.words").arg(code)));
        std::vector<Finding> findings =
            checker->check(catalogue, english, glossary, language.pluralForms, unbroken);
        if (!report(code, std::move(findings), kinds, summary))
            clean = false;
    }
    if (!known) {
        std::fprintf(stderr, "catalogue-check: no catalogue \"%s\"\n", qPrintable(only));
        return 2;
    }
    std::fflush(stdout);
    return clean ? 0 : 1;
}
