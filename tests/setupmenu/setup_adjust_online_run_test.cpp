// A whole system baseline adjustment on the simulated measuring cell, from
// the adjustment screen's Start through the compartment popup to the result
// screen: the method runs as a real job (job, resource and result services
// with the method's steps), its adjustment step drives the online screen,
// and the outcome lands in the stored method and the instrument history.

#include "setupmenu/setupmenu_rig.h"

#include "context/AdjustmentResultContext.h"
#include "context/OnlineScreenAdjustmentContext.h"
#include "context/SetupAdjustmentContext.h"
#include "importexport/FactoryMethods.h"
#include "job/JobSamsara.h"
#include "methods/MF_Adjustment.h"
#include "methods/MethodHelper.h"
#include "resource/settings/AdjustmentRecord.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "support/job_run_rig.h"
#include "support/stored_history.h"

namespace setupmenutest {

namespace adjustrun {

// Method jobs over the rig's store: the job service whose jobs get the
// resource, result and job service proxies, and the result service.
struct MethodJobs
{
    explicit MethodJobs(const std::shared_ptr<resource::component::ResourceServiceProxy>& resources)
    {
        JobSamsara::instance().resetForTesting();
        MethodHelper::setBeepOutput([](job::JobExecutionContext&, int) {});
        resultProvider.setResourceServiceProxy(resources);
        resultProvider.setResultServiceInternalProxy(resultInternal);
        result::ResultFactory::destroyInstance();
        resultScheduler.start();
        EXPECT_TRUE(jobtest::await(resultProxy->systemStartInProgress()));
        jobs.provider.setResourceServiceProxy(resources);
        jobs.provider.setResultServiceProxy(resultProxy);
        proxies.setResourceServiceProxy(resources);
        proxies.setResultServiceProxy(resultProxy);
        proxies.setJobServiceProxy(jobs.proxy);
        jobs.plugin.proxies = &proxies;
        jobs.start();
    }
    ~MethodJobs()
    {
        jobs.proxy->terminateJobs();
        jobtest::eventually([&] { return jobtest::await(jobs.proxy->getJobs(0)).jobIds.empty(); }, 60000);
        jobs.shutdown();
        resultScheduler.stop();
        result::ResultFactory::destroyInstance();
        MethodHelper::setBeepOutput(nullptr);
        JobSamsara::instance().resetForTesting();
    }

    core::mfcall_scheduler resultScheduler{"ResultServiceScheduler"};
    result::component::ResultServiceProxyProvider resultProvider;
    result::component::ResultService resultService{&resultProvider};
    std::shared_ptr<result::component::ResultServiceProxy> resultProxy =
        std::make_shared<result::component::ResultServiceProxy>(&resultScheduler, &resultService);
    std::shared_ptr<result::component::ResultServiceInternalProxy> resultInternal =
        std::make_shared<result::component::ResultServiceInternalProxy>(&resultScheduler, &resultService);
    jobtest::ServiceRig jobs;
    job::JobServiceProxies proxies;
};

void storeAdjustmentSetting(resource::component::ResourceServiceProxy& service)
{
    if (resource::ResourceHandlerManager::findHandler(resource::AdjustmentRecord_Session::getResourceType()) ==
        nullptr)
        resource::ResourceHandlerManager::registerHandler(new resource::AdjustmentRecord_ResourceHandler);
    resource::AdjustmentRecord_AddSession add;
    service.requestSession(add);
    ASSERT_TRUE(add.isActive());
    ASSERT_TRUE(add.commit());
    service.releaseSession(add);
}

} // namespace adjustrun

TEST_F(SetupMenuPages, AdjustmentOnlineRealBaselineRunOnTheSimulatedCellEndsOnOk)
{
    ASSERT_NO_FATAL_FAILURE(startCell("uv"));
    ASSERT_NO_FATAL_FAILURE(adjustrun::storeAdjustmentSetting(*serviceProxy));
    ASSERT_TRUE(addRecord<resource::InstrumentHistoryRecord_AddSession>());
    for (const auto& m : importexport::adjustmentMethods())
        addMethod(*m);
    ASSERT_TRUE(cell.control("position=1"));
    // The edition the steps go by, as the start-up sets it from the cell.
    const std::int32_t edition = g_InstrumentType.exchange(2);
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
    g_InstrumentType = edition;
}

} // namespace setupmenutest
