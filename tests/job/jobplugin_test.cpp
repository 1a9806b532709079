// The job-service plug-in: the jobs' proxy set, the job states for the
// screens and the pruning of the stored result history.
#include "support/job_run_rig.h"

#include "coreex/TimerService.h"
#include "coreex/TimerServiceProxy.h"
#include "hmi/HmiProxy.h"
#include "job/Job.h"
#include "job/component/JobServicePlugin.h"
#include "job/component/JobServicePluginProxyProvider.h"
#include "job/interaction/InteractionServiceProxy.h"
#include "remoteservice/transferhelper/TransferHelperProxy.h"
#include "resource/ResultSessions.h"
#include "protocolservice/ProtocolServiceProxy.h"
#include "setup/RunMode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

using namespace jobtest;
using namespace job;
using namespace job::component;

namespace {

// A provider with every proxy of the set; the proxies are never called.
struct FullProvider
{
    explicit FullProvider(bool withTransferHelper = true)
    {
        provider.setResourceServiceProxy(
            std::make_shared<resource::component::ResourceServiceProxy>(nullptr));
        provider.setTimerServiceProxy(std::make_shared<timer::component::TimerServiceProxy>(nullptr));
        provider.setHmiProxy(std::make_shared<hmi::component::HmiProxy>(nullptr));
        provider.setInteractionServiceProxy(
            std::make_shared<interaction::component::InteractionServiceProxy>(nullptr, nullptr));
        provider.setResultServiceProxy(
            std::make_shared<result::component::ResultServiceProxy>(nullptr, nullptr));
        provider.setJobServiceProxy(std::make_shared<JobServiceProxy>(nullptr, nullptr));
        if (withTransferHelper)
            provider.setTransferHelperProxy(
                std::make_shared<transferhelper::component::TransferHelperProxy>(nullptr, nullptr));
        provider.setProtocolServiceProxy(
            std::make_shared<protocolservice::component::ProtocolServiceProxy>(nullptr, nullptr));
    }
    JobServicePluginProxyProvider provider{nullptr};
};

} // namespace

TEST(JobServicePlugin, FillsTheProxySetOnceAndRejectsJobsWhileASlotIsEmpty)
{
    FullProvider full;
    JobServicePlugin plugin(&full.provider);
    Job first(1, 0), second(2, 0);
    EXPECT_TRUE(plugin.prepareJob(first));
    EXPECT_EQ(first.getExecutionContext()->getServiceProxies(), &plugin.proxySet());
    const auto resources = plugin.proxySet().getResourceServiceProxy();
    full.provider.setResourceServiceProxy(
        std::make_shared<resource::component::ResourceServiceProxy>(nullptr));
    EXPECT_TRUE(plugin.prepareJob(second));
    EXPECT_EQ(plugin.proxySet().getResourceServiceProxy(), resources); // kept from the first job

    // Through the service: a provider without the transfer helper rejects.
    FullProvider partial(false);
    JobServicePlugin incomplete(&partial.provider);
    ServiceRig rig;
    rig.service.detachPlugin(&rig.plugin);
    rig.service.attachPlugin(&incomplete);
    rig.start();
    auto target = std::make_shared<JobExecutionTarget>(method::Method(), sample::SampleList(), true);
    const auto created = await(rig.proxy->createJob(0, target, std::make_shared<JobUserContext>(0, "", 0)));
    EXPECT_EQ(created.status, eJobServiceStatusRejected);
    EXPECT_FALSE(incomplete.proxySet().isComplete());
    rig.shutdown();
    rig.service.detachPlugin(&incomplete);
}

TEST(ResultHistory, LimitsAndClassesOfAPass)
{
    struct Case
    {
        const char* what;
        int normal;
        int performance;
        std::vector<std::string> deleted;
    };
    const Case cases[] = {
        {"at the limits", 100, 20, {}},
        {"one normal result over", 101, 0, {"N0"}},
        {"two performance results over", 0, 22, {"P0", "P1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HistoryStore history;
        history.addSeries("N", 1, c.normal);
        history.addSeries("P", 7, c.performance);
        history.add("U", 0, HistoryStore::minute(0)); // no class: kept, not counted
        history.add("X", 99, HistoryStore::minute(0));
        const std::set<std::string> before = history.names();
        AlwaysLog log;
        history.prune();
        std::set<std::string> expected = before;
        for (const auto& name : c.deleted)
            expected.erase(name);
        EXPECT_EQ(history.names(), expected);
        const bool trimmed = !c.deleted.empty();
        EXPECT_EQ(log.text().find("successfully deleting Redundancy") != std::string::npos, trimmed)
            << log.text();
    }
}

// A pass ends once it has deleted an unwanted result (the next one goes on);
// a result that cannot go does not stop the trimming.
TEST(ResultHistory, APassEndsAfterAnUnwantedResultWentAndAHeldOneStopsNothing)
{
    HistoryStore history;
    history.add("failed", 1, HistoryStore::minute(0), 3);
    history.add("service", 24, HistoryStore::minute(0));
    history.add("stuck", 26, HistoryStore::minute(0)); // held by a reader: cannot go
    history.addSeries("N", 2, 101);
    auto reader = history.hold("stuck");
    ASSERT_TRUE(reader.isActive());
    AlwaysLog log;
    history.prune();
    std::set<std::string> left = history.names();
    EXPECT_EQ(left.count("failed") + left.count("service"), 1u);
    EXPECT_EQ(left.count("N0"), 1u); // not trimmed in that pass
    history.prune();
    left = history.names();
    EXPECT_EQ(left.count("failed") + left.count("service"), 0u);
    EXPECT_EQ(left.count("N0"), 1u);
    history.prune();
    left = history.names();
    EXPECT_EQ(left.count("stuck"), 1u);
    EXPECT_EQ(left.count("N0"), 0u); // trimmed although "stuck" stayed
    EXPECT_EQ(left.size(), 101u);
    EXPECT_NE(log.text().find("result stuck is in use, not deleted"), std::string::npos) << log.text();
    history.resources->releaseSession(reader);
}

TEST(ResultHistory, TrimmingGoesFromTheOldestAndMakesUpForARefusal)
{
    HistoryStore history;
    history.addSeries("P", 7, 20);
    // A row whose date cannot be read counts as the newest.
    history.add("undated", 7, "yesterday");
    // Two oldest rows with one date: the later in the list goes first.
    history.add("twinA", 7, "2023-01-09 07:00:00");
    history.add("twinB", 7, "2023-01-09 07:00:00");
    auto reader = history.hold("twinB");
    ASSERT_TRUE(reader.isActive());
    history.prune(); // 23 rows: three go; twinB is held, so one newer row goes in its place
    const std::set<std::string> left = history.names();
    EXPECT_EQ(left.count("twinA"), 0u);
    EXPECT_EQ(left.count("twinB"), 1u);
    EXPECT_EQ(left.count("P0"), 0u);
    EXPECT_EQ(left.count("P1"), 0u);
    EXPECT_EQ(left.count("P2"), 1u);
    EXPECT_EQ(left.count("undated"), 1u);
    EXPECT_EQ(left.size(), 20u);
    history.resources->releaseSession(reader);
}

TEST(ResultHistory, ATerminatedJobPrunesOutsideServiceModeOnly)
{
    HistoryStore history;
    history.add("failed", 1, HistoryStore::minute(0), 5);
    JobServicePluginProxyProvider provider{nullptr};
    provider.setResourceServiceProxy(history.resources);
    JobServicePlugin plugin(&provider);
    JobStatusEvent terminated;
    terminated._job_id = 3;
    terminated._new_state = eJobStateTerminated;
    const std::int32_t saved = g_ApplicationMode;
    g_ApplicationMode = 2;
    plugin.onJobStatusChanged(terminated);
    EXPECT_EQ(history.names().count("failed"), 1u);
    g_ApplicationMode = 0;
    plugin.onJobStatusChanged(terminated);
    EXPECT_EQ(history.names().count("failed"), 0u);
    g_ApplicationMode = saved;
}
