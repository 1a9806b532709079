// The remote-service plug-in's method runs with the real job service: stored
// methods of probe steps under the service codes, the user interface up with
// a stand-in for the home screen that opens and registers a screen for each
// code it is asked to, the plug-in called from a request thread while the
// GUI thread serves the screens.

#include "service_screens.h"

#include "qdhesk3/HeskService.h"
#include "qdhesk3/HeskServiceRpc.h"
#include "remoteservice/hesk3/HeskServiceDelegate.h"
#include "remoteservice/hesk3/HeskServicePlugin.h"
#include "remoteservice/hesk3/HeskServicePluginProxyProvider.h"
#include "remoteservice/hesk3/HeskServiceProxy.h"
#include "remoteservice/hesk3/HeskServiceProxyProvider.h"
#include "support/hesk3_peer.h"
#include "setup/SystemInfo.h"
#include "support/foreign_lease.h"
#include "support/job_run_rig.h"
#include "support/logcapture.h"
#include "support/screenshots.h"
#include "support/titled_method.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <future>

using hesk3::component::HeskServicePlugin;
using jobtest::ProbeStep;

namespace {

// A service screen as the home screen opens it: it keeps its job id and
// leaves when asked.
class CallRecordingServiceScreen : public hesk3test::ServiceScreen
{
public:
    CallRecordingServiceScreen(std::string code, std::shared_ptr<job::component::JobServiceProxy> jobs,
                               std::vector<std::string>& calls)
        : hesk3test::ServiceScreen(std::move(code), std::move(jobs)), m_calls(calls)
    {
    }
    void setServiceJobId(std::uint64_t jobId) override
    {
        m_calls.push_back(code() + " job " + std::to_string(jobId));
    }
    void leave(bool cancel) override { m_calls.push_back(code() + (cancel ? " leave cancel" : " leave")); }

private:
    std::vector<std::string>& m_calls;
};

struct MethodRuns : ::testing::Test
{
    testsupport::HostRoots roots;
    jobtest::JobRunRig run;
    testsupport::StepFactoryScope steps;
    hesk3test::ServiceScreens screens;
    hesk3::component::HeskServicePluginProxyProvider provider{nullptr};
    HeskServicePlugin plugin{&provider};
    testsupport::TempDir qml;
    // What the home screen stand-in does on a service event of type 3.
    bool opensScreens = true;
    // The screens a method of the group pushes above the service home.
    std::map<std::string, int> pushed;
    std::vector<std::string> screenCalls;

    void SetUp() override
    {
        testsupport::guiApplication();
        run.jobs.start();
        g_InstrumentType = 2;
        provider.setResourceServiceProxy(run.resources);
        provider.setJobServiceProxy(run.jobs.proxy);
        provider.setHmiProxy(screens.proxy);
        ASSERT_NO_FATAL_FAILURE(
            screens.start(qml.path(), new CallRecordingServiceScreen("ServiceHome", nullptr, screenCalls),
                          [this](const std::string& code) -> hesk3test::ServiceScreen* {
                              if (!opensScreens)
                                  return nullptr;
                              for (int i = 1; i < pushed[code]; ++i)
                                  screens.manager()->pushContext(
                                      new CallRecordingServiceScreen(code + "-child", nullptr, screenCalls));
                              return new CallRecordingServiceScreen(code, run.jobs.proxy, screenCalls);
                          }));
        for (const char* code : {"601", "B01", "C01"})
            pushed[code] = 4;
        pushed["Y01"] = 2;
    }
    void TearDown() override
    {
        run.jobs.proxy->terminateJobs();
        jobtest::eventually([&] { return jobtest::await(run.jobs.proxy->getJobs(0)).jobIds.empty(); }, 60000);
        screens.stop();
    }

    void store(const std::string& code, ProbeStep::Action action)
    {
        method::Method m = testsupport::makeMethod(code, code, 0);
        m.addChild(std::make_shared<ProbeStep>(action));
        ASSERT_TRUE(testsupport::storeMethod(*run.resources, m)) << code;
    }
    // Runs the call on the remote protocol's request thread while the GUI
    // thread serves the screens.
    template <typename Call> auto onRequestThread(Call call)
    {
        auto done = std::async(std::launch::async, [&] {
            decltype(call()) result{};
            testsupport::runOnThread("HeskService", [&] { result = call(); });
            return result;
        });
        while (done.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents();
        return done.get();
    }
    bool execute(const std::string& name, std::uint64_t& jobId)
    {
        return onRequestThread([&] { return plugin.executeMethod(name, "", nullptr, jobId); });
    }
    std::int32_t state(std::uint64_t jobId)
    {
        std::int32_t s = -1;
        onRequestThread([&] { return plugin.getMethodState(jobId, s); });
        return s;
    }
    bool cancel(std::uint64_t jobId)
    {
        return onRequestThread([&] { return plugin.cancelMethod(jobId); });
    }
    bool cleanup(std::uint64_t jobId)
    {
        return onRequestThread([&] { return plugin.cleanupMethod(jobId); });
    }
    std::string alwaysLog(const std::function<void()>& body)
    {
        return testsupport::stdoutLogOf(core::log::log_channel_ALWAYS(), body);
    }
    std::size_t stackSize() { return screens.stackSize(); }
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

TEST_F(MethodRuns, AMethodRunsAsAJobShownByItsScreenAndIsCancelledAndCleanedUp)
{
    store("O03", ProbeStep::waitForMessage);
    std::uint64_t job = 0;
    ASSERT_TRUE(execute("VORTLAKOTLid", job));
    EXPECT_NE(0u, job);
    EXPECT_EQ("O03", plugin.lastMethodCode());
    EXPECT_EQ(std::vector<std::string>{"O03 job " + std::to_string(job)}, screenCalls);
    const std::int32_t started = state(job);
    EXPECT_TRUE(started == qdhesk3::kEnabled || started == qdhesk3::kRunning) << started;
    std::vector<std::uint32_t> queued = {99};
    ASSERT_TRUE(plugin.getQueuedMethods(queued));
    EXPECT_EQ((std::vector<std::uint32_t>{99, static_cast<std::uint32_t>(job)}), queued);

    // One method at a time.
    store("O04", ProbeStep::pass);
    std::uint64_t second = 0;
    const std::string refused = alwaysLog([&] { EXPECT_FALSE(execute("VORTLAKOTHol", second)); });
    EXPECT_NE(std::string::npos, refused.find(") Job(" + std::to_string(job) + ") running.")) << refused;
    EXPECT_EQ(0u, second);

    // The lid test's screen leaves and the job is told the user stopped.
    EXPECT_TRUE(cancel(job));
    EXPECT_EQ("O03 leave cancel", screenCalls.back());
    ASSERT_TRUE(run.jobs.reaches(job, job::eJobStateRemoved));
    const std::vector<std::string> hooks = jobtest::HookLog::instance().take();
    ASSERT_FALSE(hooks.empty());
    EXPECT_EQ("message 8080", hooks.back());
    EXPECT_EQ(qdhesk3::kDone, state(job)) << "a job the service no longer knows is done";
    EXPECT_TRUE(cancel(job)) << "nothing runs";

    const std::string service = roots.dataRoot() + "service/";
    for (const char* sub : {"", "results/", "import/"})
        ::mkdir((service + sub).c_str(), 0755);
    for (const char* file : {"results/r.csv", "import/i_PA_.xml"})
        ASSERT_TRUE(testsupport::writeFile(service + file, "x"));
    std::vector<std::string> results = {"old"};
    ASSERT_TRUE(plugin.getMethodResults(12345, results));
    EXPECT_EQ(std::vector<std::string>{"r.csv"}, results);
    EXPECT_TRUE(cleanup(job));
    ASSERT_TRUE(plugin.getMethodResults(job, results));
    EXPECT_TRUE(results.empty());
    EXPECT_EQ("", testsupport::readFile(service + "import/i_PA_.xml"));
    EXPECT_FALSE(cleanup(job)) << "cleaned up already";
    std::int32_t s = -1;
    EXPECT_FALSE(plugin.getMethodState(job, s));
    EXPECT_EQ(-1, s);
    queued.clear();
    plugin.getQueuedMethods(queued);
    EXPECT_TRUE(queued.empty());
    EXPECT_EQ("O03", plugin.lastMethodCode()) << "the last method stays until the next start";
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

    // The dark-current adjustment runs on an instrument of undefined edition.
    store("Z01", ProbeStep::pass);
    g_InstrumentType = 0;
    EXPECT_TRUE(execute("VORTLAKAdjDC", job));
    ASSERT_TRUE(run.jobs.reaches(job, job::eJobStateRemoved));
}

TEST_F(MethodRuns, AScreenThatNeverOpensFailsTheStartAfterHalfASecond)
{
    store("Q01", ProbeStep::pass);
    opensScreens = false;
    std::uint64_t job = 0;
    const auto before = std::chrono::steady_clock::now();
    const std::string log = alwaysLog([&] { EXPECT_FALSE(execute("VORTLAKEXHis", job)); });
    const auto took = std::chrono::steady_clock::now() - before;
    EXPECT_GE(took, std::chrono::milliseconds(500));
    EXPECT_NE(std::string::npos, log.find(") not find contextBase.")) << log;
    EXPECT_EQ("", plugin.lastMethodCode());
    EXPECT_TRUE(jobtest::await(run.jobs.proxy->getJobs(0)).jobIds.empty());
}

TEST_F(MethodRuns, TheScreensOfTheLastMethodArePoppedBeforeTheNextAndSomeMethodsCannotBeCancelled)
{
    store("Y01", ProbeStep::pass);
    store("Q01", ProbeStep::waitForMessage);
    std::uint64_t job = 0;
    ASSERT_TRUE(execute("VORTLAKAdjBL", job));
    ASSERT_TRUE(run.jobs.reaches(job, job::eJobStateRemoved));
    EXPECT_EQ(3u, stackSize()) << "the service home and the adjustment's two screens";
    ASSERT_TRUE(cleanup(job));

    ASSERT_TRUE(execute("VORTLAKEXHis", job));
    EXPECT_EQ(2u, stackSize()) << "the service home and the history screen";
    EXPECT_FALSE(cancel(job)) << "the history export runs to its end";
    run.jobs.proxy->sendJobMessage(job, 8080, nullptr);
    ASSERT_TRUE(run.jobs.reaches(job, job::eJobStateRemoved));
}

TEST_F(MethodRuns, FileTransfersNeedTheServiceHomeScreen)
{
    EXPECT_TRUE(plugin.onFileTransfer("r.csv", 0, 0)) << "no division by zero";
    EXPECT_TRUE(plugin.onFileTransfer("r.csv", 4096, 1024));
    context::HeskContextManager::instance().removeContext("ServiceHome");
    EXPECT_FALSE(plugin.onFileTransfer("r.csv", 4096, 4096));
    std::string progress;
    EXPECT_FALSE(plugin.getMethodProgress(1, progress));
    EXPECT_EQ("no method running", progress);
    EXPECT_TRUE(plugin.getMethodError());
}

namespace {

// The same with the remote protocol's delegate in front of the plug-in and a
// PC on an in-memory link, served from a thread of its own.
struct PcMethodRuns : MethodRuns
{
    static constexpr std::uint32_t kProof = 0x13572468;
    hesk3::component::HeskServiceProxyProvider linkProvider{nullptr};
    hesk3::component::HeskServiceDelegate delegate{&linkProvider};
    std::shared_ptr<hesk3::component::HeskServiceProxy> link =
        std::make_shared<hesk3::component::HeskServiceProxy>(&delegate);
    testsupport::MemoryTransport transport;
    testsupport::Hesk3Peer pc = testsupport::Hesk3Peer::overMemory(transport, kProof);

    void SetUp() override
    {
        MethodRuns::SetUp();
        linkProvider.setJobServiceProxy(run.jobs.proxy);
        linkProvider.setHeskServiceProxy(link);
        delegate.addPlugin(&plugin);
        qdhesk3::HeskService& service = delegate.openOnTransportForTesting(transport, kProof);
        service.rpcForTesting().setSendPauseMsForTesting(0);
        ASSERT_TRUE(service.start());
    }
    void TearDown() override
    {
        delegate.closeImpl();
        delegate.removePlugin(&plugin);
        MethodRuns::TearDown();
    }
    // The PC's part on its thread while this (the GUI) thread serves the screens.
    template <typename Part> void asPc(Part part)
    {
        auto done = std::async(std::launch::async, part);
        while (done.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents();
        done.get();
    }
};

} // namespace

// A job that is over before the PC has its answer still tells the PC every
// state, the end included.
TEST_F(PcMethodRuns, AMethodThatEndsAtOnceStillEndsWithDoneForThePc)
{
    store("O04", ProbeStep::pass);
    asPc([&] {
        ASSERT_TRUE(pc.openSession());
        ASSERT_TRUE(pc.enterService("anna"));
        qdhesk3::MRequest r;
        r.mutable_executemethodrequest()->set_session(pc.proof());
        r.mutable_executemethodrequest()->set_method("VORTLAKOTHol");
        const auto answer = pc.request(r, 30000).executemethodresponse();
        ASSERT_TRUE(answer.success());
        const std::uint32_t handle = answer.handle();
        const auto done = [handle](const qdhesk3::MTelegram& t) {
            return t.notification().has_methodstate() && t.notification().methodstate().handle() == handle &&
                   t.notification().methodstate().state() == qdhesk3::kDone;
        };
        ASSERT_NE(nullptr, pc.await(done, 30000, true));
        // Each state once in a row (Created, Queued and StartPending are all
        // kEnabled).
        std::vector<int> states;
        for (const auto& item : pc.received()) {
            const auto& notice = item.telegram.notification();
            if (notice.has_methodstate() && (states.empty() || states.back() != notice.methodstate().state()))
                states.push_back(notice.methodstate().state());
        }
        EXPECT_EQ((std::vector<int>{qdhesk3::kEnabled, qdhesk3::kRunning, qdhesk3::kDone}), states);
    });
}
