// Texts that are the same in every language.

#include "util/NonTranslationStr.h"

#include <QMetaMethod>
#include <gtest/gtest.h>

using util::NonTranslationStr;

TEST(NonTranslationStr, ExactTexts)
{
    const std::pair<QString, const char*> cases[] = {
        {NonTranslationStr::getELanguage_ThaiStr(), "ภาษาไทย"},
        {NonTranslationStr::getELanguage_ChineseStr(), "中文"},
        {NonTranslationStr::getCStarAb10Str(), "C*ab__₁₀"},
        {NonTranslationStr::geteCuvettePosition_16mmStr(), "Ø16.0 mm"},
        {NonTranslationStr::geteCuvettePosition_1inchStr(), "1.0 inch"},
        {NonTranslationStr::getSampleSizeType_5g(), "5.0 ± 0.01 g"},
        {NonTranslationStr::getDeltaEStarAbStr(), "ΔE*ab"},
        {NonTranslationStr::getPhoto_Screen_Title_Str().arg("Nitrate"), "PHOT: Nitrate"},
        {NonTranslationStr::getBlankNumStr().arg(3), "Blank_3"},
        {NonTranslationStr::getAppTitle(), "KovaPlus UV/VIS Demo"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.first, QString::fromUtf8(c.second));
}

TEST(NonTranslationStr, OnlyTheListTextsAreCallableFromQml)
{
    const QMetaObject& meta = NonTranslationStr::staticMetaObject;
    for (const char* invokable : {"getELanguage_ThaiStr()", "getAppTitle()", "getBoolOnStr()"})
        EXPECT_GE(meta.indexOfMethod(invokable), 0) << invokable;
    for (const char* hidden : {"getA0Str()", "getRemoteCriticalErrorStr()", "getLambdaStr()"})
        EXPECT_LT(meta.indexOfMethod(hidden), 0) << hidden;

    EXPECT_EQ(NonTranslationStr::instance(), nullptr);
    {
        NonTranslationStr texts;
        EXPECT_EQ(NonTranslationStr::instance(), &texts);
        QString answer;
        ASSERT_TRUE(
            QMetaObject::invokeMethod(&texts, "getELanguage_KoreanStr", Q_RETURN_ARG(QString, answer)));
        EXPECT_EQ(answer, QStringLiteral("한국어"));
    }
    EXPECT_EQ(NonTranslationStr::instance(), nullptr);
}
