// The installation tutorial on its page: its text pages with back and
// forward, exit asking first, and its measurement page running the stored
// photometric method "101" on the simulated cell, whose forward press on the
// last result screen brings the tutorial back with the run's screens gone.

#include "photometric/walk_rig.h"

#include "context/OnlineScreenPhotometricContext.h"
#include "context/PhotometricResultContext.h"
#include "context/SetupTutorialContext.h"
#include "setup/RunMode.h"
#include "setup/SystemInfo.h"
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

    QObject* tutorialPage = nullptr;
};

} // namespace

TEST_F(TutorialPages, PagesGoForwardAndBackAndExitAsksFirst)
{
    const UVTranslator& tr = UVTranslator::current();
    g_ApplicationMode = 0;
    SetupTutorialContext* tutorial = openTutorial();
    ASSERT_NE(tutorialPage, nullptr);
    EXPECT_EQ(tutorial->pageIndex(), 0);
    EXPECT_EQ(shownText("tutorialText"), tr.getTutorialPhotometricPageContentStr());
    rig->screenshot("Setup_Tutorial", "service");

    tapTutorial("forwardButton");
    EXPECT_EQ(tutorial->pageIndex(), 1);
    EXPECT_EQ(shownText("tutorialText"), tr.getTutorialScanPageContentStr());
    tapTutorial("backButton");
    EXPECT_EQ(tutorial->pageIndex(), 0);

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
    while (tutorial->pageIndex() < tutorial->measurementPage())
        tapTutorial("forwardButton");
    ASSERT_EQ(tutorial->pageIndex(), tutorial->measurementPage());
    rig->screenshot("Setup_Tutorial-measurement", "service");
    tapTutorial("startButton");

    auto* blank = waitForTop<context::OnlineScreenBlankContext>();
    ASSERT_NE(blank, nullptr);
    EXPECT_TRUE(blank->tutorialMeasurement());
    // The stack as the tutorial's slot finds it: the signal that reaches it.
    std::vector<std::vector<std::string>> seen;
    QObject::connect(blank, &context::UVContextBase::forwordStep, blank, [&] { seen.push_back(stackPages()); });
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
