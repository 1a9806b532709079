// The installation tutorial on its page: its date and time page (the clock
// request withheld on the host, the initial date kept in the simulated
// EEPROM once), its text pages with back and forward, exit asking first, and
// its measurement page running the stored
// photometric method "101" on the simulated cell, whose forward press on the
// last result screen brings the tutorial back with the run's screens gone.

#include "photometric/walk_rig.h"

#include "context/photometric/OnlineScreenPhotometricContext.h"
#include "context/photometric/PhotometricResultContext.h"
#include "context/setupmenu/SetupTutorialContext.h"
#include "methods/helper/MethodHelper.h"
#include "resource/settings/GeneralSettingsRecord.h"
#include "setup/RunMode.h"
#include "setup/SystemInfo.h"
#include "support/logcapture.h"
#include "translator/UVTranslator.h"

#include <QSignalSpy>

#include <string>
#include <vector>

namespace {

using context::SetupTutorialContext;
using translator::UVTranslator;

class TutorialPages : public photometrictest::WalkRig
{
protected:
    // The tutorial pushed as the toolbox and the home screen push it.
    SetupTutorialContext* openTutorial()
    {
        setup::SystemInfo::instance()->m_isTutorialActive = true;
        auto* tutorial = new SetupTutorialContext(navigator());
        navigator()->pushContext(tutorial);
        tutorialPage = rig->waitFor("setupTutorialPage");
        return tutorial;
    }
    void tapTutorial(const char* name) { tapOn(tutorialPage, name); }
    QString shownText(const char* name) const
    {
        QObject* text = testsupport::findObject(tutorialPage, QString::fromLatin1(name));
        return text != nullptr ? text->property("text").toString() : QString();
    }
    // The page names of the context stack, bottom first.
    std::vector<std::string> stackPages() const
    {
        std::vector<std::string> pages;
        for (const auto* screen : navigator()->getContextStack())
            pages.push_back(screen->qmlPage().toStdString());
        return pages;
    }

    // Forward from the date and time page, which goes on once the clock and
    // the initial date are kept.
    bool leaveDatePage(SetupTutorialContext& tutorial)
    {
        tapTutorial("forwardButton");
        return testsupport::waitUntil([&] { return tutorial.pageIndex() == SetupTutorialContext::kDateTimePage + 1; });
    }

    QObject* tutorialPage = nullptr;
};

// The same, looking at the simulated EEPROM of the start, which keeps the
// initial date.
class TutorialDatePages : public TutorialPages
{
protected:
    void SetUp() override
    {
        TutorialPages::SetUp();
        setup::SystemInfo::instance()->m_initialDateEnabled = false;
    }
    void TearDown() override
    {
        TutorialPages::TearDown();
        setup::SystemInfo::instance()->m_initialDateEnabled = false;
    }
    bool keptInitialDate(core::datetime& date)
    {
        return MethodHelper::getInitialDateEepromData(serviceProxy, date);
    }
    GeneralSettingsRecord storedSettings()
    {
        GeneralSettingsRecord record;
        resource::GeneralSettingsRecord_EditSession read("GeneralSettings");
        serviceProxy->requestSession(read);
        if (read.isActive())
            record = read.getRecord();
        serviceProxy->releaseSession(read);
        return record;
    }
};

} // namespace

TEST_F(TutorialDatePages, TheDatePageChecksTheDateSetsTheClockAndKeepsTheInitialDateOnce)
{
    const UVTranslator& tr = UVTranslator::current();
    testsupport::ChannelLogCapture setupLog(core::log::log_channel_SETUP(), "tutorial-clock");
    SetupTutorialContext* tutorial = openTutorial();
    ASSERT_NE(tutorialPage, nullptr);
    ASSERT_EQ(tutorial->pageIndex(), SetupTutorialContext::kDateTimePage);

    // The day through its keyboard; a cancelled keyboard changes nothing;
    // other rows open none.
    ASSERT_NE(rig->waitFor("dateTimeTable"), nullptr);
    tapOn(rig->find("dateTimeTable"), "tableCell1");
    typeIntoKeyboard("31");
    ASSERT_TRUE(keyboardClosed());
    EXPECT_EQ(tutorial->dayValue(), "31");
    const QString month = tutorial->monthValue();
    tutorial->showStringKeyboardInteraction(tr.getMonthStr(), month);
    ASSERT_NE(rig->waitFor("keyboardInput"), nullptr);
    rig->tap("keyboardCancel");
    ASSERT_TRUE(keyboardClosed());
    EXPECT_EQ(tutorial->monthValue(), month);
    tutorial->showStringKeyboardInteraction(QStringLiteral("Other"), QStringLiteral("5"));
    testsupport::settle();
    EXPECT_EQ(rig->find("keyboardInput"), nullptr);

    // An impossible date keeps the page; nothing is kept.
    const auto enter = [&](const char* row, QString (UVTranslator::*name)() const, const char* value) {
        tutorial->showStringKeyboardInteraction((tr.*name)(), QString());
        typeIntoKeyboard(QString::fromLatin1(value));
        ASSERT_TRUE(keyboardClosed()) << row;
    };
    enter("month", &UVTranslator::getMonthStr, "4");
    enter("year", &UVTranslator::getYearStr, "2030");
    enter("hour", &UVTranslator::getHourStr, "13");
    enter("minute", &UVTranslator::getMinuteStr, "5");
    rig->screenshot("Setup_Tutorial-datetime", "service");
    tapTutorial("forwardButton");
    ASSERT_TRUE(waitForPopup(tr.getPopInfo242DatecheckStr()));
    tapPopupButton();
    EXPECT_TRUE(waitGone("okCancelMessage"));
    EXPECT_EQ(tutorial->pageIndex(), SetupTutorialContext::kDateTimePage);
    EXPECT_FALSE(setup::SystemInfo::instance()->m_initialDateEnabled);

    // 30 April: the clock is asked for (withheld here), the time stored and
    // the initial date kept.
    enter("day", &UVTranslator::getDayStr, "30");
    ASSERT_TRUE(leaveDatePage(*tutorial));
    core::datetime initial;
    EXPECT_EQ(storedSettings().m_datetime.toString(), "2030-04-30 13:05:00");
    EXPECT_NE(setupLog.text().find("setSystemRTCTime setDayValue res: 1"), std::string::npos) << setupLog.text();
    EXPECT_TRUE(setup::SystemInfo::instance()->m_initialDateEnabled);
    ASSERT_TRUE(keptInitialDate(initial));

    // Back and forward again without a change: neither the clock nor the
    // initial date is written again.
    const std::string before = initial.toString();
    tapTutorial("backButton");
    ASSERT_EQ(tutorial->pageIndex(), SetupTutorialContext::kDateTimePage);
    // The capture's file takes other channels too (the touch guard's word on
    // each press), so count the clock's own lines.
    const auto clockWrites = [&] {
        const std::string text = setupLog.text();
        std::size_t count = 0;
        for (std::size_t at = text.find("setSystemRTCTime"); at != std::string::npos;
             at = text.find("setSystemRTCTime", at + 1))
            ++count;
        return count;
    };
    const std::size_t clockLines = clockWrites();
    ASSERT_EQ(clockLines, 1u) << setupLog.text();
    tapTutorial("forwardButton");
    EXPECT_EQ(tutorial->pageIndex(), SetupTutorialContext::kDateTimePage + 1) << "nothing to keep: at once";
    EXPECT_EQ(clockWrites(), clockLines) << setupLog.text();
    ASSERT_TRUE(keptInitialDate(initial));
    EXPECT_EQ(initial.toString(), before);
}


TEST_F(TutorialPages, PagesGoForwardAndBackAndExitAsksFirst)
{
    const UVTranslator& tr = UVTranslator::current();
    g_ApplicationMode = 0;
    SetupTutorialContext* tutorial = openTutorial();
    ASSERT_NE(tutorialPage, nullptr);
    EXPECT_EQ(tutorial->pageIndex(), SetupTutorialContext::kDateTimePage);
    ASSERT_TRUE(leaveDatePage(*tutorial));
    EXPECT_EQ(shownText("tutorialText"), tr.getTutorialPhotometricPageContentStr());
    rig->screenshot("Setup_Tutorial", "service");

    tapTutorial("forwardButton");
    EXPECT_EQ(tutorial->pageIndex(), 2);
    EXPECT_EQ(shownText("tutorialText"), tr.getTutorialScanPageContentStr());
    tapTutorial("backButton");
    EXPECT_EQ(tutorial->pageIndex(), 1);

    // Exit: No stays, Yes goes home.
    QSignalSpy home(tutorial, &SetupTutorialContext::goHome);
    tapTutorial("exitButton");
    ASSERT_NE(rig->waitFor("okCancelButton2"), nullptr);
    tapPopupButton(tr.getBoolNoStr());
    EXPECT_EQ(home.count(), 0);
    tapTutorial("exitButton");
    ASSERT_NE(rig->waitFor("okCancelButton2"), nullptr);
    tapPopupButton(tr.getBoolYesStr());
    EXPECT_TRUE(testsupport::waitUntil([&] { return home.count() == 1; }));

    // Popped, it clears the tutorial flag and puts the mode back.
    g_ApplicationMode = 3;
    navigator()->popContext(tutorial);
    testsupport::settle();
    EXPECT_FALSE(setup::SystemInfo::instance()->m_isTutorialActive);
    EXPECT_EQ(g_ApplicationMode, 0);
}

TEST_F(TutorialPages, OneForwardPressOnTheLastResultRemovesTheRunBeforeTheTutorialGoesOn)
{
    SetupTutorialContext* tutorial = openTutorial();
    ASSERT_NE(tutorialPage, nullptr);
    ASSERT_TRUE(leaveDatePage(*tutorial));
    while (tutorial->pageIndex() < tutorial->measurementPage())
        tapTutorial("forwardButton");
    ASSERT_EQ(tutorial->pageIndex(), tutorial->measurementPage());
    rig->screenshot("Setup_Tutorial-measurement", "service");
    tapTutorial("startButton");

    auto* blank = waitForTop<context::OnlineScreenBlankContext>();
    ASSERT_NE(blank, nullptr);
    EXPECT_TRUE(blank->tutorialMeasurement());
    // The stack as forwordStepClicked finds it (its page change is its work).
    std::vector<std::vector<std::string>> seen;
    QObject::connect(tutorial, &SetupTutorialContext::pageIndexChanged, tutorial,
                     [&] { seen.push_back(stackPages()); });
    startFromPrompt(*blank, false, nullptr);
    startFromPrompt(*blank, true, nullptr);

    auto* result = waitForTop<context::PhotometricResultContext>();
    ASSERT_NE(result, nullptr);
    QObject* resultPage = rig->waitFor("resultScreen");
    ASSERT_NE(resultPage, nullptr);
    EXPECT_TRUE(result->isShowForwardButtonForTutorial());
    tapOn(resultPage, "forwardStepButton");

    ASSERT_TRUE(testsupport::waitUntil([&] { return tutorial->isPhotometricMeasureFinished(); }));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front(), std::vector<std::string>{SetupTutorialContext::kPage});
    EXPECT_EQ(stackPages(), std::vector<std::string>{SetupTutorialContext::kPage});
    EXPECT_EQ(tutorial->pageIndex(), tutorial->measurementPage() + 1);
}
