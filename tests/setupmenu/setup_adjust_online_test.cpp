// The online adjustment screen fed by an adjustment adaptor made in a job's
// thread, as the adjustment step makes it: the compartment and lid popups,
// the baseline's chart cursor, the outcome stored in the method's adjustment
// step and in the instrument history off the GUI thread, the result screen
// it pushes, and the way back in service mode.

#include "setupmenu/setupmenu_rig.h"

#include "brelantismodel/VuvizChartModel.h"
#include "context/setupmenu/AdjustmentResultContext.h"
#include "context/measurement/ContextInterfaceMeasureAdjust.h"
#include "context/shared/HeskContextManager.h"
#include "context/setupmenu/OnlineScreenAdjustmentContext.h"
#include "hesk3/Hesk3Help.h"
#include "importexport/FactoryMethods.h"
#include "job/JobExecutionContext.h"
#include "job/OmsJobUserContext.h"
#include "methods/steps/MF_Adjustment.h"
#include "methods/helper/MethodHelper.h"
#include "qdchart/AutoScale.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "support/chart_image.h"
#include "support/foreign_lease.h"
#include "support/job_rig.h"
#include "support/page_standin.h"
#include "support/stored_history.h"

#include <QColor>
#include <QSignalSpy>

#include <condition_variable>
#include <mutex>
#include <optional>

namespace setupmenutest {

namespace adjustonline {

using Online = context::OnlineScreenAdjustmentContext;
using Adaptor = context::ContextInterfaceMeasureAdjust;

// Lets the job's steps go on step by step as the test opens the gates.
class Gates
{
public:
    void open(int gate)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_open = gate;
        }
        m_changed.notify_all();
    }
    bool wait(int gate)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(60), [&] { return m_open >= gate; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_open = 0;
};

// The job service whose scripted job runs the given steps, with the
// adjustment adaptor made for the screen, in the job's thread.
struct AdjustJobs
{
    using Steps = std::function<void(Adaptor&, jobtest::ScriptedJob&)>;

    explicit AdjustJobs(hmi::component::ProjectHmiPluginProxyProvider& project) : m_project(project)
    {
        jobs.start();
        project.setJobServiceProxy(jobs.proxy);
    }
    ~AdjustJobs()
    {
        gates.open(1000);
        m_project.setJobServiceProxy(nullptr);
        jobs.shutdown();
    }
    std::uint64_t start(context::ContextBase* screen, Steps steps)
    {
        jobs.script = [steps](jobtest::ScriptedJob& job) {
            job.signalStarted();
            {
                job::JobExecutionContext ctx(&job);
                auto adaptor = context::makeAdaptor<Adaptor>(ctx);
                if (adaptor)
                    steps(*adaptor, job);
            }
            job.signalTerminated();
        };
        auto target = std::make_shared<job::JobExecutionTarget>(method::Method(), sample::SampleList(), true);
        auto user = std::make_shared<job::OmsJobUserContext>(0, "test", 0, coreex::MetaData(), screen, false);
        const auto created =
            jobtest::await(jobs.proxy->createJob(jobtest::ServiceRig::kScripted, target, user));
        EXPECT_EQ(created.status, job::component::eJobServiceStatusOk);
        return created.jobId;
    }

    jobtest::ServiceRig jobs;
    Gates gates;
    std::mutex mutex;
    std::vector<std::uint16_t> taken; // the message ids the job took

private:
    hmi::component::ProjectHmiPluginProxyProvider& m_project;
};

// The stored adjustment step of the method.
MFAdjustmentRecord storedAdjustment(resource::component::ResourceServiceProxy& service, const std::string& id)
{
    resource::MethodEditSession read(id);
    service.requestSession(read);
    MFAdjustmentRecord record;
    std::shared_ptr<method::MFNode> step;
    if (read.isActive() &&
        MethodHelper::findMFByType(read.getMethod(), method::MF_Adjustment::kTypeId, step) >= 0)
        record = std::static_pointer_cast<method::MF_Adjustment>(step)->getRecord();
    service.releaseSession(read);
    return record;
}

// The outcome the step reports at its end.
void finish(Adaptor& adaptor, bool passed, const QVector<QString>& results, bool userStop)
{
    adaptor.notifyBooleanResult(passed);
    adaptor.notifyResults(results);
    adaptor.notifyAnalysisFinished(userStop);
}

} // namespace adjustonline

using namespace adjustonline;

// The system baseline from the compartment check to the result screen: the
// check's popup until the holder is in place, the cursor on the chart, the
// results stored as "wl,value;" with the verdict and a history entry of type
// 2, then the result screen over the online screen.
TEST_F(SetupMenuPages, AdjustmentOnlineBaselineRunStoresItsResultsAndShowsTheOutcome)
{
    ASSERT_TRUE(addRecord<resource::InstrumentHistoryRecord_AddSession>());
    for (const auto& m : importexport::adjustmentMethods())
        addMethod(*m);
    ASSERT_NO_FATAL_FAILURE(startEdition("uv"));
    AdjustJobs run(project);
    auto* online = new Online(navigator(), resource::MethodEditSession("Y01"));
    ASSERT_NE(online->getChartModel(), nullptr);
    EXPECT_EQ(online->analysisType(), 18);
    EXPECT_EQ(online->getYUnit(), QString());
    const std::uint64_t job = run.start(online, [&run](Adaptor& adaptor, jobtest::ScriptedJob& job) {
        adaptor.notifyCuvettePos(0, true);
        job::JobMessage message;
        if (job.receiveJobMessage(message, true, 60000)) {
            std::lock_guard<std::mutex> lock(run.mutex);
            run.taken.push_back(message.getMessageId());
        }
        run.gates.wait(1);
        adaptor.notifyCuvettePos(1, false);
        adaptor.notifyValue(2, 0, 3400, "1.0512", QString());
        adaptor.notifyValue(2, 0, 4000, "1.0526", QString());
        run.gates.wait(2);
        finish(adaptor, true, {"340,1.0512", "400,1.0526"}, false);
    });
    online->setJobId(job);
    QSignalSpy initialised(online, &context::UVContextBase::initOpticalPathSuccessful);
    navigator()->pushContext(online);
    page = rig->waitFor("onlineAdjustmentScreen");
    ASSERT_NE(page, nullptr);

    const translator::UVTranslator& tr = translator::UVTranslator::current();
    ASSERT_TRUE(waitForPopup(tr.getAdjustCheckchamberPopInfo513Str()));
    EXPECT_TRUE(testsupport::waitUntil([&] {
        std::lock_guard<std::mutex> lock(run.mutex);
        return run.taken == std::vector<std::uint16_t>{Online::kOpticalPathError};
    }));
    EXPECT_EQ(initialised.count(), 1);
    screenshot("OnlineAdjustmentScreen-compartment");
    run.gates.open(1);
    ASSERT_TRUE(waitGone("okCancelMessage"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return online->updateApplicationChart(); }));
    testsupport::settle();
    // The baseline drawn as it is measured, on a y axis with its labels.
    auto* chart = static_cast<brelantismodel::VuvizChartModel*>(online->getChartModel());
    ASSERT_TRUE(testsupport::waitUntil([&] { return chart->shownPoints().size() == 2; }));
    EXPECT_EQ(chart->shownPoints().front().x, 340.0);
    EXPECT_EQ(chart->shownPoints().back().x, 400.0);
    EXPECT_DOUBLE_EQ(chart->shownPoints().back().y, 1.0526);
    testsupport::renderChart(*chart);
    // The baseline (about 1) is drawn below the chart's top frame, with room
    // above it.
    {
        const qdchart::PixelPoint highest = testsupport::drawnPixel(*chart, chart->shownPoints().back());
        qdchart::ViewPort plot;
        chart->lockChart()->getViewPort(plot);
        EXPECT_GE(highest.y - plot.top, (plot.bottom - plot.top) / 10)
            << "top " << plot.top << ", bottom " << plot.bottom << ", baseline at " << highest.y;
    }
    bool leftLabels = false;
    for (const auto& scale : chart->lockChart()->scales())
        if (auto* automatic = dynamic_cast<const qdchart::AutoScale*>(scale.get()))
            leftLabels = leftLabels || (automatic->position() == qdchart::kSideLeft && automatic->inner() &&
                                        !automatic->inner()->labels().empty());
    EXPECT_TRUE(leftLabels);
    QObject* stop = testsupport::findObject(page, QStringLiteral("stopbutton"));
    ASSERT_NE(stop, nullptr);
    EXPECT_TRUE(stop->property("visible").toBool());
    EXPECT_FALSE(stop->property("enabled").toBool());
    EXPECT_EQ(testsupport::findObject(page, QStringLiteral("scanChart")) != nullptr, true);
    screenshot("OnlineAdjustmentScreen");

    run.gates.open(2);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return qobject_cast<context::AdjustmentResultContext*>(top()) != nullptr; }, 60000));
    auto* result = qobject_cast<context::AdjustmentResultContext*>(top());
    EXPECT_EQ(navigator()->getContextStack().end()[-2], online);
    EXPECT_EQ(online->adjustResults(), (Online::Rows{{"340", "1.0512"}, {"400", "1.0526"}}));
    const MFAdjustmentRecord stored = storedAdjustment(*serviceProxy, "Y01");
    EXPECT_EQ(stored.m_str_results, "340,1.0512;400,1.0526;");
    EXPECT_EQ(stored.m_result, eRESULT_OK);
    EXPECT_EQ(stored.m_measurementDoneTime.size(), 19u);
    const auto history = testsupport::storedHistory(*serviceProxy);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].m_operation_type, eInstrumentHistoryOperationType_BaselineAdjustment);
    EXPECT_EQ(history[0].m_baseline_adjust_value, "1.0512,1.0526");
    EXPECT_EQ(result->adjustResult(), tr.getEResultType_OKStr());
    EXPECT_EQ(result->adjustInfo(), tr.getAdjustSystembaselineOkStr());
    EXPECT_EQ(result->adjustResults(), online->adjustResults());
    EXPECT_EQ(result->jobId(), job);
    page = rig->waitFor("resultAdjustmentScreen");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(shownText("adjustmentResult"), tr.getEResultType_OKStr());
    screenshot("ResultAdjustmentScreen");
    EXPECT_TRUE(testsupport::waitUntil([&] { return !online->storing(); }));
}

// The dark current with a failed verdict: the value stored with "ERROR",
// a history entry of type 1, and "Failed" with the fail text.
TEST_F(SetupMenuPages, AdjustmentOnlineDarkCurrentFailureIsStoredAndShownAsFailed)
{
    ASSERT_TRUE(addRecord<resource::InstrumentHistoryRecord_AddSession>());
    for (const auto& m : importexport::adjustmentMethods())
        addMethod(*m);
    AdjustJobs run(project);
    auto* online = new Online(navigator(), resource::MethodEditSession("Z01"));
    EXPECT_EQ(online->getChartModel(), nullptr);
    EXPECT_EQ(online->analysisType(), 19);
    const std::uint64_t job = run.start(online, [&run](Adaptor& adaptor, jobtest::ScriptedJob&) {
        adaptor.notifyValue(1, 0, 0, "0.5", QString());
        run.gates.wait(1);
        finish(adaptor, false, {"0.5"}, false);
    });
    online->setJobId(job);
    navigator()->pushContext(online);
    page = rig->waitFor("onlineAdjustmentScreen");
    ASSERT_NE(rig->waitFor("adjustmentStatus"), nullptr);
    screenshot("OnlineAdjustmentScreen-darkcurrent");
    run.gates.open(1);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return qobject_cast<context::AdjustmentResultContext*>(top()) != nullptr; }, 60000));
    const MFAdjustmentRecord stored = storedAdjustment(*serviceProxy, "Z01");
    EXPECT_EQ(stored.m_str_results, "0.5");
    EXPECT_EQ(stored.m_result, eRESULT_ERROR);
    const auto history = testsupport::storedHistory(*serviceProxy);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].m_operation_type, eInstrumentHistoryOperationType_DarkCurrentAdjustment);
    EXPECT_EQ(history[0].m_darkCurrent_adjust_value, "0.5");
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    page = rig->waitFor("resultAdjustmentScreen");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(shownText("adjustmentResult"), tr.getEResultType_FailStr());
    EXPECT_EQ(shownText("adjustmentInfo"), tr.getAdjustDarkcurrentFailStr());
    QObject* word = testsupport::findObject(page, QStringLiteral("adjustmentResult"));
    EXPECT_EQ(word->property("color").value<QColor>(), QColor(226, 0, 26));
    screenshot("ResultAdjustmentScreen-failed");
}

// The history leased by another writer refuses the adjustment's entry: it is
// kept for the next start, and a start that finds the history still refusing
// keeps it again; the start after enters it once.
TEST_F(SetupMenuPages, AdjustmentOnlineEntryTheHistoryRefusesWaitsForTheNextStart)
{
    ASSERT_TRUE(addRecord<resource::InstrumentHistoryRecord_AddSession>());
    for (const auto& m : importexport::adjustmentMethods())
        addMethod(*m);
    std::optional<testsupport::ForeignLease<resource::InstrumentHistoryRecord_EditSession>> writer;
    writer.emplace(serviceProxy, "InstrumentHistory");
    ASSERT_TRUE(writer->isActive());
    AdjustJobs run(project);
    auto* online = new Online(navigator(), resource::MethodEditSession("Z01"));
    const std::uint64_t job = run.start(online, [&run](Adaptor& adaptor, jobtest::ScriptedJob&) {
        adaptor.notifyValue(1, 0, 0, "0.5", QString());
        run.gates.wait(1);
        finish(adaptor, true, {"0.5"}, false);
    });
    online->setJobId(job);
    navigator()->pushContext(online);
    page = rig->waitFor("onlineAdjustmentScreen");
    ASSERT_NE(page, nullptr);
    run.gates.open(1);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return qobject_cast<context::AdjustmentResultContext*>(top()) != nullptr; }, 60000));
    EXPECT_EQ(storedAdjustment(*serviceProxy, "Z01").m_str_results, "0.5");
    EXPECT_EQ(testsupport::keptHistoryEntries(roots.dataRoot()).size(), 1u);

    Hesk3Help::enter_kept_serviceHistory_operations(serviceProxy);
    EXPECT_EQ(testsupport::keptHistoryEntries(roots.dataRoot()).size(), 1u) << "let go before the history took it";
    writer.reset();
    EXPECT_TRUE(testsupport::storedHistory(*serviceProxy).empty());

    Hesk3Help::enter_kept_serviceHistory_operations(serviceProxy);
    const auto history = testsupport::storedHistory(*serviceProxy);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].m_operation_type, eInstrumentHistoryOperationType_DarkCurrentAdjustment);
    EXPECT_EQ(history[0].m_darkCurrent_adjust_value, "0.5");
    EXPECT_TRUE(testsupport::keptHistoryEntries(roots.dataRoot()).empty());
}

// A stop the job reports outside service mode: nothing stored, no history,
// and the result screen of the stop; the dark current shows "Stop", the
// baseline its stopped chart.
TEST_F(SetupMenuPages, AdjustmentOnlineStopStoresNothingAndShowsTheStop)
{
    ASSERT_TRUE(addRecord<resource::InstrumentHistoryRecord_AddSession>());
    for (const auto& m : importexport::adjustmentMethods())
        addMethod(*m);
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    const struct
    {
        const char* method;
        const char* shot;
        QString word;
    } cases[] = {{"Z01", "ResultAdjustmentScreen-stopped", tr.getEResultType_STOPPEDStr()},
                 {"Y01", "ResultAdjustmentScreen-stopped_baseline", QString()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        const MFAdjustmentRecord before = storedAdjustment(*serviceProxy, c.method);
        AdjustJobs run(project);
        auto* online = new Online(navigator(), resource::MethodEditSession(c.method));
        const std::uint64_t job = run.start(online, [](Adaptor& adaptor, jobtest::ScriptedJob& job) {
            // The user's stop reaches the step, which ends the run.
            job::JobMessage message;
            job.receiveJobMessage(message, true, 60000);
            finish(adaptor, false, {}, message.getMessageId() == Online::kUserStop);
        });
        online->setJobId(job);
        navigator()->pushContext(online);
        page = rig->waitFor("onlineAdjustmentScreen");
        online->stopButtonEvent();
        EXPECT_TRUE(online->getIsMeasurementStopped());
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return qobject_cast<context::AdjustmentResultContext*>(top()) != nullptr; }, 60000));
        auto* result = qobject_cast<context::AdjustmentResultContext*>(top());
        EXPECT_TRUE(result->isUserStop());
        EXPECT_TRUE(result->bAdjustRes());
        EXPECT_EQ(result->adjustResult(), c.word);
        EXPECT_EQ(online->jobId(), 0u);
        EXPECT_EQ(storedAdjustment(*serviceProxy, c.method).m_str_results, before.m_str_results);
        EXPECT_TRUE(testsupport::storedHistory(*serviceProxy).empty());
        page = rig->waitFor("resultAdjustmentScreen");
        ASSERT_NE(page, nullptr);
        QObject* tab = testsupport::findObject(page, QStringLiteral("tab0"));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->property("text").toString(), tr.getMeasurementStr());
        if (c.word.isEmpty()) {
            ASSERT_NE(rig->waitFor("scanStopped"), nullptr);
            EXPECT_TRUE(rig->find("scanStopped")->property("visible").toBool());
        } else {
            EXPECT_EQ(shownText("adjustmentInfo"), tr.getAdjustDarkcurrentStopStr());
        }
        screenshot(c.shot);
        navigator()->resetContextStack();
        testsupport::settle();
    }
}

// In service mode a stop leaves the online screen once, towards the service
// home under it; its method id leaves the remote service's registry.
TEST_F(SetupMenuPages, AdjustmentOnlineServiceStopLeavesOnceToTheServiceHome)
{
    for (const auto& m : importexport::adjustmentMethods())
        addMethod(*m);
    auto* serviceHome = new testsupport::PageStandIn(navigator(), QStringLiteral("Service"));
    navigator()->pushContext(serviceHome);
    auto* online = new Online(navigator(), resource::MethodEditSession("Y01"));
    online->setIsServiceMode(true);
    context::HeskContextManager::instance().addContext("Y01", online);
    navigator()->pushContext(online);
    QSignalSpy left(online, &Online::goServiceHome);
    online->analysis_done(true);
    online->analysis_done(true);
    ASSERT_TRUE(left.wait(10000) || left.count() == 1);
    testsupport::settle();
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(top(), serviceHome);
    EXPECT_EQ(context::HeskContextManager::instance().findContext("Y01"), nullptr);
    navigator()->resetContextStack();
}

// The lid: one popup with one beep however often the lid opens, closed when
// it closes; a closed lid without a popup does nothing.
TEST_F(SetupMenuPages, AdjustmentOnlineLidPopupOpensOnceAndClosesWithTheLid)
{
    for (const auto& m : importexport::adjustmentMethods())
        addMethod(*m);
    auto* online = new Online(navigator(), resource::MethodEditSession("Z01"));
    navigator()->pushContext(online);
    page = rig->waitFor("onlineAdjustmentScreen");
    QSignalSpy closed(online, &context::UVContextBase::closeLidPopUp);
    online->setLidCloseStatus(true, false);
    EXPECT_EQ(closed.count(), 0);
    online->setLidCloseStatus(false, false);
    online->setLidCloseStatus(false, true);
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    ASSERT_TRUE(waitForPopup(tr.getPopuplidisopencontentStr()));
    EXPECT_TRUE(online->lidPopupShown());
    EXPECT_FALSE(online->lidCloseStatus());
    screenshot("OnlineAdjustmentScreen-lid");
    online->setLidCloseStatus(true, false);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(waitGone("okCancelMessage"));
    EXPECT_FALSE(online->lidPopupShown());
    navigator()->resetContextStack();
}

// A method without its adjustment step: no chart, and its end stores
// nothing but still shows the outcome.
TEST_F(SetupMenuPages, AdjustmentOnlineWithoutAdjustmentStepStoresNothing)
{
    ASSERT_TRUE(addRecord<resource::InstrumentHistoryRecord_AddSession>());
    addMethod(testsupport::makeMethod("Y01", "Baseline", 18, true));
    auto* online = new Online(navigator(), resource::MethodEditSession("Y01"));
    EXPECT_EQ(online->getChartModel(), nullptr);
    navigator()->pushContext(online);
    online->setAdjustmentResults({"340,0.1", "nocomma"});
    EXPECT_EQ(online->adjustResults(), (Online::Rows{{"340", "0.1"}, {"nocomma", "nocomma"}}));
    online->saveResultToDB(true);
    online->analysis_done(false);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return qobject_cast<context::AdjustmentResultContext*>(top()) != nullptr; }));
    EXPECT_TRUE(testsupport::storedHistory(*serviceProxy).empty());
    navigator()->resetContextStack();
}

// The stored text of the results and the history entry made from it.
TEST(AdjustmentOnlineTexts, ResultsTextAndHistoryEntry)
{
    const struct
    {
        int type;
        Online::Rows rows;
        std::string text;
        EInstrumentHistoryOperationType operation;
        std::string historyValue;
    } cases[] = {
        {18,
         {{"340", "0.0012"}, {"400", "0.0015"}},
         "340,0.0012;400,0.0015;",
         eInstrumentHistoryOperationType_BaselineAdjustment,
         "0.0012,0.0015"},
        {18,
         {{"nocomma", "nocomma"}},
         "nocomma,nocomma;",
         eInstrumentHistoryOperationType_BaselineAdjustment,
         "nocomma"},
        {18, {}, "", eInstrumentHistoryOperationType_BaselineAdjustment, ""},
        {19, {{"0.5"}}, "0.5", eInstrumentHistoryOperationType_DarkCurrentAdjustment, "0.5"},
        {19, {{"0.5"}, {"0.7"}}, "0.50.7", eInstrumentHistoryOperationType_DarkCurrentAdjustment, "0.50.7"},
    };
    for (const auto& c : cases) {
        const std::string text = Online::resultsText(c.type, c.rows);
        EXPECT_EQ(text, c.text);
        const InstrumentHistoryOperationRecord entry =
            Online::historyEntryOf(c.type, QString::fromStdString(text));
        EXPECT_EQ(entry.m_operation_type, c.operation) << text;
        EXPECT_EQ(c.type == 18 ? entry.m_baseline_adjust_value : entry.m_darkCurrent_adjust_value,
                  c.historyValue)
            << text;
    }
}

} // namespace setupmenutest
