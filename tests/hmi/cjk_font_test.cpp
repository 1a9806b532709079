// The CJK face is added to the font database only when a language needs it.

#include "context/home/HomeContext.h"
#include "hmi_rig.h"
#include "translator/TranslatorManager.h"

#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <gtest/gtest.h>

namespace {

// Application fonts that hold the CJK family (ids count up from 0).
int addedCjkFaces()
{
    int found = 0;
    for (int id = 0; id < 64; ++id)
        if (QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("Noto Sans CJK SC")))
            ++found;
    return found;
}

} // namespace

using hmitest::HmiRig;

TEST(CjkFont, AddedOnceWhenChineseJapaneseOrKoreanIsLoaded)
{
    HmiRig rig;
    using L = translator::TranslatorBase::ELanguage;
    translator::TranslatorManager* translators = translator::TranslatorManager::instance();
    ASSERT_NE(translators, nullptr);
    for (L language : {L::kEnglish, L::kGerman, L::kThai, L::kRussian}) {
        ASSERT_TRUE(translators->loadLanguage(language, false));
        EXPECT_EQ(addedCjkFaces(), 0) << int(language);
    }
    for (L language : {L::kChinese, L::kEnglish, L::kJapanese, L::kKorean}) {
        ASSERT_TRUE(translators->loadLanguage(language, false));
        EXPECT_EQ(addedCjkFaces(), 1) << int(language);
    }
}

TEST(CjkFont, AddedWhenTheLanguageChoiceShowsTheNames)
{
    HmiRig rig;
    auto* home = qobject_cast<context::HomeContext*>(
        rig.engine()->rootContext()->contextProperty("_homecxt").value<QObject*>());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(addedCjkFaces(), 0);
    home->setIsSelectLanguageVisible(true);
    EXPECT_EQ(addedCjkFaces(), 1);
}
