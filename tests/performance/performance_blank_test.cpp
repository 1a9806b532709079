// The performance-test blank screen over the stored performance tests: its
// wavelengths, blank values, list and chart, the messages its prompt, back,
// stop and home buttons send to a listening job, the stored blank, the end
// of the blank, and a real blank on the simulated measuring cell. What
// follows the blank (its result screen) is tested with the result side.

#include "performance/performance_job_rig.h"

#include "context/home/HomeContext.h"
#include "context/measurement/ReceivingScreens.h"
#include "context/performanceresults/BlankPerformanceTestResultContext.h"
#include "context/performanceresults/OnlineScreenPerformanceTestBlankContext.h"
#include "context/performanceresults/PerformanceTestOnlineResultContext.h"
#include "hmi/hmi_rig.h"
#include "methods/SavedBlanks.h"
#include "methods/step_play.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_Calculation.h"
#include "methods/steps/MF_EndOfMethod.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/steps/MF_PerformanceTest.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_Report.h"
#include "methods/steps/MF_WavePath.h"
#include "support/job_rig.h"
#include "support/languages.h"
#include "support/online_run_rig.h"
#include "support/qtmessages.h"
#include "support/short_forms.h"
#include "translator/TranslatorManager.h"
#include "translator/UVTranslator.h"

#include <QPointer>
#include <QSignalSpy>

#include <array>

namespace perfblank {

using context::OnlineScreenPerformanceTestBlankContext;
using Screen = OnlineScreenPerformanceTestBlankContext;

QString done()
{
    return translator::UVTranslator::current().getEMeasurementStatus_DoneStr();
}

using PerformanceBlankPages = performancetest::PerformanceJobRig;

// Wavelength texts by test, the single view or the list, the correction row.
TEST_F(PerformanceBlankPages, WavelengthsShowByTest)
{
    struct Case
    {
        const char* id;
        bool correction;
        QVector<int> wavelengths;
        int rows;
        bool single;
        const char* first;
        std::size_t listed;
    };
    const Case cases[] = {
        {"801", true, {8400, 5460}, 2, true, "546", 2},
        {"801", false, {5460}, 2, true, "546", 1},
        {"C01", false, {3404}, 2, true, "340", 1},
        {"A01", true, {8400, 5465}, 2, true, "547", 2},
        {"701", true, {8400, 4400, 5460, 6350}, 4, false, "440.0", 4},
    };
    for (const Case& c : cases) {
        edit(c.id, [&](method::Method& m) {
            recordOf<method::MF_WavePath>(m).m_backgroundCorrect = c.correction;
            MFPerformanceTestRecord& test = recordOf<method::MF_PerformanceTest>(m);
            test.m_wavelength1 = decfloat("440.04");
            test.m_wavelength2 = decfloat("546");
        });
        std::unique_ptr<Screen> screen(blankScreen(c.id));
        QSignalSpy single(screen.get(), &Screen::isSingleMeasurementVisibleChanged);
        screen->init_WaveLength_Value(c.wavelengths);
        EXPECT_EQ(screen->rowCount(), c.rows) << c.id;
        EXPECT_EQ(screen->isSingleMeasurementVisible(), c.single) << c.id;
        EXPECT_EQ(screen->lamdaWavelengthValue(), "*840.0") << c.id;
        EXPECT_EQ(screen->waveLength1Value(), c.first) << c.id;
        EXPECT_EQ(single.count(), 1) << c.id;
        ASSERT_NE(screen->getListModel(), nullptr) << c.id;
        EXPECT_EQ(screen->getListModel()->rows().size(), c.listed) << c.id;
    }
}

// Values arrive per wavelength: Done in the list, the last one ends the stop
// button; a value equal to the status shown changes nothing but is kept.
TEST_F(PerformanceBlankPages, BlankValuesFillTheList)
{
    accuracyWithCorrection({"440.00", "546.05", "635.00"});
    auto* screen = blankScreen("701");
    navigator()->pushContext(screen);
    page = rig->waitFor("onlinePerformanceBlankScreen");
    screen->init_WaveLength_Value({8400, 4400, 5460, 6350});
    model::NormalListModel* list = screen->getListModel();
    EXPECT_EQ(list->rows()[0], model::TextRow({"*840.0", "*---"}));
    EXPECT_EQ(screen->waveLength2Value(), "546.0") << "photometric accuracy takes the test's wavelengths";
    auto* properties =
        list->data(list->index(0, 0), model::ListModel::RowStateRole).value<model::RowPropertiesModel*>();
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(properties->style(), model::RowPropertiesModel::Highlighted1);

    screen->setlamda_Blank_Value("0.5", "3");
    screen->setWaveLength1_Blank_Value("0.4", "3");
    screen->setWaveLength2_Blank_Value("---", "3");
    EXPECT_EQ(list->rows()[2][1], "---");
    screen->setWaveLength2_Blank_Value("0.3", "3");
    EXPECT_TRUE(screen->stopButtonEnable());
    testsupport::settle();
    QObject* content = rig->find("blankContent");
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->property("source").toString().endsWith("MulityBlank.qml"))
        << content->property("source").toString().toStdString();
    screenshot("OnlinePerformanceBlankScreen-list");
    screen->setWaveLength3_Blank_Value("0.2", "3");
    EXPECT_FALSE(screen->stopButtonEnable());
    EXPECT_EQ(list->rows()[0][1], "*" + done());
    EXPECT_EQ(list->rows()[3][1], done());
    ASSERT_EQ(screen->measuredRows().size(), 5u);
    EXPECT_EQ(screen->measuredRows()[2], model::TextRow({"546.0", "---", "3"}));
}

// A scan blank moves its cursor over the chart, one row per point.
TEST_F(PerformanceBlankPages, ScanPointsFillTheChart)
{
    auto* screen = blankScreen("B01");
    ASSERT_NE(screen->getChartModel(), nullptr);
    EXPECT_EQ(screen->getListModel(), nullptr);
    navigator()->pushContext(screen);
    page = rig->waitFor("onlinePerformanceBlankScreen");
    screen->init_WaveLength_Value({});
    for (int nm = 400; nm <= 500; nm += 10)
        screen->updateBlankValueOnGraph(QString::number(nm) + ".0", "0.001", "2");
    EXPECT_EQ(screen->listRows().size(), 11u);
    EXPECT_TRUE(screen->updateApplicationChart());
    testsupport::settle();
    screenshot("OnlinePerformanceBlankScreen-scan");
}

// The prompt's start, the back buttons and stop, as the job takes them.
TEST_F(PerformanceBlankPages, ButtonsDriveTheJob)
{
    edit("801", [](method::Method& m) { recordOf<method::MF_Blank>(m).m_remeasureBlank = true; });
    const std::uint64_t job = listeningJob();
    auto* screen = blankScreen("801");
    screen->setJobId(job);
    navigator()->pushContext(screen);
    screen->setIsShowPrompt(true);
    screen->promptStartButtonEvent(); // 8113: measure the blank
    screen->init_WaveLength_Value({5460});
    screen->setlamda_Blank_Value("0.5", "3");
    screen->setWaveLength1_Blank_Value("0.4", "3");
    screen->blank_analysis_done(false, true); // 8119: the sample prompt
    EXPECT_TRUE(screen->isShowSamplePrompt());
    EXPECT_TRUE(screen->property("isBackBtnVisible").toBool());
    screen->promptStartButtonEvent(); // 8116
    screen->blankBackButtonEvent();   // 8118
    EXPECT_FALSE(screen->blankAnalysisDone());
    screen->blankBackButtonEvent(); // 8119
    EXPECT_TRUE(screen->blankAnalysisDone());
    screen->blankBackButtonEvent();   // 8118
    screen->promptStartButtonEvent(); // 8117: back to the blank
    screen->stopButtonEvent();        // 8080
    screen->stopButtonEvent();
    EXPECT_TRUE(tookExactly({8113, 8119, 8116, 8118, 8119, 8118, 8117, 8080}));
    EXPECT_TRUE(screen->getIsBlankMeasurementStopped());
}

// Drift and baseline flatness measure the sample in the same run.
TEST_F(PerformanceBlankPages, DriftAndFlatnessGoOnWithoutASamplePrompt)
{
    for (const char* id : {"A01", "B01"}) {
        const std::uint64_t job = listeningJob();
        auto* screen = blankScreen(id);
        screen->setJobId(job);
        navigator()->pushContext(screen);
        screen->blank_analysis_done(false, true);
        EXPECT_FALSE(screen->isShowSamplePrompt()) << id;
        EXPECT_FALSE(screen->isShowPrompt()) << id;
        screen->blank_analysis_done(true, true);
        EXPECT_TRUE(tookExactly({8116})) << id << " a stopped blank sends nothing";
        endJob(job);
        navigator()->popContext(nullptr);
        testsupport::settle();
    }
}

// The drift test's blank screen in every other language, under
// screenshots/lang/<code>/: its title's terms whole where it holds them.
class PerformanceBlankLanguages : public testsupport::InOtherLanguages<PerformanceBlankPages>
{
};

TEST_P(PerformanceBlankLanguages, TheTitleShowsWholeTerms)
{
    ASSERT_TRUE(translator::TranslatorManager::instance()->loadLanguage(GetParam().language, false));
    navigator()->pushContext(blankScreen("A01"));
    page = rig->waitFor("onlinePerformanceBlankScreen");
    ASSERT_NE(page, nullptr);
    testsupport::settle();
    EXPECT_EQ(testsupport::shortFormsShown(qobject_cast<QQuickItem*>(page), GetParam().code).join(" | ").toStdString(),
              "");
    rig->screenshot("OnlinePerformanceBlankScreen-drift", std::string("lang/") + GetParam().code);
    navigator()->popContext(nullptr);
    testsupport::settle();
}

INSTANTIATE_TEST_SUITE_P(Languages, PerformanceBlankLanguages, ::testing::ValuesIn(testsupport::kOtherLanguages),
                         testsupport::languageCaseName);

// A new blank is stored for its holder position and the fixed-path pair;
// every other position's blank goes. Position 0 or a run for the remote
// service stores nothing.
TEST_F(PerformanceBlankPages, BlankIsStoredForItsPosition)
{
    struct Case
    {
        int position;
        bool service;
        int slot; // -1: nothing stored
    };
    const Case cases[] = {{3, false, 3}, {11, false, 0}, {0, false, -1}, {3, true, -1}};
    for (const Case& c : cases) {
        edit("801", [&](method::Method& m) {
            recordOf<method::MF_OpticalPath>(m).m_cuvettePosition = static_cast<ECuvettePosition>(c.position);
            // A blank with its background correction at 840 nm.
            recordOf<method::MF_WavePath>(m).m_backgroundCorrect = true;
            MFBlankRecord& blank = recordOf<method::MF_Blank>(m);
            blank.m_remeasureBlank = true;
            for (int slot = 0; slot <= 8; ++slot) {
                method::savedblanks::content(blank, slot) = "400.0,0.1,1;";
                method::savedblanks::savedTime(blank, slot) = "2026-01-01 10:00:00";
            }
        });
        {
            std::unique_ptr<Screen> screen(blankScreen("801"));
            screen->setIsServiceMode(c.service);
            screen->init_WaveLength_Value({8400, 5460});
            screen->setlamda_Blank_Value("0.5", "3");
            screen->setWaveLength1_Blank_Value("0.4", "2");
            screen->blank_analysis_done(false, true);
        }
        const MFBlankRecord record = stored<method::MF_Blank>("801");
        EXPECT_EQ(record.m_remeasureBlank, c.slot < 0) << c.position;
        for (int slot = 0; slot <= 8; ++slot) {
            const std::string& content = method::savedblanks::content(record, slot);
            const std::string& time = method::savedblanks::savedTime(record, slot);
            if (c.slot < 0) {
                EXPECT_EQ(content, "400.0,0.1,1;") << c.position << " slot " << slot;
            } else if (slot == 0 || slot == c.slot) {
                EXPECT_EQ(content, "840.0,0.5,3;546,0.4,2;") << c.position << " slot " << slot;
                EXPECT_EQ(time.size(), 19u) << time;
            } else {
                EXPECT_EQ(content, "") << c.position << " slot " << slot;
                EXPECT_EQ(time, "") << c.position << " slot " << slot;
            }
        }
    }
}

// A stored blank was used: the screen, left off the stack by its creator,
// shows itself at the first end of the blank only.
TEST_F(PerformanceBlankPages, AStoredBlankShowsTheScreenOnce)
{
    edit("801", [](method::Method& m) { recordOf<method::MF_Blank>(m).m_remeasureBlank = false; });
    const std::uint64_t job = listeningJob();
    auto* screen = blankScreen("801");
    screen->setJobId(job);
    QSignalSpy waiting(screen, &Screen::signal_closeMeasureWaiting);
    screen->blank_analysis_done(false, false);
    EXPECT_EQ(top(), screen);
    EXPECT_TRUE(screen->isShowSamplePrompt());
    screen->blank_analysis_done(false, false);
    EXPECT_EQ(waiting.count(), 2);
    EXPECT_EQ(screen->blankDoneCount(), 2);
    const auto stack = navigator()->getContextStack();
    EXPECT_EQ(std::count(stack.begin(), stack.end(), screen), 1);
    EXPECT_TRUE(tookExactly({8119, 8119}));
}

// Without the test's steps: no list, no chart, nothing after the blank, and
// the end goes home. A screen made for after the blank goes with a blank
// screen that never showed it.
TEST_F(PerformanceBlankPages, WithoutTheTestsStepsTheEndGoesHome)
{
    addMethod(testsupport::makeMethod("E01", "Noise", 8));
    auto* bare = blankScreen("E01");
    EXPECT_EQ(bare->getListModel(), nullptr);
    EXPECT_EQ(bare->getChartModel(), nullptr);
    EXPECT_EQ(bare->afterBlankScreen(), nullptr);
    navigator()->pushContext(bare);
    bare->init_WaveLength_Value({5460});
    bare->setWaveLength1_Blank_Value("0.4", "3");
    EXPECT_EQ(bare->waveLength1_Blank_Value(), done());
    QSignalSpy home(bare, &Screen::goHome);
    bare->analysis_done(false);
    EXPECT_TRUE(testsupport::waitUntil([&] { return home.count() == 1; }));

    std::unique_ptr<Screen> screen(blankScreen("801"));
    QPointer<context::UVContextBase> after(screen->afterBlankScreen());
    ASSERT_FALSE(after.isNull());
    screen.reset();
    EXPECT_TRUE(after.isNull());
}

// Home during the blank asks the job to end and goes home at its end; in
// service mode the end of a stopped run goes back to the service screens.
TEST_F(PerformanceBlankPages, HomeAndServiceEnds)
{
    {
        const std::uint64_t job = listeningJob();
        auto* screen = blankScreen("801");
        screen->setJobId(job);
        navigator()->pushContext(screen);
        QSignalSpy home(screen, &Screen::goHome);
        screen->goHomeButtonEvent();
        EXPECT_TRUE(tookExactly({8124}));
        screen->analysis_done(true);
        ASSERT_TRUE(testsupport::waitUntil([&] { return home.count() == 1; }));
        EXPECT_EQ(top(), screen) << "nothing shown after the blank";
        endJob(job);
        navigator()->popContext(nullptr);
        testsupport::settle();
    }
    const std::uint64_t job = listeningJob();
    auto* screen = blankScreen("801");
    screen->setIsServiceMode(true);
    screen->setJobId(job);
    navigator()->pushContext(screen);
    int serviceHomes = 0;
    std::uint64_t jobAtEnd = job;
    QObject::connect(screen, &Screen::goServiceHome, [&] {
        ++serviceHomes;
        jobAtEnd = screen->jobId();
    });
    screen->stopButtonEvent();
    screen->analysis_done(false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return serviceHomes == 1; }));
    EXPECT_EQ(jobAtEnd, 0u);
    EXPECT_NE(top(), screen) << "popped";
}

// A noise test's blank on the simulated measuring cell, run as a job with
// the screen in its user context.
class PerformanceBlankRun : public testsupport::OnlineRunRig
{
protected:
    // Noise at 546 nm in the 10 mm holder (position 1), no correction.
    static method::Method noiseTest()
    {
        method::Method m =
            steptest::photometricMethod("801", eAnalysisTypeid_AnalysisType_PhotometricNoise, {"546.0"});
        steptest::stepOf<method::MF_Blank>(m)->getRecord().m_remeasureBlank = true;
        MFPerformanceTestRecord& test = steptest::add<method::MF_PerformanceTest>(m)->getRecord();
        test.m_wavelength1 = decfloat("546.0");
        test.m_wavelengthNum = 1;
        steptest::add<method::MF_Photometric>(m);
        steptest::add<method::MF_Calculation>(m);
        steptest::add<method::MF_Report>(m);
        steptest::add<method::MF_EndOfMethod>(m);
        return m;
    }
    MFBlankRecord storedBlank()
    {
        resource::MethodReadSession read("801");
        steps->run.resources->requestSession(read);
        MFBlankRecord record;
        std::shared_ptr<method::MFNode> step;
        if (read.isActive() &&
            MethodHelper::findMFByType(read.getMethod(), method::MF_Blank::kTypeId, step) >= 0)
            record = std::static_pointer_cast<method::MF_Blank>(step)->getRecord();
        steps->run.resources->releaseSession(read);
        return record;
    }
};

// The blank values arrive per wavelength, the blank is stored for the
// holder, the sample prompt follows; its start brings the next screen on.
TEST_F(PerformanceBlankRun, BlankValuesArriveAndTheBlankIsStored)
{
    const method::Method m = noiseTest();
    ASSERT_TRUE(steps->storeMethod(m));
    MethodHelper::setCuvettePosUsedForBlankCheck(eCuvettePosition_10mm);
    auto* screen = new Screen(navigator(), resource::MethodEditSession("801"));
    context::UVContextBase* after = screen->afterBlankScreen();
    ASSERT_NE(after, nullptr);
    const std::uint64_t job = steps->run.start(m, job::JobUserContext::kRackModeSaved, screen);
    ASSERT_NE(job, 0u);
    screen->setJobId(job);
    navigator()->pushContext(screen);

    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return screen->isShowPrompt() && screen->isShowPromptStartButton(); }, 60000));
    screen->promptStartButtonEvent();
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->isShowSamplePrompt(); }, 60000));
    EXPECT_EQ(screen->waveLength1Value(), "546");
    EXPECT_EQ(screen->waveLength1_Blank_Value(), done());
    EXPECT_FALSE(screen->stopButtonEnable()) << "the last wavelength's value ended the stop";
    const model::TextRows values = screen->measuredRows();
    ASSERT_EQ(values.size(), 1u) << "no correction wavelength is measured";
    EXPECT_EQ(values[0][0], "546");
    bool number = false;
    values[0][1].toDouble(&number);
    EXPECT_TRUE(number) << values[0][1].toStdString();

    // The screen stores the blank as it ends; the prompt may come first.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !storedBlank().m_content_1.empty(); }, 30000));
    const MFBlankRecord record = storedBlank();
    EXPECT_FALSE(record.m_remeasureBlank);
    EXPECT_FALSE(record.m_content_1.empty());
    EXPECT_EQ(record.m_content_1, record.m_content);
    EXPECT_EQ(record.m_savedTime_1.size(), 19u);
    EXPECT_EQ(record.m_savedTime, record.m_savedTime_1);
    EXPECT_TRUE(record.m_content_2.empty() && record.m_content_8.empty());

    // The blank result screen and the test's online screen come on; a short
    // test may already have put its result screen on top of them.
    context::UVContextBase* online = screen->afterBlankScreen()->followUp();
    screen->promptStartButtonEvent();
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            return top() == online ||
                   qobject_cast<context::PerformanceTestOnlineResultContext*>(top()) != nullptr;
        },
        60000));
    const auto stack = navigator()->getContextStack();
    EXPECT_EQ(std::count(stack.begin(), stack.end(), after), 1);
    if (top() == online) {
        EXPECT_EQ(online->jobId(), job) << "the online screen follows the blank's job";
    }
}

} // namespace perfblank
