#include "translator/TextPlace.h"

#include <QFont>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringList>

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
    QFont font(family);
    font.setFamilies(QStringList{family} + fallbackFamilies());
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
    const QRect box =
        metrics.boundingRect(QRect(0, 0, place.width, 1 << 20), Qt::TextWordWrap | Qt::AlignLeft, plain);
    // A box of n lines is n line spacings high, give or take the pixel the
    // metrics round up.
    const int height = place.lines * metrics.lineSpacing() + 1;
    if (box.width() <= place.width && box.height() <= height)
        return QString();
    return QStringLiteral("%1x%2 px in %3 px by %4 lines (%5 %6 px)")
        .arg(box.width())
        .arg(box.height())
        .arg(place.width)
        .arg(place.lines)
        .arg(family)
        .arg(place.pixelSize);
}

} // namespace translator
