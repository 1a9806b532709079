// A PC runs the baseline-flatness performance test remotely: the remote
// protocol on a pseudo-terminal with the remote-service plug-in, the job,
// resource and result services with the built-in service methods, the
// simulated measuring cell, and the user interface with a stand-in for the
// home screen that opens a service screen for each code. The PC is served
// from a thread of its own while the GUI thread serves the screens.

#include "service_screens.h"

#include "device/SerialDriverLinux.h"
#include "importexport/FactoryMethods.h"
#include "methods/step_play.h"
#include "methods/step_rig.h"
#include "remoteservice/hesk3/HeskFileTable.h"
#include "remoteservice/hesk3/HeskServiceDelegate.h"
#include "remoteservice/hesk3/HeskServicePlugin.h"
#include "remoteservice/hesk3/HeskServicePluginProxyProvider.h"
#include "remoteservice/hesk3/HeskServiceProxy.h"
#include "remoteservice/hesk3/HeskServiceProxyProvider.h"
#include "support/PtyFixture.h"
#include "support/hesk3_peer.h"
#include "support/screenshots.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <future>

namespace {

constexpr std::uint32_t kProof = 0x2468ACE1;

// A service screen as the home screen opens it: it keeps its job id and,
// when it plays, does what the user does on the blank and measuring screens.
class PlayingServiceScreen : public hesk3test::ServiceScreen
{
public:
    PlayingServiceScreen(std::string code, std::shared_ptr<job::component::JobServiceProxy> jobs, bool plays,
                         std::vector<std::uint64_t>& shownJobs)
        : hesk3test::ServiceScreen(std::move(code), std::move(jobs)), m_shownJobs(shownJobs)
    {
        setServiceMode(true);
        if (plays)
            steptest::playMeasuringScreen(*this);
    }
    void setServiceJobId(std::uint64_t jobId) override { m_shownJobs.push_back(jobId); }

private:
    std::vector<std::uint64_t>& m_shownJobs;
};

struct RemoteRun : ::testing::Test
{
    // The GUI application comes before the rig, which then makes none.
    QGuiApplication& app = testsupport::guiApplication();
    steptest::StepRig rig;
    hesk3test::ServiceScreens screens;
    hesk3::component::HeskServicePluginProxyProvider pluginProvider{nullptr};
    hesk3::component::HeskServicePlugin plugin{&pluginProvider};
    hesk3::component::HeskServiceProxyProvider linkProvider{nullptr};
    hesk3::component::HeskServiceDelegate delegate{&linkProvider};
    std::shared_ptr<hesk3::component::HeskServiceProxy> link =
        std::make_shared<hesk3::component::HeskServiceProxy>(&delegate);
    std::unique_ptr<devicetest::PtyDevice> pty;
    std::optional<testsupport::Hesk3Peer> pc;
    std::string dataRoot;
    // Whether the screens the home screen opens play their user (GUI thread).
    std::atomic<bool> screensPlay{true};
    std::vector<std::uint64_t> shownJobs;

    void SetUp() override
    {
        ASSERT_TRUE(rig.ready());
        ASSERT_TRUE(rig.cellControl("position=1\nsample=air"));
        dataRoot = rig.cell.rig.roots().dataRoot();
        for (const auto& m : importexport::serviceMethods())
            ASSERT_TRUE(rig.storeMethod(*m));

        ASSERT_NO_FATAL_FAILURE(
            screens.start(dataRoot, new PlayingServiceScreen("ServiceHome", nullptr, false, shownJobs),
                          [this](const std::string& code) -> hesk3test::ServiceScreen* {
                              return new PlayingServiceScreen(code, rig.jobs(), screensPlay, shownJobs);
                          }));

        pluginProvider.setResourceServiceProxy(rig.run.resources);
        pluginProvider.setJobServiceProxy(rig.jobs());
        pluginProvider.setHmiProxy(screens.proxy);
        ASSERT_TRUE(testsupport::writeFile(dataRoot + "hesk3.ini", "[Hesk3]\nProofConstant=0x2468ACE1\n"));
        pty = std::make_unique<devicetest::PtyDevice>(rig.cell.rig.roots().devRoot(), "ttyHesk3");
        bool accepted = false;
        rig.cell.rig.registry()->registerDriver(accepted, new device::SerialDriverLinux("ttyHesk3"));
        ASSERT_TRUE(accepted);
        linkProvider.setDriverRegistryProxy(rig.cell.rig.registry());
        linkProvider.setJobServiceProxy(rig.jobs());
        linkProvider.setHeskServiceProxy(link);
        delegate.addPlugin(&plugin);
        bool ok = false;
        link->open("ttyHesk3", ok);
        ASSERT_TRUE(ok);
        pc.emplace(testsupport::Hesk3Peer::overPty(*pty, kProof));
    }
    void TearDown() override
    {
        link->close();
        delegate.removePlugin(&plugin);
        rig.jobs()->terminateJobs();
        jobtest::eventually([&] { return jobtest::await(rig.jobs()->getJobs(0)).jobIds.empty(); }, 60000);
        screens.stop();
    }

    // The PC's part, on a thread of its own while this (the GUI) thread serves.
    template <typename Part> void asPc(Part part)
    {
        auto done = std::async(std::launch::async, part);
        while (done.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents();
        done.get();
    }

    // PC side ---------------------------------------------------------------
    qdhesk3::MResponse ask(const std::function<void(qdhesk3::MRequest&)>& build)
    {
        qdhesk3::MRequest r;
        build(r);
        return pc->request(r, 60000);
    }
    std::uint32_t execute(const std::string& name)
    {
        const auto response = ask([&](qdhesk3::MRequest& r) {
                                  r.mutable_executemethodrequest()->set_session(pc->proof());
                                  r.mutable_executemethodrequest()->set_method(name);
                              }).executemethodresponse();
        return response.success() ? response.handle() : 0;
    }
    bool byHandle(std::uint32_t handle, bool cleanup)
    {
        const auto response = ask([&](qdhesk3::MRequest& r) {
            if (cleanup)
                r.mutable_cleanupmethodrequest()->set_handle(handle);
            else
                r.mutable_cancelmethodrequest()->set_handle(handle);
        });
        return cleanup ? response.cleanupmethodresponse().success()
                       : response.cancelmethodresponse().success();
    }
    // Waits for the notice that the method is done; the PC asks for the
    // state while it waits, as a PC keeps its session alive.
    bool awaitDone(std::uint32_t handle, int limitMs)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        const auto done = [handle](const qdhesk3::MTelegram& t) {
            return t.notification().has_methodstate() && t.notification().methodstate().handle() == handle &&
                   t.notification().methodstate().state() == qdhesk3::kDone;
        };
        while (pc->await(done, 2000, true) == nullptr) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            ask([&](qdhesk3::MRequest& r) { r.mutable_getmethodstaterequest()->set_handle(handle); });
        }
        return true;
    }
    // The method states notified for the handle, in order; a state notified
    // again (the start, then the job's state when the observer came) counts once.
    std::vector<int> statesOf(std::uint32_t handle) const
    {
        std::vector<int> states;
        for (const auto& item : pc->received()) {
            const auto& notice = item.telegram.notification();
            if (notice.has_methodstate() && notice.methodstate().handle() == handle &&
                (states.empty() || states.back() != notice.methodstate().state()))
                states.push_back(notice.methodstate().state());
        }
        return states;
    }
};

} // namespace

TEST_F(RemoteRun, ThePcRunsTheBaselineFlatnessTestFetchesItsResultsAndCancelsTheNextRun)
{
    const std::string service = dataRoot + "service/";
    ::mkdir(service.c_str(), 0755);
    ::mkdir((service + "import/").c_str(), 0755);
    ASSERT_TRUE(testsupport::writeFile(service + "import/left_PA_.xml", "x"));
    std::vector<std::string> results;
    asPc([&] {
        ASSERT_TRUE(pc->openSession());
        ASSERT_TRUE(pc->enterService("anna"));
        const std::uint32_t handle = execute("VORTLAKPTBF");
        ASSERT_NE(0u, handle);
        ASSERT_TRUE(awaitDone(handle, 240000));
        EXPECT_EQ((std::vector<int>{qdhesk3::kEnabled, qdhesk3::kRunning, qdhesk3::kDone}), statesOf(handle));

        const auto listed = ask([&](qdhesk3::MRequest& r) {
                                r.mutable_getmethodresultsrequest()->set_handle(handle);
                            }).getmethodresultsresponse();
        ASSERT_TRUE(listed.success());
        results.assign(listed.results().begin(), listed.results().end());
        std::vector<std::string> inFolder;
        hesk3::component::HeskFileTable::list(service + "results/", inFolder);
        EXPECT_EQ(inFolder, results);

        // The verdict's file, read in chunks.
        const std::string file = testsupport::readFile(service + "results/BaselineFlatness.xml");
        EXPECT_GT(file.size(), hesk3::component::HeskFileTable::kReadChunk);
        EXPECT_NE(std::string::npos, file.find(">VORTLAKPTBF<"));
        const auto opened = ask([&](qdhesk3::MRequest& r) {
                                r.mutable_openfilerequest()->set_session(pc->proof());
                                r.mutable_openfilerequest()->set_filesystem(qdhesk3::kResults);
                                r.mutable_openfilerequest()->set_filename("BaselineFlatness.xml");
                            }).openfileresponse();
        ASSERT_TRUE(opened.success());
        std::string read;
        int chunks = 0;
        for (; chunks < 1000; ++chunks) {
            const auto part = ask([&](qdhesk3::MRequest& r) {
                                  r.mutable_readfilerequest()->set_handle(opened.handle());
                              }).readfileresponse();
            ASSERT_TRUE(part.success());
            if (part.buffer().empty())
                break;
            read += part.buffer();
        }
        EXPECT_EQ(file, read);
        EXPECT_EQ((file.size() + hesk3::component::HeskFileTable::kReadChunk - 1) /
                      hesk3::component::HeskFileTable::kReadChunk,
                  static_cast<std::size_t>(chunks));
        EXPECT_TRUE(
            ask([&](qdhesk3::MRequest& r) { r.mutable_closefilerequest()->set_handle(opened.handle()); })
                .closefileresponse()
                .success());
        EXPECT_TRUE(byHandle(handle, true));
        for (const char* folder : {"results/", "import/"}) {
            std::vector<std::string> left;
            hesk3::component::HeskFileTable::list(service + folder, left);
            EXPECT_TRUE(left.empty()) << folder << " keeps " << left.size() << " files";
        }

        // The next run waits at its blank screen: a second start is refused,
        // the cancel tells the job the user stopped, which ends it.
        screensPlay = false;
        const std::uint32_t next = execute("VORTLAKPTBF");
        ASSERT_NE(0u, next);
        EXPECT_EQ(0u, execute("VORTLAKPTBF"));
        EXPECT_TRUE(byHandle(next, false));
        ASSERT_TRUE(awaitDone(next, 60000));
        EXPECT_TRUE(byHandle(next, true));
    });
    EXPECT_NE(results.end(), std::find(results.begin(), results.end(), "BaselineFlatness.xml"));
    ASSERT_EQ(2u, shownJobs.size());
    EXPECT_NE(0u, shownJobs[0]);
    EXPECT_NE(shownJobs[0], shownJobs[1]);
}
