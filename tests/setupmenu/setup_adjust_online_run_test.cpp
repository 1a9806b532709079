// A whole system baseline adjustment on the simulated measuring cell, from
// the adjustment screen's Start through the compartment popup to the result
// screen: the method runs as a real job (job, resource and result services
// with the method's steps), its adjustment step drives the online screen,
// and the outcome lands in the stored method and the instrument history.

#include "setupmenu/setupmenu_rig.h"

#include "context/setupmenu/AdjustmentResultContext.h"
#include "context/setupmenu/OnlineScreenAdjustmentContext.h"
#include "context/setupmenu/SetupAdjustmentContext.h"
#include "importexport/FactoryMethods.h"
#include "job/JobSamsara.h"
#include "methods/steps/MF_Adjustment.h"
#include "methods/helper/MethodHelper.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "support/job_run_rig.h"
#include "support/stored_history.h"

namespace setupmenutest {

namespace adjustrun {

// Method jobs over the rig's store; a job still running ends before the
// services go.
struct MethodJobs : jobtest::MethodJobServices
{
    using MethodJobServices::MethodJobServices;
    ~MethodJobs()
    {
        jobs.proxy->terminateJobs();
        jobtest::eventually([&] { return jobtest::await(jobs.proxy->getJobs(0)).jobIds.empty(); }, 60000);
    }
};

} // namespace adjustrun

TEST_F(SetupMenuPages, AdjustmentOnlineRealBaselineRunOnTheSimulatedCellEndsOnOk)
{
    ASSERT_NO_FATAL_FAILURE(startCell("uv"));
    ASSERT_NO_FATAL_FAILURE(storeAdjustmentSetting());
    ASSERT_TRUE(addRecord<resource::InstrumentHistoryRecord_AddSession>());
    for (const auto& m : importexport::adjustmentMethods())
        addMethod(*m);
    ASSERT_TRUE(cell.control("position=1"));
    JobSamsara::instance().resetForTesting();
    MethodHelper::setBeepOutput([](job::JobExecutionContext&, int) {});
    adjustrun::MethodJobs run(serviceProxy);
    project.setJobServiceProxy(run.jobs.proxy);

    auto* screen = new context::SetupAdjustmentContext(navigator());
    navigator()->pushContext(screen);
    page = rig->waitFor("setupAdjustmentPage");
    screen->startButtonEvent();
    ASSERT_NE(rig->waitFor("okCancelButton1"), nullptr);
    rig->tap("okCancelButton1");
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return qobject_cast<context::OnlineScreenAdjustmentContext*>(top()) != nullptr; }, 60000));
    auto* online = qobject_cast<context::OnlineScreenAdjustmentContext*>(top());
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return qobject_cast<context::AdjustmentResultContext*>(top()) != nullptr; }, 240000));
    auto* result = qobject_cast<context::AdjustmentResultContext*>(top());
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    EXPECT_EQ(result->adjustResult(), tr.getEResultType_OKStr());
    EXPECT_FALSE(result->isUserStop());
    // 190 nm to 1000 nm on the UV edition, each as "wl,value;".
    ASSERT_EQ(online->adjustResults().size(), 811u);
    EXPECT_EQ(online->adjustResults().front().front(), "190");

    resource::MethodEditSession read("Y01");
    serviceProxy->requestSession(read);
    ASSERT_TRUE(read.isActive());
    std::shared_ptr<method::MFNode> step;
    ASSERT_GE(MethodHelper::findMFByType(read.getMethod(), method::MF_Adjustment::kTypeId, step), 0);
    const MFAdjustmentRecord stored = std::static_pointer_cast<method::MF_Adjustment>(step)->getRecord();
    serviceProxy->releaseSession(read);
    EXPECT_EQ(stored.m_result, eRESULT_OK);
    EXPECT_EQ(stored.m_str_results.rfind("190,", 0), 0u);
    EXPECT_EQ(std::count(stored.m_str_results.begin(), stored.m_str_results.end(), ';'), 811);
    EXPECT_NE(stored.m_str_results.find(";1000,"), std::string::npos);
    const auto history = testsupport::storedHistory(*serviceProxy);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].m_operation_type, eInstrumentHistoryOperationType_BaselineAdjustment);
    EXPECT_EQ(std::count(history[0].m_baseline_adjust_value.begin(), history[0].m_baseline_adjust_value.end(), ','),
              810);
    page = rig->waitFor("resultAdjustmentScreen");
    ASSERT_NE(page, nullptr);
    screenshot("ResultAdjustmentScreen-simulated_run");
    navigator()->resetContextStack();
    testsupport::settle();
    project.setJobServiceProxy(nullptr);
    MethodHelper::setBeepOutput(nullptr);
}

} // namespace setupmenutest
