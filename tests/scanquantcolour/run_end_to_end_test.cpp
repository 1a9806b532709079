// Scan, quantification and colour runs as a user starts them: on the method's
// parameter screen, through the start road, the blank and sample prompts,
// the online screen and its result screen, with the real job service and
// tools/measurecell-sim. What the steps report reaches the chart, the tables
// and the result texts; a stop or home during the run; a start refused.

#include "brelantismodel/VuvizChartModel.h"
#include "context/photometric/PhotometricParametersContext.h"
#include "context/scanquantcolour/ColorParametersContext.h"
#include "context/scanquantcolour/ColorResultContext.h"
#include "context/scanquantcolour/OnlineScreenColorContext.h"
#include "context/scanquantcolour/OnlineScreenQuantificationContext.h"
#include "context/scanquantcolour/OnlineScreenScanContext.h"
#include "context/scanquantcolour/QuantificationParametersContext.h"
#include "context/scanquantcolour/QuantificationResultContext.h"
#include "context/scanquantcolour/ScanOnlineResultContext.h"
#include "context/scanquantcolour/ScanParametersContext.h"
#include "importexport/FactoryMethods.h"
#include "methods/SavedBlanks.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_Calculation.h"
#include "methods/steps/MF_Color.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/steps/MF_PeakValley.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_Quantification.h"
#include "methods/steps/MF_Report.h"
#include "methods/steps/MF_Sample.h"
#include "methods/steps/MF_Scan.h"
#include "model/HomeModel.h"
#include "setup/SystemInfo.h"
#include "support/logcapture.h"
#include "support/online_run_rig.h"
#include "support/parameter_tables.h"
#include "support/refused_run_rig.h"
#include "support/scheduler_hold.h"
#include "support/shown_window.h"
#include "translator/UVTranslator.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <array>
#include <chrono>
#include <cmath>
#include <future>

namespace {

using context::ColorResultContext;
using context::OnlineScreenColorContext;
using context::OnlineScreenQuantificationContext;
using context::OnlineScreenScanContext;
using context::QuantificationResultContext;
using context::ScanOnlineResultContext;
using translator::UVTranslator;

// The rows' first `fields` cells joined by ",": the entries they were made of.
QVector<QString> entriesOf(const model::TextRows& rows, std::size_t fields)
{
    QVector<QString> entries;
    for (const model::TextRow& row : rows)
        entries.push_back(QStringList(row.begin(), row.begin() + std::min(fields, row.size())).join(','));
    return entries;
}

// The first three cells (number, letter, wavelength) of the rows.
QList<QStringList> markedRows(const model::NormalListModel& table)
{
    QList<QStringList> shown;
    for (const model::TextRow& row : table.rows())
        shown << QStringList(row.begin(), row.begin() + std::min<std::size_t>(3, row.size()));
    return shown;
}

qdchart::WorldPort chartWorldPort(const ScanOnlineResultContext& screen)
{
    return screen.chartModel()->lockChart()->findDataSet("Analog")->worldPort();
}

QString stopWord()
{
    return UVTranslator::current().getEMeasurementStatus_StopStr();
}

// An absorbance scan over the range with a peak and valley search over it.
method::Method scanRunMethod(const std::string& id, const char* lower, const char* upper, const char* step)
{
    method::Method m = testsupport::makeMethod(id, "Scan " + id, eAnalysisTypeid_AnalysisType_Scan);
    steptest::add<method::MF_OpticalPath>(m)->getRecord().m_cuvettePosition = eCuvettePosition_10mm;
    MFWavePathRecord& wave = steptest::add<method::MF_WavePath>(m)->getRecord();
    wave.m_minWavelength = decfloat(lower);
    wave.m_maxWavelength = decfloat(upper);
    wave.m_step = decfloat(step);
    steptest::add<method::MF_Blank>(m);
    MFPeakValleyRecord& search = steptest::add<method::MF_PeakValley>(m)->getRecord();
    search.m_peakvalleyType = ePeakValleyType_Both;
    search.m_minDetect = decfloat(lower);
    search.m_maxDetect = decfloat(upper);
    steptest::add<method::MF_Sample>(m);
    steptest::add<method::MF_Scan>(m)->getRecord().m_unit = eUnitid_Unit_absorbance;
    steptest::add<method::MF_Calculation>(m);
    steptest::add<method::MF_Report>(m);
    steptest::add<method::MF_EndOfMethod>(m);
    return m;
}

// A formula quantification at 546.0 nm: "Conc" = A1 * 10 and "Twice" =
// A1 * 20 (mg/l), or the calibration curve's one result.
method::Method quantRunMethod(const std::string& id, ECalculationType calculation)
{
    method::Method m =
        steptest::photometricMethod(id, eAnalysisTypeid_AnalysisType_Quantification, {"546.0"});
    steptest::add<method::MF_Sample>(m);
    MFQuantificationRecord& q = steptest::add<method::MF_Quantification>(m)->getRecord();
    q.m_resultNum = eResultNum_2;
    q.m_result_1_name = "Conc";
    q.m_result_1_unit = "mg/l";
    q.m_result_1_formula = "A1*10";
    q.m_result_2_name = "Twice";
    q.m_result_2_unit = "mg/l";
    q.m_result_2_formula = "A1*20";
    q.m_result_curve_name = "Curve";
    q.m_result_curve_unit = "g/l";
    steptest::add<method::MF_Photometric>(m)->getRecord().m_unit = eUnitid_Unit_absorbance;
    steptest::add<method::MF_Calculation>(m)->getRecord().m_calculationType = calculation;
    steptest::add<method::MF_Report>(m);
    steptest::add<method::MF_EndOfMethod>(m);
    return m;
}

// The anisidine value: three readings at 350.0 nm.
method::Method anisidineRunMethod(const std::string& id)
{
    method::Method m = steptest::photometricMethod(id, eAnalysisTypeid_AnalysisType_Color, {"350.0"});
    steptest::add<method::MF_Sample>(m);
    steptest::add<method::MF_Color>(m)->getRecord().m_colorScale = eColorScale_av;
    steptest::add<method::MF_Photometric>(m)->getRecord().m_unit = eUnitid_Unit_absorbance;
    steptest::add<method::MF_Calculation>(m);
    steptest::add<method::MF_Report>(m);
    steptest::add<method::MF_EndOfMethod>(m);
    return m;
}

// A colour method of the scale over the range {lower, upper, step}, the
// measuring step in transmission.
template <typename Measuring>
method::Method spectralColourMethod(const std::string& id, const std::string& title, EColorScale scale,
                                    const std::array<const char*, 3>& range)
{
    method::Method m = testsupport::makeMethod(id, title, eAnalysisTypeid_AnalysisType_Color);
    steptest::add<method::MF_OpticalPath>(m)->getRecord().m_cuvettePosition = eCuvettePosition_10mm;
    MFWavePathRecord& wave = steptest::add<method::MF_WavePath>(m)->getRecord();
    wave.m_minWavelength = decfloat(range[0]);
    wave.m_maxWavelength = decfloat(range[1]);
    wave.m_step = decfloat(range[2]);
    steptest::add<method::MF_Blank>(m);
    steptest::add<method::MF_Sample>(m);
    steptest::add<method::MF_Color>(m)->getRecord().m_colorScale = scale;
    steptest::add<Measuring>(m)->getRecord().m_unit = eUnitid_Unit_transmittance;
    steptest::add<method::MF_Calculation>(m);
    steptest::add<method::MF_Report>(m);
    steptest::add<method::MF_EndOfMethod>(m);
    return m;
}

// A photometric method at 546.0 nm.
method::Method photometricRunMethod(const std::string& id)
{
    method::Method m = steptest::photometricMethod(id, eAnalysisTypeid_AnalysisType_Photometric, {"546.0"});
    steptest::add<method::MF_Sample>(m);
    steptest::add<method::MF_Photometric>(m)->getRecord().m_unit = eUnitid_Unit_both;
    steptest::add<method::MF_Calculation>(m);
    steptest::add<method::MF_Report>(m);
    steptest::add<method::MF_EndOfMethod>(m);
    return m;
}

// What the window lays out, frame by frame: the page on top of the page
// stack (its object name) and, for the online blank screen, which of its
// views it shows. A state is noted once, when it is first laid out.
class ShownPages
{
public:
    explicit ShownPages(QQuickWindow* window) : m_window(window)
    {
        m_frames = QObject::connect(window, &QQuickWindow::afterAnimating, [this] { note(); });
        window->update();
    }
    ~ShownPages() { QObject::disconnect(m_frames); }
    const QStringList& states() const { return m_states; }
    bool shows(const QString& state) const { return !m_states.isEmpty() && m_states.back() == state; }

private:
    void note()
    {
        // Found once shown: the stack hides while it holds no page.
        if (m_pages == nullptr)
            m_pages = testsupport::findObject(m_window, "pageStack");
        const auto* page =
            m_pages != nullptr ? m_pages->property("currentItem").value<QQuickItem*>() : nullptr;
        QString state = page != nullptr ? page->objectName() : QStringLiteral("home");
        if (state == QLatin1String("onlineBlankScreen")) {
            const QObject* blank = page->property("context").value<QObject*>();
            const bool prompt = blank != nullptr && blank->property("isShowPrompt").toBool();
            state += !prompt                                          ? QStringLiteral(" measuring")
                     : blank->property("isShowSamplePrompt").toBool() ? QStringLiteral(" sample prompt")
                                                                      : QStringLiteral(" blank prompt");
        }
        if (m_states.isEmpty() || m_states.back() != state)
            m_states << state;
    }

    QQuickWindow* m_window;
    QObject* m_pages = nullptr;
    QMetaObject::Connection m_frames;
    QStringList m_states;
};

// Runs on the factory's user methods, started from their parameter screens.
class RunEndToEnd : public testsupport::OnlineRunRig, public testsupport::ShownWindow
{
protected:
    void SetUp() override { OnlineRunRig::SetUp(); }
    QQmlApplicationEngine* engine() const override { return hmi ? hmi->engine() : nullptr; }

    template <typename Screen> Screen* runTo(const std::string& id, method::Method m)
    {
        return qobject_cast<Screen*>(runToSampleScreen(id, std::move(m)));
    }
    // Grabs the online screen's page once its content is there.
    void grabOnline(const std::string& name)
    {
        EXPECT_NE(hmi->waitFor("onlineScreen"), nullptr);
        testsupport::settle();
        hmi->screenshot(name, "scanquantcolour");
    }
    std::size_t runningJobs() const { return jobtest::await(steps->jobs()->getJobs(0)).jobIds.size(); }
};

class ScanRunEndToEnd : public RunEndToEnd
{
};

class BlankToSampleRun : public RunEndToEnd
{
protected:
    std::size_t sent(const char* command) const { return steps->cellCommands(command).size(); }
};

class QuantificationRunEndToEnd : public RunEndToEnd
{
};

class ColourRunEndToEnd : public RunEndToEnd
{
};

} // namespace

// The start on the sample prompt shows the sample's online page next, in
// every family: the blank's page is not shown again while its step ends
// and the sample's steps begin.
TEST_F(BlankToSampleRun, TheSamplePromptsStartShowsTheSamplesPageNext)
{
    struct Family
    {
        const char* name;
        std::string id;
        method::Method method;
    };
    const Family families[] = {
        {"photometric", "101", photometricRunMethod("101")},
        {"quantification", "301", quantRunMethod("301", eCalculationType_formula)},
        {"scan", "201", scanRunMethod("201", "500.0", "560.0", "2.0")},
        {"colour", "401",
         spectralColourMethod<method::MF_Scan>("401", "Lab", eColorScale_cielab, {"380.0", "780.0", "5.0"})},
    };
    for (const Family& family : families) {
        SCOPED_TRACE(family.name);
        ShownPages shown(window());
        context::OnlineScreenBlankContext* blank = startRun(family.id, family.method);
        ASSERT_NE(blank, nullptr);
        // The sample prompt is laid out before its start is pressed.
        ASSERT_TRUE(testsupport::answerBlankAndSamplePrompts(
            *blank, [&] { return stepLog->text().find(kBlankStepWaits) != std::string::npos; },
            [&] {
                EXPECT_TRUE(testsupport::waitUntil([&] {
                    return shown.shows("onlineBlankScreen sample prompt");
                })) << shown.states().join(" | ").toStdString();
            }));
        stepLog.reset();
        ASSERT_TRUE(testsupport::waitUntil([&] { return shown.shows("resultScreen"); }, 120000))
            << shown.states().join(" | ").toStdString();
        const QStringList& states = shown.states();
        const int prompt = states.lastIndexOf("onlineBlankScreen sample prompt");
        ASSERT_GE(prompt, 0) << states.join(" | ").toStdString();
        ASSERT_LT(prompt + 1, states.size());
        EXPECT_EQ(states[prompt + 1].toStdString(), "onlineScreen") << states.join(" | ").toStdString();
        for (int i = prompt + 1; i < states.size(); ++i)
            EXPECT_FALSE(states[i].startsWith("onlineBlankScreen")) << states.join(" | ").toStdString();
        // Home, as the result's home button goes.
        g_homeContext->getModel()->goHomeOccur();
        ASSERT_TRUE(testsupport::waitUntil([&] { return shown.shows("home"); }));
    }

    // The photometric method again, its stored blank still good and the
    // prompt for the blank off: the blank screen is left off the stack, as
    // its creators leave it, and the job goes on to the sample by itself.
    // The sample's page is the first one shown.
    ShownPages shown(window());
    resource::MethodReadSession read("101");
    steps->run.resources->requestSession(read);
    ASSERT_TRUE(read.isActive());
    method::Method stored = read.getMethod();
    steps->run.resources->releaseSession(read);
    const auto* storedBlank = steptest::stepOf<method::MF_Blank>(stored);
    ASSERT_NE(storedBlank, nullptr);
    EXPECT_FALSE(storedBlank->getRecord().m_remeasureBlank);
    auto* again = new context::OnlineScreenBlankContext(navigator(), resource::MethodEditSession("101"));
    ASSERT_FALSE(again->promptForBlank());
    job = steps->run.start(stored, job::JobUserContext::kRackModeSaved, again);
    ASSERT_NE(job, 0u);
    again->setJobId(job);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown.shows("resultScreen"); }, 120000))
        << shown.states().join(" | ").toStdString();
    EXPECT_FALSE(shown.states().join(" | ").contains("onlineBlankScreen"))
        << shown.states().join(" | ").toStdString();
    EXPECT_TRUE(shown.states().contains("onlineScreen")) << shown.states().join(" | ").toStdString();
}

// The carousel turned after the blank, in a way the cuvette line did not
// show (the simulated line is set back where it was): the sample is not
// measured against the blank of the holder it left. The run starts again
// for the holder in the beam, whose blank is asked for (a new blank leaves
// only its own holder's stored), measured and stored, then the sample.
TEST_F(BlankToSampleRun, ASampleInAnotherHolderThanItsBlankIsMeasuredAgainstThatHoldersBlank)
{
    struct Family
    {
        const char* name;
        std::string id;
        std::function<context::ParameterContext*()> open;
        const char* blankCommand;
        const char* sampleCommand;
    };
    const Family families[] = {
        {"photometric", "101",
         [&] {
             return open(new context::PhotometricParametersContext(navigator(), std::string("101")),
                         "photometricParametersPage");
         },
         "MBLK", "MSPL"},
        {"scan", "201",
         [&] {
             return open(new context::ScanParametersContext(navigator(), std::string("201")),
                         "scanParametersPage");
         },
         "SBLK", "SSPL"},
    };
    // The blank step waits for the prompt's start (once more per blank).
    const auto blankWaits = [&] { return testsupport::countOf(stepLog->text(), kBlankStepWaits); };
    for (const Family& family : families) {
        SCOPED_TRACE(family.name);
        ASSERT_TRUE(steps->cellControl("position=1\ncuvette=0"));
        storeUserMethod(std::stoi(family.id));
        context::ParameterContext* params = family.open();
        ASSERT_NE(params, nullptr);
        watchSteps();
        params->startMethod();
        QPointer<context::OnlineScreenBlankContext> first(waitForTop<context::OnlineScreenBlankContext>());
        ASSERT_FALSE(first.isNull());
        const std::size_t blanks = sent(family.blankCommand);
        ASSERT_TRUE(testsupport::answerBlankAndSamplePrompts(
            *first, [&] { return blankWaits() >= 1; },
            [&] { EXPECT_TRUE(steps->cellControl("position=4\ncuvette=0")); }));
        EXPECT_EQ(sent(family.blankCommand), blanks + 1);

        // The blank screen again, asking for the blank of the 20 mm holder.
        context::OnlineScreenBlankContext* again = nullptr;
        ASSERT_TRUE(testsupport::waitUntil(
            [&] {
                again = qobject_cast<context::OnlineScreenBlankContext*>(top());
                return again != nullptr && (first.isNull() || again != first.data()) && blankWaits() >= 2 &&
                       again->isShowPrompt() && again->isShowPromptStartButton();
            },
            60000));
        EXPECT_FALSE(again->isShowSamplePrompt());
        EXPECT_EQ(sent(family.sampleCommand), 0u) << "measured against the 10 mm holder's blank";
        EXPECT_EQ(testsupport::storedStep<method::MF_OpticalPath>(*steps->run.resources, family.id)
                      .m_cuvettePosition,
                  eCuvettePosition_20mm);
        hmi->screenshot(std::string("OnlineBlankScreen-newholder-") + family.name, "scanquantcolour");

        ASSERT_TRUE(testsupport::answerBlankAndSamplePrompts(*again));
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return sent(family.sampleCommand) == 1 && runningJobs() == 0; }, 60000));
        EXPECT_EQ(sent(family.blankCommand), blanks + 2);
        EXPECT_FALSE(method::savedblanks::content(
                         testsupport::storedStep<method::MF_Blank>(*steps->run.resources, family.id), 4)
                         .empty());
        stepLog.reset();
        navigator()->resetContextStack();
        testsupport::settle();
    }
}

// The carousel turned between the blank and the sample, the photometric and
// the colour (anisidine value) user methods: whether the cuvette line shows
// the turn (the blank's wait sees it) or not (the sample's step finds
// another holder in the beam at its start), the run starts again, and its
// blank screen says why it asks for a blank. The user's turn records no
// internal error: the cell's queue is held while the sample's step meets
// the turn, so that a lid status it asked for would be answered only after
// the turn switched lid detection off, with the cell's wrong-state error.
TEST_F(BlankToSampleRun, ACarouselTurnedAfterTheBlankSaysWhyTheBlankIsAskedAgain)
{
    const auto photometric = [&](const std::string& id) -> context::ParameterContext* {
        return open(new context::PhotometricParametersContext(navigator(), id), "photometricParametersPage");
    };
    const auto colour = [&](const std::string& id) -> context::ParameterContext* {
        return open(new context::ColorParametersContext(navigator(), id), "colorParametersPage");
    };
    const auto sampleWeight = [&] {
        QObject* input = hmi->waitFor("keyboardInput");
        ASSERT_NE(input, nullptr);
        input->setProperty("text", QStringLiteral("2.000"));
        testsupport::settle();
        hmi->tap("keyboardConfirm");
    };
    struct Run
    {
        const char* name;
        std::string id;
        std::function<context::ParameterContext*(const std::string&)> open;
        // Answers what the start asks (the colour's sample weight).
        std::function<void()> answerStart;
        bool lineShowsTheTurn;
    };
    const Run runs[] = {
        {"photometric", "101", photometric, {}, false},
        {"photometric-seen", "102", photometric, {}, true},
        {"colour", "401", colour, sampleWeight, false},
        {"colour-seen", "402", colour, sampleWeight, true},
    };
    // Runs on the cell's queue and tells when it has.
    struct Marker : core::mfcall_request
    {
        std::promise<void> ran;
        bool execute() override
        {
            ran.set_value();
            return true;
        }
    };
    const QString why = UVTranslator::current().getHolderTurnedMeasureBlankStr();
    const auto blankWaits = [&] { return testsupport::countOf(stepLog->text(), kBlankStepWaits); };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        ASSERT_TRUE(steps->cellControl("position=1\ncuvette=0"));
        storeUserMethod(std::stoi(run.id));
        context::ParameterContext* params = run.open(run.id);
        ASSERT_NE(params, nullptr);
        watchSteps();
        // The error records go to the steps' log file too.
        core::log::channel& records = core::log::log_channel_ERRORHANDLING();
        testsupport::ChannelToLogFile errors(records,
                                             (records.levelWord() & 0x7FFFFFFFu) | core::log::kLevelEvent);
        params->startMethod();
        if (run.answerStart)
            run.answerStart();
        QPointer<context::OnlineScreenBlankContext> first(waitForTop<context::OnlineScreenBlankContext>());
        ASSERT_FALSE(first.isNull());
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return blankWaits() >= 1 && first->isShowPrompt() && first->isShowPromptStartButton(); },
            60000));
        EXPECT_TRUE(overlayEmpty()) << "a first start says nothing of a turn";
        first->promptStartButtonEvent();
        ASSERT_TRUE(testsupport::waitUntil([&] { return first->isShowSamplePrompt(); }, 60000));

        if (run.lineShowsTheTurn) {
            ASSERT_TRUE(steps->cellControl("position=4"));
        } else {
            ASSERT_TRUE(steps->cellControl("position=4\ncuvette=0"));
            std::promise<void> release;
            ASSERT_TRUE(
                steps->cell.scheduler.post(new testsupport::HoldingRequest(release.get_future().share())));
            first->promptStartButtonEvent();
            // The run ends on the turn while the screens' events wait (the
            // next run starts from them), then the cell's queue moves on.
            EXPECT_TRUE(jobtest::eventually([&] { return runningJobs() == 0; }, 60000));
            release.set_value();
        }
        // What the cell's queue held has run.
        auto* marker = new Marker;
        std::future<void> drained = marker->ran.get_future();
        ASSERT_TRUE(steps->cell.scheduler.post(marker));
        ASSERT_EQ(drained.wait_for(std::chrono::seconds(60)), std::future_status::ready);
        EXPECT_EQ(stepLog->text().find("Type=INTERNAL_SW_ERROR,"), std::string::npos)
            << "the user's turn recorded as an internal software error";
        ASSERT_TRUE(testsupport::waitUntil(
            [&] {
                auto* again = qobject_cast<context::OnlineScreenBlankContext*>(top());
                return again != nullptr && (first.isNull() || again != first.data());
            },
            60000));
        ASSERT_TRUE(waitForPopup(why, 60000));
        auto* again = qobject_cast<context::OnlineScreenBlankContext*>(top());
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(again->isShowPrompt() && !again->isShowSamplePrompt()) << "the prompt asks for the blank";
        hmi->screenshot(std::string("OnlineBlankScreen-holderturned-") + run.name, "scanquantcolour");
        tapPopupButton();
        EXPECT_TRUE(popupsGone());
        // Home from the blank's prompt ends the run.
        again->goHomeButtonEvent();
        ASSERT_TRUE(testsupport::waitUntil([&] { return runningJobs() == 0; }, 60000));
        stepLog.reset();
        navigator()->resetContextStack();
        testsupport::settle();
    }
}

TEST_F(ScanRunEndToEnd, AScanSetOnItsParameterScreenEndsOnItsResultWithEveryPointAndTheBand)
{
    testsupport::ErrorRecordCapture errors;
    const UVTranslator& tr = UVTranslator::current();
    storeUserMethod(201);
    auto* params =
        open(new context::ScanParametersContext(navigator(), std::string("201")), "scanParametersPage");
    params->setMinWaveLengthValue("500.0");
    params->setMaxWaveLengthValue("600.0");
    params->setStep_nmValue("1.0");
    params->setScanUnitValue(tr.getEUnit_absorbanceStr());
    params->setPeaksValleysValue(tr.getEPeakValleyType_BothStr());
    EXPECT_EQ(params->minWaveLengthValue(), "500.0 nm");
    EXPECT_EQ(params->maxWaveLengthValue(), "600.0 nm");
    EXPECT_EQ(params->peaksValleysValue(), tr.getEPeakValleyType_BothStr());
    ASSERT_TRUE(params->startBtnEnabled());

    // A second start while the first is under way does nothing.
    params->startMethod();
    auto* online = startFrom<OnlineScreenScanContext>(*params);
    ASSERT_NE(online, nullptr);
    EXPECT_EQ(runningJobs(), 1u);
    EXPECT_EQ(params->runningJobId(), job);
    EXPECT_EQ(online->peakValleyType(), 3);
    EXPECT_EQ(online->getYUnit(), "A");
    ASSERT_TRUE(testsupport::waitUntil([&] { return online->pointCount() >= 40; }, 60000));
    if (top() == online)
        grabOnline("OnlineScreen-scan");

    ScanOnlineResultContext* result = waitForTop<ScanOnlineResultContext>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(online->pointCount(), 101u);
    const auto points = online->chart()->shownPoints();
    ASSERT_EQ(points.size(), 101u);
    EXPECT_DOUBLE_EQ(points.front().x, 500.0);
    EXPECT_DOUBLE_EQ(points.back().x, 600.0);
    ASSERT_EQ(online->getListAllDataChart_model()->rows().size(), 101u);
    EXPECT_EQ(online->getListAllDataChart_model()->rows()[0][2], "500.0");
    // The range grew over the highest point.
    const auto world = online->chart()->worldPort();
    for (const auto& point : points)
        EXPECT_LT(point.y, world.yMax);

    // The result lists every point once; the band's top is the one peak,
    // the range's ends inside the search are the valleys.
    EXPECT_EQ(result->scanPoints().size(), 101u);
    EXPECT_EQ(result->getListAllDataChart_model()->rowCount(), 101);
    const QList<QStringList> marked = markedRows(*result->getListPeakAndValleyChart_model());
    QList<QStringList> peaks, valleys;
    for (const QStringList& row : marked)
        (row.value(1) == "P" ? peaks : valleys) << row;
    ASSERT_EQ(peaks.size(), 1) << marked.size();
    EXPECT_EQ(peaks[0].mid(0, 2), QStringList({"1", "P"}));
    EXPECT_NEAR(peaks[0][2].toDouble(), 546.0, 2.0) << peaks[0][2].toStdString();
    EXPECT_EQ(valleys, QList<QStringList>({{"1", "V", "501.0"}, {"2", "V", "599.0"}}));
    EXPECT_EQ(chartWorldPort(*result), world);
    EXPECT_FALSE(result->getIsBlankMeasurementStopped());
    EXPECT_NE(hmi->waitFor("resultScreen"), nullptr);
    EXPECT_FALSE(shown("scanStopped"));
    // The last batch came (every point above) and the data ended without an error record.
    EXPECT_FALSE(errors.holds("INTERNAL_SW_ERROR")) << errors.text();
}

TEST_F(ScanRunEndToEnd, AStopShowsTheStopTextOverTheChartAndHomeEndsWithoutResult)
{
    storeUserMethod(202);
    auto* params =
        open(new context::ScanParametersContext(navigator(), std::string("202")), "scanParametersPage");
    params->setMinWaveLengthValue("300.0");
    params->setMaxWaveLengthValue("900.0");
    params->setStep_nmValue("1.0");
    auto* online = startFrom<OnlineScreenScanContext>(*params);
    ASSERT_NE(online, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return online->pointCount() >= 5; }, 60000));
    // The cell holds its next answers: the scan cannot end before the stop.
    ASSERT_TRUE(steps->cellControl("hold=1"));
    online->stopButtonEvent();
    ScanOnlineResultContext* result = waitForTop<ScanOnlineResultContext>();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(steps->cellControl("hold=0"));
    EXPECT_LT(online->pointCount(), 601u);
    EXPECT_EQ(result->scanPoints().size(), online->pointCount()) << "what arrived is handed on";
    EXPECT_TRUE(result->getIsBlankMeasurementStopped());
    EXPECT_EQ(online->jobId(), 0u);
    EXPECT_TRUE(steps->run.jobs.reaches(job, job::eJobStateRemoved));
    EXPECT_NE(hmi->waitFor("resultScreen"), nullptr);
    EXPECT_TRUE(waitShown("scanStopped"));
    EXPECT_EQ(find("scanStopped")->property("text").toString(),
              UVTranslator::current().getEResultType_STOPPEDStr());

    navigator()->resetContextStack();
    testsupport::settle();
    holdSample = true;
    online = runTo<OnlineScreenScanContext>("203", scanRunMethod("203", "300.0", "900.0", "1.0"));
    ASSERT_NE(online, nullptr);
    QSignalSpy homes(online, &context::UVContextBase::goHome);
    online->goHomeButtonEvent();
    ASSERT_TRUE(testsupport::waitUntil([&] { return homes.count() == 1; }, 60000));
    EXPECT_TRUE(steps->run.jobs.reaches(job, job::eJobStateRemoved));
    testsupport::settle();
    EXPECT_EQ(qobject_cast<ScanOnlineResultContext*>(top()), nullptr) << "no result after home";
}

TEST_F(ScanRunEndToEnd, ARangeNoWholeNumberOfStepsBeepsSaysSoAndStartsNothing)
{
    setup::SystemInfo::instance()->m_audioSignal = true;
    storeUserMethod(204);
    auto* params =
        open(new context::ScanParametersContext(navigator(), std::string("204")), "scanParametersPage");
    params->setMinWaveLengthValue("400.0");
    params->setMaxWaveLengthValue("500.0");
    params->setStep_nmValue("3");
    watchSteps();
    params->startMethod();
    EXPECT_TRUE(waitForPopup(UVTranslator::current().getWavelengthStepNotvalidStrContentStr()));
    // The buzzer was asked for its beep (the rig has none).
    EXPECT_NE(stepLog->text().find("ContextHelper::BeepON request buzzer_session failed"), std::string::npos)
        << stepLog->text();
    stepLog.reset();
    testsupport::settle();
    EXPECT_EQ(top(), params);
    EXPECT_EQ(runningJobs(), 0u);
    EXPECT_EQ(params->runningJobId(), 0u);
    hmi->controller().cancelAllInteractions();
}

TEST_F(QuantificationRunEndToEnd, AFormulaRunEndsOnItsJudgedResultsWithArrowsAndColours)
{
    // Conc = A × 10 within 0 to 10, Twice = A × 20 above it.
    method::Method m = quantRunMethod("301", eCalculationType_formula);
    MFQuantificationRecord& q = steptest::stepOf<method::MF_Quantification>(m)->getRecord();
    q.m_result_1_limits = q.m_result_2_limits = true;
    q.m_result_1_lowerlimit = q.m_result_2_lowerlimit = decfloat("0.0");
    q.m_result_1_upperlimit = q.m_result_2_upperlimit = decfloat("10.0");
    // No auxiliary values to ask for at the start.
    q.m_aux_x_active = q.m_aux_y_active = q.m_aux_z_active = false;
    ASSERT_TRUE(steps->storeMethod(m));
    auto* params = open(new context::QuantificationParametersContext(navigator(), std::string("301")),
                        "quantificationParametersPage");
    auto* online = startFrom<OnlineScreenQuantificationContext>(*params);
    ASSERT_NE(online, nullptr);
    EXPECT_FALSE(online->isSingleResultVisible());
    ASSERT_NE(online->resModel(), nullptr);
    if (top() == online)
        grabOnline("OnlineScreen-quantification");
    QuantificationResultContext* result = waitForTop<QuantificationResultContext>();
    ASSERT_NE(result, nullptr);
    const double a = online->waveLength1_A_Value().toDouble();
    EXPECT_NEAR(a, steptest::modelAbsorbance(546.0), 0.002);
    const auto& rows = online->resModel()->rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "Conc");
    EXPECT_NEAR(rows[0][1].toDouble(), a * 10, 0.1) << rows[0][1].toStdString();
    EXPECT_EQ(rows[0][2], "mg/l");
    EXPECT_EQ(rows[1][0], "Twice");
    EXPECT_NEAR(rows[1][1].toDouble(), a * 20, 0.1) << rows[1][1].toStdString();

    // The result screen's list: the first within its limits, the second
    // above them with its arrow.
    ASSERT_NE(result->resModel(), nullptr);
    const model::TextRows& judged = result->resModel()->rows();
    ASSERT_EQ(judged.size(), 2u);
    EXPECT_EQ(QStringList({judged[0][0], judged[0][1], judged[0][3]}),
              QStringList({"Conc", rows[0][1], "Green"}));
    EXPECT_EQ(QStringList({judged[1][0], judged[1][1], judged[1][3]}),
              QStringList({"Twice", QString::fromUtf8("↑ ") + rows[1][1], "Red"}));
    EXPECT_FALSE(result->curveParamMeasure());
    EXPECT_NE(hmi->waitFor("resultScreen"), nullptr);
}

TEST_F(QuantificationRunEndToEnd, AStandardHandsItsAbsorbanceBackAndCancelTravelsDown)
{
    const QStringList earlier{"0.100", "0.201"};
    context::OnlineScreenBlankContext* blank = nullptr;
    auto* online = qobject_cast<OnlineScreenQuantificationContext*>(runToSampleScreen(
        "302", quantRunMethod("302", eCalculationType_curve), [&](context::OnlineScreenBlankContext& screen) {
            blank = &screen;
            screen.setCurveParamMeasure(true);
            screen.setDataPointsConcentration("2.5");
            screen.setDataPointAbsorbances(earlier);
        }));
    ASSERT_NE(online, nullptr);
    QSignalSpy absorbances(online, &OnlineScreenQuantificationContext::updateCurveAbsorbance);
    EXPECT_TRUE(online->curveParamMeasure());
    EXPECT_TRUE(online->isSingleMeasurementVisible());
    EXPECT_EQ(online->dataPointsMeasCount(), 2);
    EXPECT_EQ(online->dataPointsMeasAbsorbances(), "0.150");
    EXPECT_EQ(online->curveResUnitValue(), "g/l");
    grabOnline("OnlineScreen-quantification-standard");
    QuantificationResultContext* result = waitForTop<QuantificationResultContext>();
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(absorbances.count(), 1);
    // The first measuring wavelength's texts.
    const QString wavelength = absorbances.at(0).at(0).toString();
    EXPECT_EQ(wavelength, online->waveLength1Value());
    EXPECT_EQ(absorbances.at(0).at(1).toString(), online->waveLength1_A_Value());
    EXPECT_NEAR(online->waveLength1_A_Value().toDouble(), steptest::modelAbsorbance(wavelength.toDouble()),
                0.002);
    EXPECT_TRUE(result->curveParamMeasure());
    EXPECT_EQ(result->dataPointsConcentration(), "2.5");
    EXPECT_EQ(result->pointAbsorbances(), earlier);

    // Cancel: each screen pops itself and hands the earlier list down.
    context::BlankResultContext* blankResult = blank->blankResultContext();
    ASSERT_NE(blankResult, nullptr);
    QSignalSpy cancels(blankResult, &context::BlankResultContext::cancelBackDataPointParam);
    result->resultScreenCancelButtonEvent();
    ASSERT_EQ(cancels.count(), 1);
    EXPECT_EQ(cancels.at(0).at(0).toStringList(), earlier);
    testsupport::settle();
    EXPECT_NE(top(), online);
}

TEST_F(QuantificationRunEndToEnd, AStoppedFormulaSampleShowsEachResultStopped)
{
    holdSample = true;
    auto* online =
        runTo<OnlineScreenQuantificationContext>("303", quantRunMethod("303", eCalculationType_formula));
    ASSERT_NE(online, nullptr);
    online->stopButtonEvent();
    online->stopButtonEvent();
    ASSERT_NE(waitForTop<QuantificationResultContext>(), nullptr);
    EXPECT_TRUE(online->isUserStop());
    EXPECT_EQ(online->quantificationResults(),
              QVector<QString>({"Conc," + stopWord() + ",mg/l", "Twice," + stopWord() + ",mg/l"}));
    EXPECT_EQ(online->jobId(), 0u);
}

TEST_F(ColourRunEndToEnd, AnAnisidineRunCountsItsThreeReadings)
{
    ASSERT_TRUE(steps->storeMethod(anisidineRunMethod("401")));
    auto* params =
        open(new context::ColorParametersContext(navigator(), std::string("401")), "colorParametersPage");
    // The start asks for the sample weight.
    auto* online = startFrom<OnlineScreenColorContext>(*params, [&] {
        QObject* input = hmi->waitFor("keyboardInput");
        ASSERT_NE(input, nullptr);
        input->setProperty("text", QStringLiteral("2.000"));
        testsupport::settle();
        hmi->tap("keyboardConfirm");
    });
    ASSERT_NE(online, nullptr);
    EXPECT_EQ(online->clolorMeasureTabIndex(), 1);
    ASSERT_EQ(online->colorRows().size(), 4u);
    // Reading 1 arrives, the step asks for the unreacted solution.
    ASSERT_TRUE(testsupport::waitUntil([&] { return online->isShowPrompt(); }, 60000));
    EXPECT_EQ(online->measureCount(), 1);
    EXPECT_EQ(online->clolorMeasureTabIndex(), 2);
    EXPECT_NE(online->colorRows()[0][1], "---");
    grabOnline("OnlineScreen-colour-av");
    online->startButtonEvent();
    EXPECT_EQ(online->measurementCountWhenStart(), 2);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return online->measureCount() == 2 && online->isShowPrompt(); }, 60000));
    EXPECT_EQ(online->clolorMeasureTabIndex(), 3);
    online->startButtonEvent();
    ColorResultContext* result = waitForTop<ColorResultContext>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(online->measureCount(), 3);
    EXPECT_EQ(result->measureCount(), 3);
    for (std::size_t row = 0; row < 3; ++row)
        EXPECT_NEAR(online->colorRows()[row][1].toDouble(), steptest::modelAbsorbance(350.0), 0.002) << row;
    EXPECT_FALSE(online->colorResults().isEmpty()) << "the step's results";
    EXPECT_EQ(entriesOf(result->colorResultRows(), 3), online->colorResults());
}

TEST_F(ColourRunEndToEnd, AnAnisidineRunStoppedInItsSecondReadingKeepsTheFirst)
{
    auto* online = runTo<OnlineScreenColorContext>("402", anisidineRunMethod("402"));
    ASSERT_NE(online, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return online->isShowPrompt(); }, 60000));
    const QString first = online->colorRows()[0][1];
    online->startButtonEvent();
    online->stopButtonEvent();
    ASSERT_NE(waitForTop<ColorResultContext>(), nullptr);
    const QVector<QString> entries = online->colorResults();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_TRUE(entries[0].endsWith("," + first)) << entries[0].toStdString();
    EXPECT_TRUE(entries[1].endsWith("," + stopWord())) << entries[1].toStdString();
    EXPECT_TRUE(entries[2].endsWith(",---"));
    EXPECT_TRUE(entries[3].endsWith(",---"));
    EXPECT_EQ(online->clolorMeasureTabIndex(), 2);
}

// A reading whose answer the cell's adapter refuses is one failed
// measurement: its popup tells the user to try again, the readings before it
// keep their values and the open one says it failed, not that it was
// stopped.
TEST_F(ColourRunEndToEnd, AnAnisidineReadingWhoseAnswerIsRefusedSaysItFailed)
{
    testsupport::refused::showErrorPopups(steps->run.proxies, project);
    auto* online = runTo<OnlineScreenColorContext>("404", anisidineRunMethod("404"));
    ASSERT_NE(online, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return online->isShowPrompt(); }, 60000));
    const QString first = online->colorRows()[0][1];
    ASSERT_TRUE(steps->cellControl("spoil=MSPL@first"));
    online->startButtonEvent();
    ASSERT_NE(waitForTop<ColorResultContext>(), nullptr);
    EXPECT_TRUE(testsupport::refused::failureTold(*hmi));
    EXPECT_FALSE(ErrorInteractions::errorStopped());
    testsupport::refused::answerTheFailure(*hmi);
    const QVector<QString> entries = online->colorResults();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_TRUE(entries[0].endsWith("," + first)) << entries[0].toStdString();
    EXPECT_TRUE(entries[1].endsWith("," + testsupport::refused::failedText())) << entries[1].toStdString();
    for (const QString& entry : entries)
        EXPECT_FALSE(entry.endsWith("," + stopWord())) << "a stop nobody made";
    hmi->screenshot("ColorResult-refused-av", "scanquantcolour");
    errorhandling::setErrorReactions(&steps->reactions);
}

// A spectral colour whose spectrum's answer is refused: told as failed, its
// result shows none of the spectrum's points and says it failed, not that
// it was stopped.
TEST_F(ColourRunEndToEnd, ASpectralColourWhoseAnswerIsRefusedShowsNoPointsAndSaysItFailed)
{
    testsupport::refused::showErrorPopups(steps->run.proxies, project);
    ASSERT_TRUE(steps->storeMethod(
        spectralColourMethod<method::MF_Scan>("405", "Lab", eColorScale_cielab, {"380.0", "780.0", "5.0"})));
    ASSERT_TRUE(steps->cellControl("spoil=SSPL@middle"));
    auto* params =
        open(new context::ColorParametersContext(navigator(), std::string("405")), "colorParametersPage");
    ASSERT_NE(startFrom<OnlineScreenColorContext>(*params), nullptr);
    ColorResultContext* result = waitForTop<ColorResultContext>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(testsupport::refused::failureTold(*hmi));
    EXPECT_FALSE(ErrorInteractions::errorStopped());
    testsupport::refused::answerTheFailure(*hmi);
    EXPECT_TRUE(result->getIsMeasurementFailed());
    EXPECT_FALSE(result->getIsBlankMeasurementStopped()) << "a stop nobody made";
    EXPECT_EQ(result->resultInfo(), testsupport::refused::failedText());
    EXPECT_EQ(result->getListAllDataChart_model()->rowCount(), 0);
    ASSERT_NE(hmi->waitFor("resultScreen"), nullptr);
    hmi->screenshot("ColorResult-refused-spectrum", "scanquantcolour");
    ASSERT_TRUE(steps->cellControl("spoil="));
    errorhandling::setErrorReactions(&steps->reactions);
}

TEST_F(ColourRunEndToEnd, ACielabRunEndsOnTheColourResultWithItsNormLine)
{
    method::Method m =
        spectralColourMethod<method::MF_Scan>("403", "Lab", eColorScale_cielab, {"380.0", "780.0", "1.0"});
    steptest::stepOf<method::MF_Color>(m)->getRecord().m_observer = eObserver_10;
    ASSERT_TRUE(steps->storeMethod(m));
    auto* params =
        open(new context::ColorParametersContext(navigator(), std::string("403")), "colorParametersPage");
    auto* online = startFrom<OnlineScreenColorContext>(*params);
    ASSERT_NE(online, nullptr);
    ColorResultContext* result = waitForTop<ColorResultContext>();
    ASSERT_NE(result, nullptr);
    // The colour's spectrum: every nanometre from 380 to 780.
    EXPECT_EQ(online->pointCount(), 401u);
    const QVector<QString> entries = online->colorResults();
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_TRUE(entries[0].startsWith(QString::fromUtf8("L*₁₀,"))) << entries[0].toStdString();
    EXPECT_EQ(entriesOf(result->colorResultRows(), 3).mid(0, 1), entries.mid(0, 1));
    EXPECT_EQ(result->resFootText(), UVTranslator::current().getColorresultNormStr() + "CIE 015:2018");
    EXPECT_NE(hmi->waitFor("resultScreen"), nullptr);
}

// ASBC measures beer colour in two units of its own: the stored method keeps
// both, and the run ends with the SRM in "°SRM" and the EBC in "EBC Units".
TEST_F(ColourRunEndToEnd, AnAsbcRunEndsWithItsSrmAndEbcResultsInTheirOwnUnits)
{
    method::Method m = anisidineRunMethod("404");
    steptest::stepOf<method::MF_Color>(m)->getRecord().m_colorScale = eColorScale_asbc;
    ASSERT_TRUE(steps->storeMethod(m));
    auto* params =
        open(new context::ColorParametersContext(navigator(), std::string("404")), "colorParametersPage");
    auto* online = startFrom<OnlineScreenColorContext>(*params);
    ASSERT_NE(online, nullptr);
    EXPECT_EQ(testsupport::storedStep<method::MF_Color>(*steps->run.resources, "404").m_result_unit,
              "\u00b0SRM,EBC Units");
    ColorResultContext* result = waitForTop<ColorResultContext>();
    ASSERT_NE(result, nullptr);
    const QVector<QString> entries = online->colorResults();
    ASSERT_GE(entries.size(), 2) << QStringList(entries.toList()).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(entries[0].contains(QString::fromUtf8("\u00b0SRM"))) << entries[0].toStdString();
    EXPECT_TRUE(entries[1].contains("EBC Units")) << entries[1].toStdString();
    EXPECT_FALSE(entries[1].contains("SRM")) << entries[1].toStdString();
    EXPECT_EQ(entriesOf(result->colorResultRows(), 3).mid(0, 2), entries.mid(0, 2));
}

TEST_F(ColourRunEndToEnd, TheFactoryMethodSwitchedToChromaticityScansAndEndsWithValues)
{
    storeUserMethod(401);
    auto* params =
        open(new context::ColorParametersContext(navigator(), std::string("401")), "colorParametersPage");
    params->setColorScaleValue(UVTranslator::current().getEColorScale_chromaticityStr());
    ASSERT_EQ(params->colorScaleValue(), UVTranslator::current().getEColorScale_chromaticityStr());
    auto* online = startFrom<OnlineScreenColorContext>(*params);
    ASSERT_NE(online, nullptr);
    ColorResultContext* result = waitForTop<ColorResultContext>();
    ASSERT_NE(result, nullptr);
    // The spectrum from 360 to 830 nm in 5 nm steps, and x, y, z of it.
    EXPECT_EQ(online->pointCount(), 95u);
    const QVector<QString> entries = online->colorResults();
    ASSERT_GE(entries.size(), 3);
    for (const QString& entry : entries)
        EXPECT_FALSE(entry.contains("NaN")) << entry.toStdString();
    // The method keeps the scan step the switch gave it.
    EXPECT_EQ(testsupport::storedStep<method::MF_Scan>(*steps->run.resources, "401").m_scanSpeed,
              eScanSpeed_Medium);
    // The result screen's tabs: the spectrum and the scale, whose name the
    // narrow face holds in every language.
    ASSERT_NE(hmi->waitFor("resultScreen"), nullptr);
    EXPECT_EQ(hmi->find("tab1")->property("text").toString(),
              UVTranslator::current().getEColorScale_chromaticityStr());
    testsupport::settle();
    hmi->screenshot("ResultScreen-chromaticity", "scanquantcolour");
}

TEST_F(ColourRunEndToEnd, ASpectralRunWithoutItsScanStepEndsWithAnErrorAndNoValues)
{
    // The photometric step in place of the scan the scale needs.
    method::Method m = spectralColourMethod<method::MF_Photometric>(
        "404", "No scan", eColorScale_chromaticity, {"360.0", "830.0", "5.0"});
    // Nothing is measured: the run may end before its sample screen is on top.
    context::OnlineScreenBlankContext* blank = startRun("404", m);
    ASSERT_NE(blank, nullptr);
    ASSERT_TRUE(answerRunPrompts(*blank));
    ColorResultContext* result = waitForTop<ColorResultContext>();
    ASSERT_NE(result, nullptr);
    // The job ends with a step error; the sample holds no colour value.
    std::string status;
    ASSERT_TRUE(testsupport::waitUntil([&] { return !steps->run.storedRacks().empty(); }));
    const std::vector<std::string> x = steps->run.savedValues({}, "ChromaticityX", &status, job);
    EXPECT_EQ(status, "1");
    ASSERT_EQ(x.size(), 1u);
    EXPECT_EQ(x[0], "-") << "no value stored";
    for (const model::NormalListModel* rows : {result->getOnlineResultModel(), result->resModel()}) {
        ASSERT_NE(rows, nullptr);
        for (const auto& row : rows->rows())
            for (const QString& cell : row)
                EXPECT_FALSE(cell.contains("NaN")) << cell.toStdString();
    }
    // The analysis ended with the error as a stopped one: each colour value
    // reads "Stop", greyed, and the chart says so (the error has no popup).
    const QString stop = UVTranslator::current().getEMeasurementStatus_StopStr();
    EXPECT_TRUE(result->getIsBlankMeasurementStopped());
    const model::NormalListModel* values = result->resModel();
    ASSERT_GE(values->rows().size(), 3u);
    for (int row = 0; row < static_cast<int>(values->rows().size()); ++row) {
        ASSERT_GE(values->rows()[row].size(), 2u);
        EXPECT_EQ(values->rows()[row][1], stop);
        EXPECT_EQ(values->rowState(row), model::RowPropertiesModel::Disabled);
    }
    EXPECT_NE(hmi->waitFor("resultScreen"), nullptr);
    testsupport::settle();
}
