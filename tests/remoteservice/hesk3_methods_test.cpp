// The remote-service plug-in's method starts with the real job service and
// stored methods of probe steps under the service codes, without screens:
// the starts it refuses before any screen, and a screen that never opens.
// The runs on the real home screen are in tests/service.

#include "context/shared/ContextBase.h"
#include "context/shared/HeskContextManager.h"
#include "remoteservice/hesk3/HeskServicePlugin.h"
#include "remoteservice/hesk3/HeskServicePluginProxyProvider.h"
#include "setup/SystemInfo.h"
#include "support/job_run_rig.h"
#include "support/logcapture.h"
#include "support/titled_method.h"
#include "support/edition.h"

#include <gtest/gtest.h>

using hesk3::component::HeskServicePlugin;
using jobtest::ProbeStep;

namespace {

// The plug-in alone with the real job service and no user interface: no
// screen ever opens for a method.
struct MethodRuns : ::testing::Test
{
    testsupport::HostRoots roots;
    jobtest::JobRunRig run;
    testsupport::StepFactoryScope steps;
    hesk3::component::HeskServicePluginProxyProvider provider{nullptr};
    HeskServicePlugin plugin{&provider};

    void SetUp() override
    {
        run.jobs.start();
        edition.set(2);
        provider.setResourceServiceProxy(run.resources);
        provider.setJobServiceProxy(run.jobs.proxy);
    }
    void TearDown() override
    {
        context::HeskContextManager::instance().removeContext("ServiceHome");
    }

    testsupport::EditionFor edition;

    void store(const std::string& code, ProbeStep::Action action)
    {
        method::Method m = testsupport::makeMethod(code, code, 0);
        m.addChild(std::make_shared<ProbeStep>(action));
        ASSERT_TRUE(testsupport::storeMethod(*run.resources, m)) << code;
    }
    bool execute(const std::string& name, std::uint64_t& jobId)
    {
        bool started = false;
        testsupport::runOnThread("HeskService",
                                 [&] { started = plugin.executeMethod(name, "", nullptr, jobId); });
        return started;
    }
    std::string alwaysLog(const std::function<void()>& body)
    {
        return testsupport::stdoutLogOf(core::log::log_channel_ALWAYS(), body);
    }
};

} // namespace

TEST(RemoteMethods, NamesMapOntoServiceCodesOnlyAsTheyStand)
{
    const std::pair<const char*, const char*> names[] = {
        {"VORTLAKPTWA", "601"},
        {"VORTLAKPTBF", "B01"},
        {"VORTLAKAdjDC", "Z01"},
        {"VORTLAKOTUSB", "O06"},
        {"VORTLAKOTBCR", "O02"},
        {"VORTLAKOTDia", "P01"},
        {"VORTLAKEXHis", "Q01"},
        {"VORTLAKptwa", ""},
        {"WELDRISPTWA", ""},
        {"VORTLAKPTWA ", ""},
        {"", ""},
    };
    for (const auto& n : names)
        EXPECT_STREQ(n.second, HeskServicePlugin::serviceCode(n.first)) << n.first;
    EXPECT_EQ(HeskServicePlugin::MethodGroup::adjustment, HeskServicePlugin::groupOf("Y01"));
    EXPECT_EQ(HeskServicePlugin::MethodGroup::none, HeskServicePlugin::groupOf("X01"));
}

TEST(RemoteMethods, JobStatesBecomeMethodStates)
{
    struct
    {
        bool known;
        job::EJobState state;
        std::int32_t method;
    } const cases[] = {
        {true, job::eJobStateCreated, qdhesk3::kEnabled},
        {true, job::eJobStateBlockedDueToNotConnectedResources, qdhesk3::kEnabled},
        {true, job::eJobStateStarted, qdhesk3::kRunning},
        {true, job::eJobStateResumed, qdhesk3::kRunning},
        {true, job::eJobStateWaitForFinishedConfirmation, qdhesk3::kNull},
        {true, job::eJobStateUnknown, qdhesk3::kNull},
        {true, job::eJobStateTerminatePending, qdhesk3::kDone},
        {true, job::eJobStateRemoved, qdhesk3::kDone},
        {true, static_cast<job::EJobState>(40), qdhesk3::kNull},
        {false, job::eJobStateStarted, qdhesk3::kDone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.method, HeskServicePlugin::methodStateOf(c.known, c.state)) << int(c.state);
}

TEST_F(MethodRuns, RefusedStartsSayWhyAndChangeNothing)
{
    std::uint64_t job = 0;
    struct
    {
        const char* name;
        const char* line;
    } const refused[] = {
        {"VORTLAKptwa", ") Do not find method."},
        {"unknown", ") Do not find method."},
        {"VORTLAKAdjDC", ") Dark current is only avaliable on Kova VIS."},
        {"VORTLAKEXHis", ") session is not Active. method not found: Q01"},
    };
    for (const auto& r : refused) {
        const std::string log = alwaysLog([&] { EXPECT_FALSE(execute(r.name, job)) << r.name; });
        EXPECT_NE(std::string::npos, log.find(r.line)) << log;
    }
    EXPECT_EQ(0u, job);
    EXPECT_TRUE(jobtest::await(run.jobs.proxy->getJobs(0)).jobIds.empty());
}

// Without a user interface nothing opens the screen: the start fails at once.
TEST_F(MethodRuns, AScreenThatNeverOpensFailsTheStart)
{
    store("Q01", ProbeStep::pass);
    std::uint64_t job = 0;
    const std::string log = alwaysLog([&] { EXPECT_FALSE(execute("VORTLAKEXHis", job)); });
    EXPECT_NE(std::string::npos, log.find(") not find contextBase.")) << log;
    EXPECT_EQ("", plugin.lastMethodCode());
    EXPECT_TRUE(jobtest::await(run.jobs.proxy->getJobs(0)).jobIds.empty());
}

TEST_F(MethodRuns, FileTransfersNeedTheServiceHomeScreen)
{
    // The service home's registry entry, as the home screen registers it.
    context::ContextBase home;
    context::HeskContextManager::instance().addContext("ServiceHome", &home);
    EXPECT_TRUE(plugin.onFileTransfer("r.csv", 0, 0)) << "no division by zero";
    EXPECT_TRUE(plugin.onFileTransfer("r.csv", 4096, 1024));
    context::HeskContextManager::instance().removeContext("ServiceHome");
    EXPECT_FALSE(plugin.onFileTransfer("r.csv", 4096, 4096));
    std::string progress;
    EXPECT_FALSE(plugin.getMethodProgress(1, progress));
    EXPECT_EQ("no method running", progress);
    EXPECT_TRUE(plugin.getMethodError());
}
