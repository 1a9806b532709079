#include "translator/TextPlace.h"

#include "core/datetime.h"

#include <QFont>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringList>
#include <QTextLayout>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace translator {

namespace {

// Families in the order the user interface falls back through them.
const QStringList& fallbackFamilies()
{
    static const QStringList families = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans Thai")};
    return families;
}

QString shownText(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("<br\\s*/?>"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString plain = text;
    plain.replace(lineBreak, QStringLiteral("\n"));
    plain.remove(tag);
    return plain;
}

} // namespace

QString overflowIn(const QString& text, const TextPlace& place)
{
    const QString plain = shownText(text);
    // The instrument has the Noto faces only: a page drawn in another (a
    // test rig without the program's fonts) is measured in Noto Sans.
    const QString family =
        place.family.startsWith(QLatin1String("Noto")) ? place.family : QStringLiteral("Noto Sans");
    // "<family> SemiCondensed" is the family's semi-condensed face.
    static const QString kSemiCondensed = QStringLiteral(" SemiCondensed");
    const bool semiCondensed = family.endsWith(kSemiCondensed);
    const QString base = semiCondensed ? family.chopped(kSemiCondensed.size()) : family;
    QFont font(base);
    font.setFamilies(QStringList{base} + fallbackFamilies());
    if (semiCondensed)
        font.setStretch(QFont::SemiCondensed);
    font.setPixelSize(place.pixelSize);
    font.setBold(place.bold);
    const QFontMetrics metrics(font);
    if (place.lines <= 1) {
        for (const QString& line : plain.split(QLatin1Char('\n'))) {
            const int advance = metrics.horizontalAdvance(line);
            if (advance > place.width)
                return QStringLiteral("%1 px in %2 px (%3 %4 px)")
                    .arg(advance)
                    .arg(place.width)
                    .arg(family)
                    .arg(place.pixelSize);
        }
        return QString();
    }
    // Wrapped as the page wraps it, at word boundaries: the text fits when
    // it takes no more lines than the place shows and no word is wider than
    // the place. Lines are counted, not pixels, as a script drawn from a
    // fallback face (CJK, Thai) sets taller lines than the page's own face.
    QString wrapped = plain;
    wrapped.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(wrapped, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    int lines = 0;
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(place.width);
        widest = std::max(widest, line.naturalTextWidth());
        ++lines;
    }
    layout.endLayout();
    const int width = static_cast<int>(std::ceil(widest));
    if (width <= place.width && lines <= place.lines)
        return QString();
    return QStringLiteral("%1 lines, %2 px wide, in %3 px by %4 lines (%5 %6 px)")
        .arg(lines)
        .arg(width)
        .arg(place.width)
        .arg(place.lines)
        .arg(family)
        .arg(place.pixelSize);
}

namespace {

const QString kValueDate = QStringLiteral("{date}");
const QString kValueDateTime = QStringLiteral("{datetime}");
const QString kValueDateTimeShort = QStringLiteral("{datetime-short}");
const QString kValueTime = QStringLiteral("{time}");
const QString kValueTimeShort = QStringLiteral("{time-short}");

// The date orders the user may choose (day, month or year first).
constexpr int kDateOrders[] = {core::datetime::DateFormat_DD_MM_YYYY, core::datetime::DateFormat_MM_DD_YYYY,
                               core::datetime::DateFormat_YYYY_MM_DD};

// Moments whose texts take the widest digits and both halves of the
// 12-hour clock.
constexpr const char* kMoments[] = {"2088-08-28 08:48:58", "2088-08-28 20:48:58", "2000-10-10 00:00:00",
                                    "2022-12-22 22:22:22"};

} // namespace

QStringList placedKeys(const QString& placeKey)
{
    if (isValueKind(placeKey))
        return {};
    return placeKey.split(QLatin1Char('+'), Qt::SkipEmptyParts);
}

QString composedPlaceKey(const QStringList& keys)
{
    return keys.join(QLatin1Char('+'));
}

QString valueKindOf(const QString& shown)
{
    static const QString date = QStringLiteral("(?:\\d{2}/\\d{2}/\\d{4}|\\d{4}/\\d{2}/\\d{2})");
    static const QString clock = QStringLiteral("(?: [ap]m)");
    static const QRegularExpression dateOnly(QRegularExpression::anchoredPattern(date));
    static const QRegularExpression dateTime(
        QRegularExpression::anchoredPattern(date + QStringLiteral(" \\d{2}:\\d{2}:\\d{2}") + clock + '?'));
    static const QRegularExpression dateTimeShort(
        QRegularExpression::anchoredPattern(date + QStringLiteral(" \\d{2}:\\d{2}") + clock + '?'));
    static const QRegularExpression time(
        QRegularExpression::anchoredPattern(QStringLiteral("\\d{2}:\\d{2}:\\d{2}") + clock));
    static const QRegularExpression timeShort(
        QRegularExpression::anchoredPattern(QStringLiteral("\\d{2}:\\d{2}") + clock));
    if (dateOnly.match(shown).hasMatch())
        return kValueDate;
    if (dateTime.match(shown).hasMatch())
        return kValueDateTime;
    if (dateTimeShort.match(shown).hasMatch())
        return kValueDateTimeShort;
    if (time.match(shown).hasMatch())
        return kValueTime;
    if (timeShort.match(shown).hasMatch())
        return kValueTimeShort;
    return QString();
}

bool isValueKind(const QString& placeKey)
{
    return placeKey == kValueDate || placeKey == kValueDateTime || placeKey == kValueDateTimeShort ||
           placeKey == kValueTime || placeKey == kValueTimeShort;
}

QStringList valueForms(const QString& kind)
{
    using core::datetime;
    QStringList forms;
    if (!isValueKind(kind))
        return forms;
    const bool dated = kind == kValueDate || kind == kValueDateTime || kind == kValueDateTimeShort;
    const bool seconds = kind == kValueDateTime || kind == kValueTime;
    QVector<int> clocks;
    if (kind != kValueDate)
        clocks = seconds ? QVector<int>{datetime::TimeFormat_24h, datetime::TimeFormat_AmPm}
                         : QVector<int>{datetime::TimeFormat_24h_no_sec, datetime::TimeFormat_AmPm_no_sec};
    for (const char* moment : kMoments) {
        const datetime value(moment);
        QStringList dates;
        for (const int order : kDateOrders)
            if (dated)
                dates << QString::fromStdString(value.formatDate(order));
        QStringList times;
        for (const int clock : clocks)
            times << QString::fromStdString(value.formatTime(clock));
        if (dates.isEmpty())
            forms << times;
        else if (times.isEmpty())
            forms << dates;
        for (const QString& date : dates)
            for (const QString& time : times)
                forms << date + QLatin1Char(' ') + time;
    }
    forms.removeDuplicates();
    return forms;
}

QString valueOverflowIn(const QString& kind, const TextPlace& place)
{
    for (const QString& form : valueForms(kind)) {
        const QString overflow = overflowIn(form, place);
        if (!overflow.isEmpty())
            return QStringLiteral("\"%1\": %2").arg(form, overflow);
    }
    return QString();
}

} // namespace translator
