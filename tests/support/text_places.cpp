#include "support/text_places.h"

#include "support/screenshots.h"
#include "support/testsupport.h"
#include "translator/CatalogueFile.h"
#include "translator/KeyTable.h"
#include "translator/TextPlace.h"

#include <QDirIterator>
#include <QFile>
#include <QFontInfo>
#include <QQmlContext>
#include <QRegularExpression>
#include <QTextStream>
#include <QFontMetricsF>
#include <QMultiHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>
#include <QSet>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <utility>
#include <vector>

namespace testsupport {

namespace {

const QMultiHash<QString, QString>& keysByEnglish()
{
    static const QMultiHash<QString, QString> keys = [] {
        QMultiHash<QString, QString> map;
        for (const translator::KeyText& entry : translator::keyTable())
            if (entry.english[0] != '\0')
                map.insert(QString::fromUtf8(entry.english), QString::fromUtf8(entry.key));
        return map;
    }();
    return keys;
}

// Places declared beside the pages: qml/<folder>/<Page>.places holds the
// keys that the page's elements show besides the texts a grab sees, one line
// per element, "objectName<TAB>key key ...", where a key may hold "*" for any
// run of characters or be a kind of value ("{time}"), and objectName may be "objectName[property=value]"
// for the element while its property has that value ("^=": starts with
// it); '#' starts a comment. A key written "=key" is the one key the element
// shows: a text whose English several keys share is that key's place alone
// there.
// Keyed by the page as the program
// loads it ("Context/<Page>.qml" for the pages of qml/Context/<family>/) and
// by the element's object name.
using Declared = QHash<QString, QHash<QString, QStringList>>;

QStringList keysMatching(const QString& pattern)
{
    // A value's kind ("{time}") stands for itself.
    if (translator::isValueKind(pattern))
        return {pattern};
    QStringList keys;
    const QRegularExpression whole(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(pattern).replace(QLatin1String("\\*"), QLatin1String(".*"))));
    for (const translator::KeyText& entry : translator::keyTable()) {
        const QString key = QString::fromUtf8(entry.key);
        if (whole.match(key).hasMatch() && !keys.contains(key))
            keys << key;
    }
    return keys;
}

const Declared& declaredPlaces()
{
    static const Declared declared = [] {
        Declared all;
        const QString root = QString::fromStdString(sourcePath("qml"));
        static const QRegularExpression flat(QStringLiteral("^Context/[^/]+/([^/]+)$"));
        for (QDirIterator it(root, {QStringLiteral("*.places")}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString path = it.next();
            QString page = QDir(root).relativeFilePath(path);
            page.chop(int(qstrlen(".places")));
            page += QStringLiteral(".qml");
            page.replace(flat, QStringLiteral("Context/\\1"));
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
                ADD_FAILURE() << path.toStdString() << ": " << file.errorString().toStdString();
                continue;
            }
            QTextStream in(&file);
            in.setCodec("UTF-8");
            for (int number = 1; !in.atEnd(); ++number) {
                const QString line = in.readLine();
                if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
                    continue;
                const QStringList fields = line.split(QLatin1Char('\t'));
                QStringList keys;
                for (QString pattern : fields.value(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    const bool only = pattern.startsWith(QLatin1Char('='));
                    if (only)
                        pattern.remove(0, 1);
                    const QStringList matching = keysMatching(pattern);
                    if (matching.isEmpty())
                        ADD_FAILURE() << path.toStdString() << ":" << number << ": no key \""
                                      << pattern.toStdString() << "\"";
                    for (const QString& key : matching)
                        keys << (only ? QLatin1Char('=') + key : key);
                }
                if (fields.size() != 2 || fields[0].isEmpty() || keys.isEmpty())
                    ADD_FAILURE() << path.toStdString() << ":" << number << ": not \"objectName<TAB>keys\"";
                else
                    all[page][fields[0]] << keys;
            }
        }
        return all;
    }();
    return declared;
}

// The keys declared for an element of a page, empty for most.
QStringList declaredKeys(const QQuickItem* item)
{
    if (item->objectName().isEmpty())
        return {};
    const QQmlContext* context = qmlContext(item);
    if (context == nullptr)
        return {};
    QString page = context->baseUrl().path();
    while (page.startsWith(QLatin1Char('/')))
        page.remove(0, 1);
    const auto found = declaredPlaces().constFind(page);
    if (found == declaredPlaces().constEnd())
        return {};
    // "objectName[property=value]" holds while the property has that value,
    // the element's own or else its nearest container's that has one (a
    // popup's message in its three or five lines, a cell of a kind).
    // "objectName[property^=value]" holds while the property starts with
    // the value (a column header with its unit after it).
    static const QRegularExpression selector(QStringLiteral("^([^\\[]+)\\[([A-Za-z]+)(\\^?=)([^\\]]*)\\]$"));
    const auto holds = [item](const QString& name, const QString& comparison, const QString& value) {
        const QByteArray property = name.toLatin1();
        for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
            const QVariant found = at->property(property.constData());
            if (found.isValid())
                return comparison == QLatin1String("^=") ? found.toString().startsWith(value)
                                                         : found.toString() == value;
        }
        return false;
    };
    QStringList keys;
    for (auto it = found->constBegin(); it != found->constEnd(); ++it) {
        const QRegularExpressionMatch match = selector.match(it.key());
        if (it.key() == item->objectName() ||
            (match.hasMatch() && match.captured(1) == item->objectName() &&
             holds(match.captured(2), match.captured(3), match.captured(4))))
            keys << it.value();
    }
    return keys;
}

// The width a text may take: its item's where that is set, or the limit it
// names.
// A text sized by its content grows with it, and so do the items around it
// that are sized by theirs (a button, a row of buttons); it may take the room
// the first item sized otherwise leaves beside that group: on both sides of a
// group in its middle, else on the side away from the edge it keeps to.
int roomOf(const QQuickItem* text)
{
    // A text whose item grows with it up to a limit (a tab's label) names
    // the room it may take.
    const qreal limit = text->property("placeWidth").toReal();
    if (limit > 0 && std::isfinite(limit))
        return static_cast<int>(std::floor(limit + 0.5));
    const qreal padding = text->property("leftPadding").toReal() + text->property("rightPadding").toReal();
    const qreal content = text->property("contentWidth").toReal();
    // A text whose item keeps its content's width may grow, even one set to
    // elide or wrap (a button's label).
    const bool bounded = std::abs(text->width() - text->implicitWidth()) >= 1;
    if (bounded)
        return static_cast<int>(std::floor(text->width() - padding + 0.5));
    const QQuickItem* group = text;
    const QQuickItem* outer = text->parentItem();
    while (outer != nullptr && outer->parentItem() != nullptr && std::abs(outer->width() - outer->implicitWidth()) < 1) {
        group = outer;
        outer = outer->parentItem();
    }
    qreal slack = 0;
    if (outer != nullptr) {
        const qreal left = std::max<qreal>(0, group->x());
        const qreal right = std::max<qreal>(0, outer->width() - group->x() - group->width());
        slack = std::abs(left - right) < 1.5 ? left + right : std::max(left, right);
    }
    return static_cast<int>(std::floor(content + slack + 0.5));
}

// The room a clipping container leaves a text: what it cuts off is no
// room, the text may reach its right edge at most. INT_MAX when nothing
// clips it.
int clipRoomOf(const QQuickItem* text)
{
    for (const QQuickItem* outer = text->parentItem(); outer != nullptr; outer = outer->parentItem()) {
        if (!outer->clip())
            continue;
        const qreal start = text->mapToItem(outer, QPointF(text->property("leftPadding").toReal(), 0)).x();
        return static_cast<int>(std::floor(outer->width() - start + 0.5));
    }
    return INT_MAX;
}

// Lines of a text that scrolls: as many as it takes.
constexpr int kScrolledLines = 9999;

bool scrolls(const QQuickItem* item)
{
    for (const QQuickItem* outer = item->parentItem(); outer != nullptr; outer = outer->parentItem())
        if (outer->inherits("QQuickFlickable"))
            return true;
    return false;
}

int linesOf(const QQuickItem* text, const QFont& font)
{
    if (text->property("wrapMode").toInt() == 0)
        return 1;
    // A wrapped text in a view that scrolls (an edit area, the help text)
    // holds any number of lines; only a word wider than it overflows.
    if (text->inherits("QQuickTextEdit") && scrolls(text))
        return kScrolledLines;
    const int shown = std::max(1, text->property("lineCount").toInt());
    const int most = text->property("maximumLineCount").toInt();
    if (most > 0 && most < INT_MAX)
        return std::max(most, shown);
    const qreal height = text->height() - text->property("topPadding").toReal() -
                         text->property("bottomPadding").toReal();
    const int fit = static_cast<int>(std::floor(height / QFontMetricsF(font).lineSpacing() + 0.01));
    return std::max(fit, shown);
}

using Shown = std::vector<std::pair<QString, translator::TextPlace>>;

// The place keys of a shown text: the keys whose English it is; keys shown
// one per line ("key1+key2", each English text of a line standing for any
// of its keys); or the kind of value it is (a date, a time).
QStringList placeKeysOf(const QString& text)
{
    if (text.isEmpty())
        return {};
    const auto& keys = keysByEnglish();
    QStringList found = keys.values(text);
    if (!found.isEmpty())
        return found;
    const QString kind = translator::valueKindOf(text);
    if (!kind.isEmpty())
        return {kind};
    if (!text.contains(QLatin1Char('\n')))
        return {};
    // A few keys share an English text: every choice of them is a place.
    constexpr int kMostChoices = 16;
    QList<QStringList> composed{{}};
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QStringList lineKeys = keys.values(line);
        if (lineKeys.isEmpty())
            return {};
        QList<QStringList> longer;
        for (const QStringList& before : composed)
            for (const QString& key : lineKeys)
                if (longer.size() < kMostChoices)
                    longer << before + QStringList{key};
        composed = longer;
    }
    for (const QStringList& parts : composed)
        found << translator::composedPlaceKey(parts);
    return found;
}

void collect(const QQuickItem* item, Shown& shown)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    // An edit area (a text that scrolls) records the keys declared for it.
    const bool edit = item->inherits("QQuickTextEdit");
    if (item->inherits("QQuickText") || edit) {
        // A text that breaks its own lines keeps the text as given in
        // "plainText".
        const QVariant given = item->property("plainText");
        const QStringList placed =
            edit ? QStringList() : placeKeysOf((given.isValid() ? given : item->property("text")).toString());
        QStringList declared = declaredKeys(item);
        // Keys the element alone shows stand for what its text matches.
        QStringList placedHere = placed;
        for (QString& key : declared)
            if (key.startsWith(QLatin1Char('='))) {
                key.remove(0, 1);
                placedHere.clear();
            }
        const QFont font = item->property("font").value<QFont>();
        const QFontInfo info(font);
        // The instrument draws in its Noto faces only: a text in another is a
        // test scene's own, not a place of the program's pages.
        if ((!placed.isEmpty() || !declared.isEmpty()) && info.family().startsWith(QLatin1String("Noto"))) {
            // A text that reaches past what clips it fits itself to its own
            // width, not to what shows: it is measured as it is drawn.
            const int room = roomOf(item);
            const int shownRoom = clipRoomOf(item);
            const bool cut = shownRoom < room;
            // A text that shrinks to fit (fontSizeMode other than FixedSize)
            // holds what fits at its smallest size.
            const int fit = item->property("fontSizeMode").toInt();
            const int smallest = item->property("minimumPixelSize").toInt();
            const int pixelSize =
                fit != 0 && smallest > 0 && !cut ? std::min(smallest, info.pixelSize()) : info.pixelSize();
            // The semi-condensed face is Noto Sans at its stretch; its place
            // names it apart.
            // A text that condenses to fit (CondensingText) holds what fits it.
            QString family = info.family();
            const bool condensed = info.styleName().contains(QLatin1String("SemiCondensed")) ||
                                   (item->property("condensesToFit").toBool() && !cut);
            if (condensed && !family.contains(QLatin1String("Condensed")))
                family += QLatin1String(" SemiCondensed");
            const translator::TextPlace place{family, pixelSize, font.weight() >= QFont::DemiBold,
                                              std::min(room, shownRoom), linesOf(item, font)};
            for (const QString& key : placedHere)
                shown.emplace_back(key, place);
            for (const QString& key : declared)
                shown.emplace_back(key, place);
        }
    }
    for (const QQuickItem* child : item->childItems())
        collect(child, shown);
}

// The other languages' catalogues from the source tree, read once.
const std::vector<std::pair<QString, translator::Catalogue>>& translations()
{
    static const std::vector<std::pair<QString, translator::Catalogue>> catalogues = [] {
        std::vector<std::pair<QString, translator::Catalogue>> read;
        for (const translator::CatalogueLanguage& language : translator::catalogueLanguages()) {
            if (qstrcmp(language.code, "en") == 0)
                continue;
            translator::Catalogue catalogue;
            const std::string path = sourcePath(std::string("qml/translations/yex_") + language.code + ".ts");
            if (translator::readCatalogue(QString::fromStdString(path), catalogue))
                read.emplace_back(QString::fromLatin1(language.code), std::move(catalogue));
        }
        return read;
    }();
    return catalogues;
}

// English texts by key, from the key table.
const QHash<QString, QString>& englishTexts()
{
    static const QHash<QString, QString> texts = [] {
        QHash<QString, QString> map;
        for (const translator::KeyText& entry : translator::keyTable())
            map.insert(QString::fromUtf8(entry.key), QString::fromUtf8(entry.english));
        return map;
    }();
    return texts;
}

// The text of a place's keys in a catalogue, one key per line; a key the
// catalogue lacks or has not finished shows in English. Null when the
// catalogue holds none of them.
QString placedText(const QStringList& keys, const translator::Catalogue* catalogue)
{
    QStringList lines;
    bool translated = catalogue == nullptr;
    for (const QString& key : keys) {
        const auto entry =
            catalogue != nullptr ? catalogue->constFind(key) : translator::Catalogue::const_iterator();
        const bool own = catalogue != nullptr && entry != catalogue->constEnd() && !entry->unfinished;
        translated = translated || own;
        lines << (own ? entry->text : englishTexts().value(key));
    }
    return translated ? lines.join(QLatin1Char('\n')) : QString();
}

QStringList overflowsOf(const Shown& shown)
{
    QSet<QString> found;
    for (const auto& [key, place] : shown) {
        if (translator::isValueKind(key)) {
            const QString overflow = translator::valueOverflowIn(key, place);
            if (!overflow.isEmpty())
                found.insert(QStringLiteral("value %1 %2").arg(key, overflow));
            continue;
        }
        const QStringList keys = translator::placedKeys(key);
        // English too: a declared key is not the text the grab shows.
        const QString english = placedText(keys, nullptr);
        const QString overflow = translator::overflowIn(english, place);
        if (!overflow.isEmpty())
            found.insert(QStringLiteral("en %1 \"%2\": %3").arg(key, english, overflow));
        for (const auto& [code, catalogue] : translations()) {
            const QString text = placedText(keys, &catalogue);
            if (text.isNull())
                continue;
            const QString overflow = translator::overflowIn(text, place);
            if (!overflow.isEmpty())
                found.insert(QStringLiteral("%1 %2 \"%3\": %4").arg(code, key, text, overflow));
        }
    }
    QStringList sorted(found.begin(), found.end());
    sorted.sort();
    return sorted;
}

} // namespace

bool saveTextPlaces(QQuickWindow* window, const std::string& family, const std::string& name,
                    QStringList& overflows)
{
    if (window == nullptr)
        return false;
    Shown shown;
    collect(window->contentItem(), shown);
    overflows = overflowsOf(shown);
    QSet<QString> rows;
    for (const auto& [key, place] : shown)
        rows.insert(QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                        .arg(key, place.family)
                        .arg(place.pixelSize)
                        .arg(place.bold ? 1 : 0)
                        .arg(place.width)
                        .arg(place.lines));
    QStringList sorted(rows.begin(), rows.end());
    sorted.sort();
    QSaveFile file(QString::fromStdString(screenshotPath("places/" + family, name + ".tsv")));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QString& row : sorted)
        file.write(row.toUtf8() + '\n');
    return file.commit();
}

} // namespace testsupport
