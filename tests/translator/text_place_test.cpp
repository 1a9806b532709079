// Whether a text fits the place a page gives it, in the instrument's faces.

#include "support/screenshots.h"
#include "translator/TextPlace.h"

#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

int advanceOf(const QString& text, int pixelSize)
{
    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).horizontalAdvance(text);
}

} // namespace

TEST(TextPlace, FitsByWidthOnOneLineAndByLinesWhenWrapped)
{
    testsupport::guiApplication();
    const int word = advanceOf(QStringLiteral("Absorbance"), 20);
    const translator::TextPlace oneLine{QStringLiteral("Noto Sans"), 20, false, word, 1};
    const translator::TextPlace twoLines{QStringLiteral("Noto Sans"), 20, false, word + 4, 2};
    const struct
    {
        const char* text;
        translator::TextPlace place;
        bool fits;
    } cases[] = {
        {"Absorbance", oneLine, true},
        {"Absorbances", oneLine, false},
        {"Absorbance\nAbsorbance", oneLine, true}, // each line measured alone
        {"Absorbance Absorbance", twoLines, true}, // wraps into exactly two lines
        {"Absorbance Absorbance Absorbance", twoLines, false},
        {"AbsorbanceAbsorbance", twoLines, false}, // one word wider than the place
        {"<b>Absorbance</b>", oneLine, true},      // markup takes no room
        {"Absorbance<br>Absorbance", oneLine, true},
        // The semi-condensed face holds a word the regular one does not.
        {"Absorbances", {QStringLiteral("Noto Sans SemiCondensed"), 20, false, word, 1}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(translator::overflowIn(QString::fromUtf8(c.text), c.place).isEmpty(), c.fits) << c.text;
}

TEST(TextPlace, ATallerFallbackScriptCountsByLines)
{
    // Japanese comes from the CJK face, whose lines are taller than the
    // page's face sets: two wrapped lines still fit a two-line place.
    testsupport::guiApplication();
    const QString text = QString::fromUtf8("メソッド開始");
    QFont font(QStringLiteral("Noto Sans"));
    font.setFamilies({QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(14);
    const int half = QFontMetrics(font).horizontalAdvance(text.left(4)) + 2;
    EXPECT_TRUE(translator::overflowIn(text, {QStringLiteral("Noto Sans"), 14, false, half, 2}).isEmpty());
    EXPECT_FALSE(translator::overflowIn(text, {QStringLiteral("Noto Sans"), 14, false, half, 1}).isEmpty());
}
