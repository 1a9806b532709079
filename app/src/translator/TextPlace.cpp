#include "translator/TextPlace.h"

#include <QFont>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringList>
#include <QTextLayout>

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

} // namespace translator
