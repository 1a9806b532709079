// The measuring-screen base answering the optical-path step, the lid and
// deciding on stored blanks, against a listening job and the real popups.

#include "measurement/measurement_rig.h"

#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_WavePath.h"
#include "setup/ScreenSaver.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

#include <QDateTime>
#include <QSignalSpy>

namespace measurementtest {
namespace {

method::Method checkedMethod(const std::string& id, int type, int pathType, int position)
{
    return methodWith(id, "Nitrate", type,
                      {std::make_shared<method::MF_WavePath>(), opticalPathStep(pathType, position),
                       std::make_shared<method::MF_Blank>()});
}

// The optical-path record as stored.
MFOpticalPathRecord storedPath(resource::component::ResourceServiceProxy& resources, const std::string& id)
{
    resource::MethodReadSession read(id);
    resources.requestSession(read);
    EXPECT_TRUE(read.isActive());
    MFOpticalPathRecord record;
    std::shared_ptr<method::MFNode> step;
    if (read.isActive() && MethodHelper::findMFByType(read.getMethod(), 16, step) >= 0)
        record = std::static_pointer_cast<method::MF_OpticalPath>(step)->getRecord();
    resources.releaseSession(read);
    return record;
}

TEST_F(MeasurementPages, BaseFirstReportWithoutCuvetteRefusesAndCancelStops)
{
    addMethod(checkedMethod("101", 1, 0, 0));
    const std::uint64_t job = listeningJob();
    BaseScreen* screen = pushScreen("101", job);
    screen->setOpticalPath(0, true);
    EXPECT_TRUE(tookExactly(job, {8112}));
    ASSERT_TRUE(popupSays(translator::UVTranslator::current().getPopupInvalidholderposContentStr()));
    screenshot("InvalidHolderPopup");
    rig->tap("okCancelButton1");
    EXPECT_TRUE(tookExactly(job, {8112, 8080}));
    EXPECT_TRUE(screen->userStopped());
    EXPECT_EQ(g_AllClicksDisabled, 1);
}

TEST_F(MeasurementPages, BaseFirstReportOfCuvetteTakesItsPathLength)
{
    addMethod(checkedMethod("101", 1, 0, 0));
    const std::uint64_t job = listeningJob();
    BaseScreen* screen = pushScreen("101", job);
    QSignalSpy closeHolder(screen, &context::UVContextBase::closeInvalidHolderPopUp);
    screen->setOpticalPath(4, true); // 20 mm
    EXPECT_TRUE(tookExactly(job, {8126}));
    EXPECT_EQ(MethodHelper::getCuvettePosUsedForBlankCheck(), 4);
    EXPECT_EQ(closeHolder.count(), 1);
    // No stored blank for 20 mm: the method asks for one.
    std::shared_ptr<method::MFNode> blank;
    MethodHelper::findMFByType(screen->methodSession().getMethod(), 8, blank);
    EXPECT_TRUE(std::static_pointer_cast<method::MF_Blank>(blank)->getRecord().m_remeasureBlank);
    screen->releaseMethodSession();
    const MFOpticalPathRecord stored = storedPath(*serviceProxy, "101");
    EXPECT_EQ(stored.m_cuvettePosition, 4);
    EXPECT_EQ(stored.m_currentPathLength.toString(), "20");
    EXPECT_TRUE(noPopup());
}

TEST_F(MeasurementPages, BaseCuvetteOfSamePathLengthKeepsThePathAndNotesItsPosition)
{
    // 10 mm in mm is what the method holds; the 10 mm cuvette in position 1
    // keeps the path, and the position is noted: the blank measured there is
    // stored for it.
    addMethod(checkedMethod("101", 1, 0, 0));
    const std::uint64_t job = listeningJob();
    BaseScreen* screen = pushScreen("101", job);
    MethodHelper::setCuvettePosUsedForBlankCheck(1);
    screen->setOpticalPath(1, false);
    EXPECT_TRUE(tookExactly(job, {8111}));
    screen->releaseMethodSession();
    const auto path = storedPath(*serviceProxy, "101");
    EXPECT_EQ(path.m_cuvettePosition, 1);
    EXPECT_EQ(path.m_currentPathLength.toString(), "10");
}

TEST_F(MeasurementPages, BaseFixedCuvetteIsCheckedAgainstItsHolder)
{
    // A 0.5 mm cuvette (11) sits in the holder of position 1.
    addMethod(checkedMethod("101", 1, 1, 11));
    const std::uint64_t job = listeningJob();
    BaseScreen* screen = pushScreen("101", job);
    screen->setOpticalPath(1, true);
    EXPECT_TRUE(tookExactly(job, {8126}));
    EXPECT_TRUE(noPopup());

    // A wrong cuvette during the run: told once, one popup however often.
    MethodHelper::setCuvettePosUsedForBlankCheck(1);
    screen->setOpticalPath(3, false);
    EXPECT_TRUE(tookExactly(job, {8126, 8112}));
    ASSERT_TRUE(
        popupSays(translator::UVTranslator::current().getPopupwrongcuvettesizecontentStr().arg("10.0 mm")));
    screen->setOpticalPath(2, false);
    EXPECT_TRUE(tookExactly(job, {8126, 8112, 8112}));
    screenshot("WrongCuvettePopup");
    // One answer leaves no second popup behind.
    rig->tap("okCancelButton1");
    EXPECT_TRUE(tookExactly(job, {8126, 8112, 8112, 8080}));
    EXPECT_TRUE(noPopup());
}

TEST_F(MeasurementPages, BaseCodedTestCuvetteErrorsUseTheirOwnMessage)
{
    addMethod(methodWith("501", "", 5, {codedTestStep("$pH", 123456, 77, "L1"), opticalPathStep(1, 2)}));
    const std::uint64_t job = listeningJob();
    BaseScreen* screen = pushScreen("501", job);
    screen->setOpticalPath(3, true);
    EXPECT_TRUE(tookExactly(job, {8125}));
    screen->setOpticalPath(3, false);
    EXPECT_TRUE(tookExactly(job, {8125, 8125}));
    EXPECT_TRUE(noPopup());
}

TEST_F(MeasurementPages, BaseHolderWithoutCuvetteDuringRunIsRefused)
{
    addMethod(checkedMethod("101", 1, 0, 0));
    const std::uint64_t job = listeningJob();
    BaseScreen* screen = pushScreen("101", job);
    MethodHelper::setCuvettePosUsedForBlankCheck(1);
    screen->setOpticalPath(0, false);
    EXPECT_TRUE(tookExactly(job, {8112}));
    ASSERT_TRUE(popupSays(translator::UVTranslator::current().getPopupInvalidholderposContentStr()));
    screen->setOpticalPath(5, false);
    EXPECT_TRUE(tookExactly(job, {8112, 8111}));
    EXPECT_TRUE(noPopup());
    EXPECT_FALSE(screen->cuvette_Pos().isEmpty());
}

TEST_F(MeasurementPages, BaseLidOpenedTwiceShowsOnePopup)
{
    addMethod(checkedMethod("101", 1, 0, 0));
    const std::uint64_t job = listeningJob();
    BaseScreen* screen = pushScreen("101", job);
    screen->setLidCloseStatus(false, false);
    ASSERT_TRUE(popupSays(translator::UVTranslator::current().getPopuplidisopencontentStr()));
    screen->setLidCloseStatus(false, false);
    testsupport::settle();
    screenshot("LidOpenPopup");
    // One answer leaves no second popup behind; cancelling stops the job.
    rig->tap("okCancelButton1");
    EXPECT_TRUE(tookExactly(job, {8080}));
    EXPECT_TRUE(noPopup());
    EXPECT_TRUE(screen->userStopped());
    EXPECT_FALSE(screen->lidPopupShown());

    // Closing the lid takes the popup down.
    screen->setLidCloseStatus(false, false);
    ASSERT_TRUE(popupSays(translator::UVTranslator::current().getPopuplidisopencontentStr()));
    screen->setLidCloseStatus(true, false);
    EXPECT_TRUE(noPopup());
    EXPECT_FALSE(screen->lidPopupShown());
    EXPECT_TRUE(tookExactly(job, {8080}));
}

TEST_F(MeasurementPages, BaseLidBeforeMeasurementDecidesThePrompt)
{
    auto blank = std::make_shared<method::MF_Blank>();
    blank->getRecord().m_remeasureBlank = false;
    addMethod(methodWith("101", "Nitrate", 1, {blank}));
    BaseScreen screen(navigator(), sessionOf("101"));
    // Prompt for blank as the settings have it (on by default).
    screen.setLidCloseStatus(true, true);
    EXPECT_EQ(screen.isShowPrompt(), screen.promptForBlank());
    EXPECT_TRUE(screen.isShowPromptStartButton());
    screen.setLidCloseStatus(false, true);
    EXPECT_TRUE(screen.isShowPrompt());
    EXPECT_FALSE(screen.isShowPromptStartButton());
    // During the run: closing the lid hides the prompt.
    screen.setLidCloseStatus(true, false);
    EXPECT_FALSE(screen.isShowPrompt());
    EXPECT_FALSE(screen.isShowPromptStartButton());
}

TEST_F(MeasurementPages, BaseStoredBlankValidity)
{
    const QDateTime now = QDateTime::currentDateTime();
    const auto text = [](const QDateTime& t) { return t.toString("yyyy-MM-dd hh:mm:ss").toStdString(); };
    struct Case
    {
        const char* what;
        int position;
        std::string content;
        std::string saved;
        std::string factor;
        bool valid;         // checkBlankVaild with factor "1,1,1,5460"
        bool validIgnoring; // getBlankByOpticalpath
    };
    const std::vector<Case> cases = {
        {"a minute old", 2, "546.0,0.1,3;", text(now.addSecs(-60)), "1,1,1,5460", true, true},
        {"7 days to the second", 2, "546.0,0.1,3;", text(now.addSecs(-604800 + 2)), "1,1,1,5460", true, true},
        {"7 days and a second", 2, "546.0,0.1,3;", text(now.addSecs(-604801 - 2)), "1,1,1,5460", false,
         false},
        {"other factors", 2, "546.0,0.1,3;", text(now.addSecs(-60)), "2,1,1,5460", false, true},
        {"no data", 2, "", text(now.addSecs(-60)), "1,1,1,5460", false, false},
        {"unreadable time", 2, "546.0,0.1,3;", "yesterday", "1,1,1,5460", false, false},
        {"0.1 mm reads holder 1", 9, "546.0,0.1,3;", text(now.addSecs(-60)), "1,1,1,5460", true, true},
        {"no cuvette", 0, "546.0,0.1,3;", text(now.addSecs(-60)), "1,1,1,5460", false, false},
    };
    for (const Case& c : cases) {
        auto blank = std::make_shared<method::MF_Blank>();
        MFBlankRecord& record = blank->getRecord();
        const int slot = c.position == 9 ? 1 : c.position == 0 ? 2 : c.position;
        (slot == 1 ? record.m_content_1 : record.m_content_2) = c.content;
        (slot == 1 ? record.m_savedTime_1 : record.m_savedTime_2) = c.saved;
        record.m_blankValidationVec = c.factor;
        record.m_remeasureBlank = false;
        method::MFStepHandle<method::MF_Blank> handle(blank);
        EXPECT_EQ(context::UVContextBase::checkBlankVaild(nullptr, handle, c.position, "1,1,1,5460"), c.valid)
            << c.what;
        EXPECT_EQ(handle.getCopy()->getRecord().m_remeasureBlank, !c.valid) << c.what;
        EXPECT_EQ(context::UVContextBase::getBlankByOpticalpath(nullptr, handle, c.position), c.validIgnoring)
            << c.what;
        // The method's own step is untouched until the caller applies.
        EXPECT_FALSE(blank->getRecord().m_remeasureBlank) << c.what;
    }
}

TEST_F(MeasurementPages, BaseChangedCuvetteRestartsTheBlankScreenBelow)
{
    addMethod(checkedMethod("101", 1, 0, 0));
    auto* blank =
        new BaseScreen(navigator(), sessionOf("101"), QStringLiteral("OnlinePerformanceBlankScreen.qml"));
    navigator()->pushContext(blank);
    BaseScreen* screen = pushScreen("101");
    std::vector<context::ContextBase*> topAtRestart;
    QObject::connect(screen, qOverload<bool>(&context::UVContextBase::restart), [&](bool cuvette) {
        EXPECT_TRUE(cuvette);
        topAtRestart.push_back(top());
    });
    screen->opticalPathChanged();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !topAtRestart.empty(); }));
    EXPECT_EQ(topAtRestart, std::vector<context::ContextBase*>{blank});
}

TEST_F(MeasurementPages, BaseChangedCuvetteOfCodedTestWaitsForItsJobToEnd)
{
    addMethod(methodWith("501", "", 5, {codedTestStep("$pH", 123456, 77, "L1"), opticalPathStep(1, 2)}));
    BaseScreen* below = pushScreen("501");
    BaseScreen* screen = pushScreen("501");
    setup::SystemInfo::instance()->m_jobState = 15;
    setup::ScreenSaver::instance()->m_jobRunning = true;
    QSignalSpy restart(screen, qOverload<bool>(&context::UVContextBase::restart));
    screen->opticalPathChanged();
    // Locked and waiting while the job still runs.
    EXPECT_TRUE(testsupport::waitUntil([] { return g_AllClicksDisabled == 1; }));
    QTest::qWait(700);
    EXPECT_EQ(restart.count(), 0);
    EXPECT_EQ(top(), screen);
    setup::ScreenSaver::instance()->m_jobRunning = false;
    EXPECT_TRUE(testsupport::waitUntil([&] { return restart.count() == 1; }));
    EXPECT_EQ(top(), below);
    EXPECT_EQ(g_AllClicksDisabled, 0);
    setup::SystemInfo::instance()->m_jobState = 0;
}

} // namespace
} // namespace measurementtest
