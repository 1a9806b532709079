// The adjustment screen on the simulated measuring cell: the choices of the
// edition, the choice kept in "AdjustmentSetting", the compartment popup
// that comes back until the holder is in place, the job of the chosen
// method, and a popup withdrawn by the program.

#include "setupmenu/setupmenu_rig.h"

#include "context/setupmenu/OnlineScreenAdjustmentContext.h"
#include "context/setupmenu/SetupAdjustmentContext.h"
#include "importexport/FactoryMethods.h"
#include "methods/steps/MF_Adjustment.h"
#include "methods/helper/MethodHelper.h"
#include "resource/settings/AdjustmentRecord.h"
#include "support/job_rig.h"

#include <QSignalSpy>

#include <mutex>

namespace setupmenutest {

namespace {

EAdjustment storedAdjustment(resource::component::ResourceServiceProxy& service)
{
    resource::AdjustmentRecord_ReadSession read("AdjustmentSetting");
    service.requestSession(read);
    const EAdjustment type =
        read.isActive() ? read.getRecord().m_adjustmenttype : static_cast<EAdjustment>(-1);
    service.releaseSession(read);
    return type;
}

} // namespace

TEST_F(SetupMenuPages, AdjustmentOnTheUvEditionOffersTheBaselineOnly)
{
    ASSERT_NO_FATAL_FAILURE(storeAdjustmentSetting());
    ASSERT_NO_FATAL_FAILURE(startEdition("uv"));
    openSetup();
    tapOnPage("setupAdjustmentButton");
    auto* screen = shownScreen<context::SetupAdjustmentContext>("setupAdjustmentPage");
    ASSERT_NE(screen, nullptr);
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    EXPECT_EQ(gridRows("adjustmentTable"),
              (QList<QStringList>{{tr.getAdjustmentStr(), tr.getAdjustment_SystembaselineStr()}}));
    screenshot("Setup_Adjustment");
    tapOnPage("tableCell1");
    QObject* choices = rig->waitFor("adjustmentChoices");
    ASSERT_NE(choices, nullptr);
    EXPECT_EQ(choices->property("itemsNumber").toInt(), 1);
    screenshot("Setup_Adjustment-choices");
}

TEST_F(SetupMenuPages, AdjustmentChoiceIsStoredWhenTheScreenIsLeft)
{
    ASSERT_NO_FATAL_FAILURE(storeAdjustmentSetting());
    ASSERT_NO_FATAL_FAILURE(startEdition("vis"));
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    auto* screen = new context::SetupAdjustmentContext(navigator());
    navigator()->pushContext(screen);
    page = rig->waitFor("setupAdjustmentPage");
    QSignalSpy changed(screen, &context::SetupAdjustmentContext::adjustmentChanged);
    screen->setAdjustment(QStringLiteral("something else"));
    screen->setAdjustment(tr.getAdjustment_SystembaselineStr());
    EXPECT_EQ(changed.count(), 0);
    tapOnPage("tableCell1");
    QObject* choices = rig->waitFor("adjustmentChoices");
    ASSERT_NE(choices, nullptr);
    EXPECT_EQ(choices->property("itemsNumber").toInt(), 2);
    QMetaObject::invokeMethod(choices, "itemselected", Q_ARG(QString, tr.getAdjustment_DarkcurrentStr()));
    testsupport::settle();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(screen->analysisType(), 19);
    EXPECT_EQ(screen->measurementType(), 1);
    EXPECT_EQ(screen->pageTitle(), tr.getAdjustDarkcurrentTitleStr());
    EXPECT_EQ(storedAdjustment(*serviceProxy), eAdjustment_Systembaseline);
    screen->goHomeButtonEvent();
    testsupport::settle();
    EXPECT_EQ(storedAdjustment(*serviceProxy), eAdjustment_Darkcurrent);
}

TEST_F(SetupMenuPages, AdjustmentAsksAgainUntilTheHolderIsInPlaceThenStartsTheMethod)
{
    ASSERT_NO_FATAL_FAILURE(storeAdjustmentSetting());
    ASSERT_NO_FATAL_FAILURE(startCell("vis"));
    for (const auto& m : importexport::adjustmentMethods())
        addMethod(*m);
    // The job service, whose method jobs only record what they were given.
    jobtest::ServiceRig jobs;
    std::mutex startedMutex;
    std::shared_ptr<jobtest::ScriptedJob> started;
    jobs.factory->registerCreator(0, [&](std::uint64_t id) {
        auto job = std::make_shared<jobtest::ScriptedJob>(id, 0, jobtest::runUntilTerminate);
        std::lock_guard<std::mutex> lock(startedMutex);
        started = job;
        return job;
    });
    jobs.start();
    project.setJobServiceProxy(jobs.proxy);
    ASSERT_TRUE(cell.control("position=0"));
    auto* screen = new context::SetupAdjustmentContext(navigator());
    navigator()->pushContext(screen);
    page = rig->waitFor("setupAdjustmentPage");
    screen->startButtonEvent();
    ASSERT_NE(rig->waitFor("okCancelButton1"), nullptr);
    // A second Start while the worker waits does nothing.
    screen->startButtonEvent();
    screenshot("Setup_Adjustment-compartment");
    rig->tap("okCancelButton1");
    // No holder: the popup comes again.
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig->find("okCancelButton1") == nullptr; }));
    ASSERT_NE(rig->waitFor("okCancelButton1"), nullptr);
    EXPECT_TRUE(screen->workerRunning());
    EXPECT_EQ(g_AllClicksDisabled, 0);
    ASSERT_TRUE(cell.control("position=1"));
    rig->tap("okCancelButton1");
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return qobject_cast<context::OnlineScreenAdjustmentContext*>(top()) != nullptr; }, 60000));
    auto* online = qobject_cast<context::OnlineScreenAdjustmentContext*>(top());
    EXPECT_NE(online->jobId(), 0u);
    EXPECT_FALSE(online->isServiceMode());
    EXPECT_EQ(g_AllClicksDisabled, 0);
    EXPECT_FALSE(screen->workerRunning());
    // The job runs the system baseline method.
    std::shared_ptr<jobtest::ScriptedJob> job;
    {
        std::lock_guard<std::mutex> lock(startedMutex);
        job = started;
    }
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->getJobId(), online->jobId());
    auto* target = dynamic_cast<job::JobExecutionTarget*>(job->getExecutionTarget());
    ASSERT_NE(target, nullptr);
    std::shared_ptr<method::MFNode> step;
    ASSERT_GE(MethodHelper::findMFByType(target->getMethod(), method::MF_Adjustment::kTypeId, step), 0);
    EXPECT_EQ(std::dynamic_pointer_cast<method::MF_Adjustment>(step)->getRecord().m_adjustType,
              eAdjustment_Systembaseline);
    navigator()->resetContextStack();
    project.setJobServiceProxy(nullptr);
}

TEST_F(SetupMenuPages, AdjustmentPopupWithdrawnEndsTheWorkerAndTheNextStartRuns)
{
    ASSERT_NO_FATAL_FAILURE(storeAdjustmentSetting());
    auto* screen = new context::SetupAdjustmentContext(navigator());
    navigator()->pushContext(screen);
    page = rig->waitFor("setupAdjustmentPage");
    screen->startButtonEvent();
    ASSERT_NE(rig->waitFor("okCancelButton1"), nullptr);
    ASSERT_TRUE(screen->workerRunning());
    rig->controller().cancelAllInteractions();
    EXPECT_TRUE(testsupport::waitUntil([&] { return !screen->workerRunning(); }));
    EXPECT_EQ(navigator()->getContextStack().back(), screen);
    screen->startButtonEvent();
    EXPECT_NE(rig->waitFor("okCancelButton1"), nullptr);
    EXPECT_TRUE(screen->workerRunning());
    // The screen's end ends the waiting worker; no job starts.
    screen->goBackButtonEvent();
    testsupport::settle();
}

TEST_F(SetupMenuPages, AdjustmentWithoutItsMethodStartsNoJobAndFreesTheClicks)
{
    ASSERT_NO_FATAL_FAILURE(storeAdjustmentSetting());
    auto* screen = new context::SetupAdjustmentContext(navigator());
    navigator()->pushContext(screen);
    page = rig->waitFor("setupAdjustmentPage");
    g_AllClicksDisabled = 1;
    screen->startBlankMeasurement();
    EXPECT_EQ(g_AllClicksDisabled, 0);
    EXPECT_EQ(top(), screen);
}

} // namespace setupmenutest
