// The language screen in the running user interface over the stored
// "LanguageSettings".

#include "setupmenu/setupmenu_rig.h"

#include "context/setupmenu/SetupLanguageContext.h"
#include "resource/settings/LanguageSettingsRecord.h"
#include "support/foreign_lease.h"
#include "translator/TranslatorBase.h"

#include <QSignalSpy>

namespace setupmenutest {

namespace {

int storedLanguage(resource::component::ResourceServiceProxy& service)
{
    resource::LanguageSettingsRecord_EditSession read("LanguageSettings");
    service.requestSession(read);
    const int language = read.isActive() ? static_cast<int>(read.getRecord().m_language) : -1;
    service.releaseSession(read);
    return language;
}

} // namespace

TEST_F(SetupMenuPages, LanguageChoiceLoadsStoresAndRebuildsThePage)
{
    openSetup();
    tapOnPage("setupLanguageButton");
    auto* screen = shownScreen<context::SetupLanguageContext>("setupLanguagePage");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(gridRows("languageTable"), (QList<QStringList>{{"Language", "English"}}));
    screenshot("Setup_Language");

    QSignalSpy stored(screen, &context::SetupLanguageContext::languageChanged);
    QObject* before = page;
    tapOnPage("tableCell1");
    QObject* list = rig->waitFor("choiceList");
    ASSERT_NE(list, nullptr);
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 13), Q_ARG(int, 1));
    testsupport::settle();
    rig->tap("choice13");
    testsupport::settle();

    EXPECT_EQ(translator::UVTranslator::current().language(), translator::TranslatorBase::ELanguage::kRussian);
    EXPECT_EQ(static_cast<int>(translator::TranslatorBase::ELanguage::kRussian), 11);
    EXPECT_EQ(storedLanguage(*serviceProxy), 13);
    EXPECT_EQ(stored.count(), 1);
    // A new page, in the new language.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        QObject* shown = rig->find("setupLanguagePage");
        return shown != nullptr && shown != before;
    }));
    page = rig->waitFor("setupLanguagePage");
    const QStringList row = gridRows("languageTable").value(0);
    EXPECT_EQ(row.value(1), QStringLiteral("Русский"));
    EXPECT_EQ(row.value(0), translator::UVTranslator::current().getLanguageStr());
}

TEST_F(SetupMenuPages, LanguageChoiceReachesTheMenuBelowAtOnce)
{
    openSetup();
    const QString english = shownText("setupSettingsButton");
    ASSERT_FALSE(english.isEmpty());
    tapOnPage("setupLanguageButton");
    auto* screen = shownScreen<context::SetupLanguageContext>("setupLanguagePage");
    ASSERT_NE(screen, nullptr);
    screen->setlanguage(QStringLiteral("Deutsch"));
    ASSERT_EQ(translator::UVTranslator::current().language(), translator::TranslatorBase::ELanguage::kGerman);
    page = rig->waitFor("setupLanguagePage");
    tapIn("languageTable", "backButton");
    ASSERT_TRUE(testsupport::waitUntil([&] { return top() != screen; }));
    page = rig->waitFor("setupPage");
    ASSERT_NE(page, nullptr);
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    EXPECT_EQ(shownText("setupSettingsButton"), tr.getSetupSettingsText());
    EXPECT_NE(shownText("setupSettingsButton"), english);
    EXPECT_EQ(shownText("setupLanguageButton"), tr.getSetupLanuageText());
    screenshot("Setup-after-language");
}

TEST_F(SetupMenuPages, LanguageSameChoiceStoresNothingAndStillRebuilds)
{
    setLanguage(2);
    openSetup();
    tapOnPage("setupLanguageButton");
    auto* screen = shownScreen<context::SetupLanguageContext>("setupLanguagePage");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(gridValue("languageTable", translator::UVTranslator::current().getLanguageStr()),
              QStringLiteral("Deutsch"));
    QSignalSpy stored(screen, &context::SetupLanguageContext::languageChanged);
    QObject* before = page;
    // Stored elsewhere meanwhile: the same choice must not write it back.
    setLanguage(4);
    screen->setlanguage(QStringLiteral("Deutsch"));
    EXPECT_EQ(stored.count(), 0);
    EXPECT_EQ(storedLanguage(*serviceProxy), 4);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        QObject* shown = rig->find("setupLanguagePage");
        return shown != nullptr && shown != before;
    }));
}

TEST_F(SetupMenuPages, LanguageUnknownNameSelectsEnglishAndARefusedLeaseShowsNothing)
{
    setLanguage(2);
    openSetup();
    tapOnPage("setupLanguageButton");
    auto* screen = shownScreen<context::SetupLanguageContext>("setupLanguagePage");
    ASSERT_NE(screen, nullptr);
    screen->setlanguage(QStringLiteral("Klingon"));
    EXPECT_EQ(storedLanguage(*serviceProxy), 0);
    EXPECT_EQ(screen->currentLanguage(), 0);
    {
        testsupport::ForeignLease<resource::LanguageSettingsRecord_EditSession> held(serviceProxy,
                                                                                      "LanguageSettings");
        ASSERT_TRUE(held.isActive());
        EXPECT_EQ(screen->getlanguage(), QString());
        // Loaded for this run, not stored for the next.
        screen->setlanguage(QStringLiteral("Deutsch"));
        EXPECT_EQ(translator::UVTranslator::current().language(), translator::TranslatorBase::ELanguage::kGerman);
    }
    EXPECT_EQ(storedLanguage(*serviceProxy), 0);
}

} // namespace setupmenutest
