// The online blank screen over a stored method and a listening job: its
// wavelengths and blank values, the messages its prompt, back, stop and home
// send, the stored blank, the end of the analysis, and the reports of the
// blank adaptor made in a job's thread.

#include "measurement/blank_methods.h"

#include "context/measurement/BlankResultContext.h"
#include "context/measurement/ContextInterfaceMeasureBlank.h"
#include "context/measurement/ReceivingScreens.h"
#include "context/measurement/OnlineScreenBlankContext.h"
#include "context/measurement/PreparedContexts.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_Sample.h"
#include "methods/steps/MF_WavePath.h"
#include "methods/SavedBlanks.h"
#include "translator/UVTranslator.h"

#include <QPointer>
#include <QSignalSpy>

#include <algorithm>
#include <thread>

namespace measurementtest {
namespace {

using context::OnlineScreenBlankContext;
using namespace blanktest;

MFBlankRecord storedBlank(resource::component::ResourceServiceProxy& service, const std::string& id)
{
    resource::MethodReadSession read(id);
    service.requestSession(read);
    MFBlankRecord record;
    std::shared_ptr<method::MFNode> step;
    if (read.isActive() && MethodHelper::findMFByType(read.getMethod(), method::MF_Blank::kTypeId, step) >= 0)
        record = std::static_pointer_cast<method::MF_Blank>(step)->getRecord();
    service.releaseSession(read);
    return record;
}

TEST_F(MeasurementPages, BlankOnlineShowsTheWavelengthsOfTheMethod)
{
    addMethod(blankMethod("101", 1, false, 1));
    addMethod(blankMethod("102", 1, true, 1));
    {
        OnlineScreenBlankContext screen(navigator(), sessionOf("101"));
        screen.init_WaveLength_Value({5460});
        EXPECT_EQ(screen.waveLengthSlots(), 2);
        EXPECT_TRUE(screen.isSingleMeasurementVisible());
        EXPECT_EQ(screen.lamdaWavelengthValue(), "*840.0");
        EXPECT_EQ(screen.waveLength1Value(), "546.0");
        EXPECT_EQ(screen.lamda_Blank_Value(), "*---");
        EXPECT_FALSE(screen.isLamdaVisible());
        // The λ row is left out of the list without background correction.
        ASSERT_EQ(screen.getListModel()->rows().size(), 1u);
        EXPECT_EQ(screen.getListModel()->rows()[0], model::TextRow({"546.0", "---"}));
    }
    OnlineScreenBlankContext screen(navigator(), sessionOf("102"));
    QSignalSpy lamda(&screen, &OnlineScreenBlankContext::lamdaWavelengthValueChanged);
    QSignalSpy first(&screen, &OnlineScreenBlankContext::waveLength1ValueChanged);
    screen.init_WaveLength_Value({8400, 4000, 5000, 6000});
    EXPECT_EQ(screen.waveLengthSlots(), 4);
    EXPECT_FALSE(screen.isSingleMeasurementVisible());
    EXPECT_EQ(screen.waveLength3Value(), "600.0");
    EXPECT_EQ(lamda.count(), 1);
    EXPECT_EQ(first.count(), 0);
    model::NormalListModel* list = screen.getListModel();
    ASSERT_EQ(list->rows().size(), 4u);
    EXPECT_EQ(list->rows()[0], model::TextRow({"*840.0", "*---"}));

    // Values arrive: the status turns to Done; the last one disables stop.
    screen.setlamda_Blank_Value("0.5", "3");
    screen.setWaveLength1_Blank_Value("0.4", "3");
    screen.setWaveLength2_Blank_Value("0.3", "3");
    EXPECT_TRUE(screen.stopButtonEnable());
    screen.setWaveLength3_Blank_Value("0.2", "3");
    EXPECT_FALSE(screen.stopButtonEnable());
    EXPECT_EQ(list->rows()[0][1], "*" + doneText());
    EXPECT_EQ(list->rows()[3][1], doneText());
    auto* properties = list->data(list->index(0, 0), model::ListModel::RowStateRole).value<model::RowPropertiesModel*>();
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(properties->style(), model::RowPropertiesModel::Highlighted1);
    // A value equal to the status shown changes nothing but is kept.
    screen.setWaveLength1_Blank_Value(doneText(), "3");
    EXPECT_EQ(screen.blankData().size(), 5u);
    EXPECT_EQ(screen.blankData()[0], model::TextRow({"840.0", "0.5", "3"}));
}

TEST_F(MeasurementPages, BlankOnlinePromptsDriveTheJob)
{
    addMethod(blankMethod("101", 1, true, 1));
    const std::uint64_t job = listeningJob();
    auto* screen = new OnlineScreenBlankContext(navigator(), sessionOf("101"));
    screen->setJobId(job);
    navigator()->pushContext(screen);
    screen->setIsShowPrompt(true);

    // First start measures the blank; once done the sample prompt asks for
    // the sample, back returns to the blank prompt, whose start goes back to
    // the blank.
    screen->promptStartButtonEvent();
    screen->init_WaveLength_Value({8400, 5460});
    screen->setlamda_Blank_Value("0.5", "3");
    screen->setWaveLength1_Blank_Value("0.4", "3");
    screen->blank_analysis_done(false, true);
    EXPECT_TRUE(screen->isShowSamplePrompt());
    EXPECT_TRUE(screen->property("isBackBtnVisible").toBool());
    screen->blankBackButtonEvent();
    EXPECT_FALSE(screen->blankAnalysisDone());
    screen->promptStartButtonEvent();
    screen->blank_analysis_done(false, true);
    EXPECT_TRUE(screen->isShowSamplePrompt());
    // The sample prompt's start sends the job on and shows the sample's
    // screen at once, over the blank result; its start continues the method.
    screen->promptStartButtonEvent();
    context::BlankResultContext* result = screen->blankResultContext();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(top(), result->sampleScreen());
    EXPECT_EQ(navigator()->getContextStack().end()[-2], result);
    EXPECT_TRUE(tookExactly(job, {8113, 8119, 8118, 8117, 8119, 8116, 8113}));
    // The blank step's end, once handled, changes nothing more.
    QSignalSpy ended(screen, &context::UVContextBase::isWaittingShowChanged);
    screen->analysis_done(false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return ended.count() > 0; }));
    EXPECT_EQ(top(), result->sampleScreen());
    EXPECT_EQ(navigator()->getContextStack().size(), 3u);
    endJob(job);
}

TEST_F(MeasurementPages, BlankOnlineStoresACompleteBlankForItsPosition)
{
    struct Case
    {
        int position;
        bool remeasured;
        int slot;
    };
    int n = 0;
    for (const Case& c : std::vector<Case>{{11, true, 1}, {11, false, 1}, {3, true, 3}, {15, true, 0}}) {
        const std::string id = std::to_string(110 + n++);
        method::Method m = blankMethod(id, 1, true, c.position);
        // Blanks of other positions that a new blank replaces.
        std::shared_ptr<method::MFNode> node;
        MethodHelper::findMFByType(m, method::MF_Blank::kTypeId, node);
        MFBlankRecord& old = std::static_pointer_cast<method::MF_Blank>(node)->getRecord();
        for (int slot = 0; slot <= 8; ++slot) {
            method::savedblanks::content(old, slot) = "400.0,0.1,1;";
            method::savedblanks::savedTime(old, slot) = "2026-01-01 10:00:00";
        }
        addMethod(m);
        {
            OnlineScreenBlankContext screen(navigator(), sessionOf(id));
            screen.init_WaveLength_Value({8400, 5460});
            screen.setlamda_Blank_Value("*0.5", "3");
            screen.setWaveLength1_Blank_Value("0.4", "2");
            screen.blank_analysis_done(false, c.remeasured);
        }
        const MFBlankRecord record = storedBlank(*serviceProxy, id);
        EXPECT_FALSE(record.m_remeasureBlank) << c.position;
        for (int slot = 0; slot <= 8; ++slot) {
            const bool written = slot == 0 || slot == c.slot;
            EXPECT_EQ(method::savedblanks::content(record, slot), written ? "840.0,0.5,3;546.0,0.4,2;" : "")
                << c.position << " slot " << slot;
            const std::string& time = method::savedblanks::savedTime(record, slot);
            if (!c.remeasured)
                EXPECT_EQ(time, "2026-01-01 10:00:00") << c.position << " slot " << slot;
            else if (written)
                EXPECT_EQ(time.size(), 19u) << time;
            else
                EXPECT_EQ(time, "") << c.position << " slot " << slot;
        }
    }
}

TEST_F(MeasurementPages, BlankOnlineStoresNoIncompleteOrStoppedBlank)
{
    addMethod(blankMethod("101", 1, true, 1));
    {
        OnlineScreenBlankContext screen(navigator(), sessionOf("101"));
        screen.init_WaveLength_Value({8400, 4000, 5000});
        screen.setlamda_Blank_Value("0.5", "3");
        screen.setWaveLength1_Blank_Value("0.4", "3");
        // The last wavelength is missing.
        screen.blank_analysis_done(false, true);
    }
    {
        OnlineScreenBlankContext screen(navigator(), sessionOf("101"));
        screen.init_WaveLength_Value({8400, 4000});
        screen.setlamda_Blank_Value("0.5", "3");
        screen.setWaveLength1_Blank_Value("0.4", "3");
        screen.blank_analysis_done(true, true);
    }
    const MFBlankRecord record = storedBlank(*serviceProxy, "101");
    EXPECT_TRUE(record.m_remeasureBlank);
    EXPECT_EQ(record.m_content, "");
    EXPECT_EQ(record.m_content_1, "");
}

TEST_F(MeasurementPages, BlankOnlineDoneGoesOnToTheSampleScreen)
{
    addMethod(blankMethod("101", 1, true, 1));
    const std::uint64_t job = listeningJob();
    auto* screen = new OnlineScreenBlankContext(navigator(), sessionOf("101"));
    screen->setJobId(job);
    screen->setCuvettePos("10.0 mm");
    navigator()->pushContext(screen);
    context::BlankResultContext* result = screen->blankResultContext();
    ASSERT_NE(result, nullptr);
    ASSERT_NE(result->sampleScreen(), nullptr);
    EXPECT_EQ(screen->followUpScreen(), result->sampleScreen());

    screen->init_WaveLength_Value({8400, 5460});
    screen->setlamda_Blank_Value("0.5", "3");
    screen->setWaveLength1_Blank_Value("0.4", "3");
    screen->analysis_done(false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return top() == result->sampleScreen(); }));
    EXPECT_EQ(result->jobId(), job);
    EXPECT_EQ(result->cuvette_Pos(), "10.0 mm");
    EXPECT_FALSE(result->userStop());
    EXPECT_EQ(result->blankRows(), model::TextRows({{"*840.0", "*" + doneText()}, {"546.0", doneText()}}));
    EXPECT_TRUE(tookExactly(job, {8113}));

    // The result screen's restart comes down through the blank screen.
    QSignalSpy restarts(screen, qOverload<bool>(&context::UVContextBase::restart));
    result->sampleScreen()->restartButtonEvent(false);
    EXPECT_EQ(restarts.count(), 1);
    EXPECT_EQ(top(), nullptr);
    endJob(job);
}

TEST_F(MeasurementPages, BlankOnlineStoppedBlankShowsTheStopOnItsResult)
{
    addMethod(blankMethod("101", 1, true, 1));
    const std::uint64_t job = listeningJob();
    auto* screen = new OnlineScreenBlankContext(navigator(), sessionOf("101"));
    screen->setJobId(job);
    navigator()->pushContext(screen);
    screen->init_WaveLength_Value({8400, 4000, 5000, 6000});
    screen->setlamda_Blank_Value("0.5", "3");
    screen->setWaveLength1_Blank_Value("0.4", "3");
    // Stop counts once.
    screen->stopButtonEvent();
    screen->stopButtonEvent();
    screen->analysis_done(false);
    context::BlankResultContext* result = screen->blankResultContext();
    ASSERT_TRUE(testsupport::waitUntil([&] { return top() == result; }));
    EXPECT_TRUE(setup::SystemInfo::instance()->m_isLastAnalysisUserStopped);
    setup::SystemInfo::instance()->m_isLastAnalysisUserStopped = false;
    EXPECT_TRUE(result->userStop());
    EXPECT_EQ(screen->jobId(), 0u);
    const model::TextRows rows = result->blankRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0][1], "*" + doneText());
    EXPECT_EQ(rows[1][1], doneText());
    EXPECT_EQ(rows[2][1], stopText());
    EXPECT_EQ(rows[3][1], "---");
    EXPECT_TRUE(tookExactly(job, {8080}));

    // Blank restart and close come down through the blank screen.
    QSignalSpy restarts(screen, &context::UVContextBase::restartBlank);
    result->restartBlankButtonEvent();
    EXPECT_EQ(restarts.count(), 1);
    EXPECT_EQ(top(), nullptr);
    endJob(job);
}

TEST_F(MeasurementPages, BlankOnlineGoesHomeWhenTheAnalysisEnds)
{
    addMethod(blankMethod("101", 1, true, 1));
    const std::uint64_t job = listeningJob();
    auto* screen = new OnlineScreenBlankContext(navigator(), sessionOf("101"));
    screen->setJobId(job);
    navigator()->pushContext(screen);
    QSignalSpy homes(screen, &context::UVContextBase::goHome);
    screen->goHomeButtonEvent();
    screen->goHomeButtonEvent();
    EXPECT_TRUE(tookExactly(job, {8124, 8124}));
    EXPECT_EQ(homes.count(), 0);
    screen->analysis_done(false);
    EXPECT_TRUE(testsupport::waitUntil([&] { return homes.count() == 1; }));
    endJob(job);

    // Without a job nothing would end the wait: home at once.
    auto* idle = new OnlineScreenBlankContext(navigator(), sessionOf("101"));
    QSignalSpy idleHomes(idle, &context::UVContextBase::goHome);
    idle->goHomeButtonEvent();
    EXPECT_EQ(idleHomes.count(), 1);
    delete idle;
}

// In the tutorial the blank result's forward step takes the blank screen off
// the stack before the step goes on; a screen pushed over the blank screen
// meanwhile stays.
TEST_F(MeasurementPages, BlankOnlineTutorialForwardPopsOnlyItsOwnScreen)
{
    addMethod(blankMethod("101", 1, true, 1));
    addMethod(blankMethod("102", 1, true, 1));
    setup::SystemInfo::instance()->m_isTutorialActive = true;
    const std::uint64_t job = listeningJob();
    auto* screen = new OnlineScreenBlankContext(navigator(), sessionOf("101"));
    screen->setJobId(job);
    navigator()->pushContext(screen);
    screen->init_WaveLength_Value({8400, 5460});
    screen->stopButtonEvent();
    screen->analysis_done(false);
    QPointer<context::BlankResultContext> result = screen->blankResultContext();
    ASSERT_TRUE(testsupport::waitUntil([&] { return top() == result; }));
    setup::SystemInfo::instance()->m_isTutorialActive = false;
    setup::SystemInfo::instance()->m_isLastAnalysisUserStopped = false;

    const auto onStack = [&](context::ContextBase* which) {
        const auto stack = navigator()->getContextStack();
        return std::find(stack.begin(), stack.end(), which) != stack.end();
    };
    std::vector<bool> stackedWhenForwarded;
    QObject::connect(screen, &context::UVContextBase::forwordStep, screen,
                     [&] { stackedWhenForwarded.push_back(onStack(screen)); });
    // The result screen has left, as its forward button does; another
    // screen came over the blank screen.
    navigator()->popContext(result);
    auto* over = new BaseScreen(navigator(), sessionOf("102"));
    navigator()->pushContext(over);
    Q_EMIT result->forwordStep();
    EXPECT_EQ(top(), over);
    EXPECT_TRUE(onStack(screen));

    navigator()->popContext(over);
    ASSERT_EQ(top(), screen);
    ASSERT_FALSE(result.isNull());
    Q_EMIT result->forwordStep();
    EXPECT_FALSE(onStack(screen));
    EXPECT_EQ(stackedWhenForwarded, std::vector<bool>({true, false}));
    endJob(job);
}

TEST_F(MeasurementPages, BlankOnlineTakesTheAdaptorsReportsFromTheJobThread)
{
    addMethod(blankMethod("101", 1, true, 1));
    auto* screen = new OnlineScreenBlankContext(navigator(), sessionOf("101"));
    navigator()->pushContext(screen);
    screen->init_WaveLength_Value({8400, 4000, 5000, 6000});
    std::thread step([screen] {
        auto adaptor = std::make_shared<context::ContextInterfaceMeasureBlank>(nullptr, screen);
        screen->adaptorCreated(*adaptor, 7);
        adaptor->notifyValue(1, 3, 6000, "0.123", "2");
        adaptor->notifyValue(1, 0, 8400, "0.5", "2");
    });
    step.join();
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->blankData().size() == 2; }));
    EXPECT_EQ(screen->blankData()[0], model::TextRow({"600.0", "0.123", "2"}));
    EXPECT_EQ(screen->waveLength3_Blank_Value(), doneText());
    EXPECT_EQ(screen->jobId(), 7u);
}

} // namespace
} // namespace measurementtest
