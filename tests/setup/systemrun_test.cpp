// One run of the component system: the event loop only after a good start,
// the shutdown walk always, with the shutdown latch raised before it and
// after the work that holds the end back (a factory reset) has ended.
#include "core/shutdown_latch.h"
#include "coreex/CPassiveComponent.h"
#include "coreex/CPassiveProxy.h"
#include "coreex/CServiceHandler.h"
#include "coreex/CServiceHandlerImpl.h"
#include "setup/SystemRun.h"
#include "setup/component/SetupDelegatePlugin.h"

#include "support/event_wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// What the run did, in order; another thread may add to it.
class Steps
{
public:
    void push_back(const std::string& step)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_steps.push_back(step);
    }
    std::vector<std::string> all()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_steps;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_steps;
};

class StepRecorder : public coreex::CPassiveComponent
{
public:
    StepRecorder(Steps& steps, bool failStart) : m_steps(steps), m_failStart(failStart) {}

    void systemStartInProgressImpl(bool& ok) override
    {
        m_steps.push_back("startInProgress");
        ok = !m_failStart;
    }
    void systemStartedImpl(bool& ok) override
    {
        m_steps.push_back("started");
        ok = true;
    }
    void systemShutdownInProgressImpl(bool& ok) override
    {
        m_steps.push_back(core::shutdown_latch::raised() ? "shutdownInProgress"
                                                         : "shutdown without the latch");
        ok = true;
    }
    void systemShutdownImpl(bool& ok) override
    {
        m_steps.push_back("shutdown");
        ok = true;
    }

private:
    Steps& m_steps;
    bool m_failStart;
};

class OneComponentSystem : public coreex::CServiceHandlerImpl
{
public:
    OneComponentSystem(coreex::CServiceHandler& handler, Steps& steps, bool failStart, bool& deleted)
        : m_handler(handler), m_component(steps, failStart), m_proxy(&m_component), m_deleted(deleted)
    {
    }
    ~OneComponentSystem() override { m_deleted = true; }

    void createSchedulers() override {}
    void registerProxies() override
    {
        m_handler.registerStartProxy(&m_proxy, 1);
        m_handler.registerShutdownProxy(&m_proxy, 1);
    }

private:
    coreex::CServiceHandler& m_handler;
    StepRecorder m_component;
    coreex::CPassiveProxy m_proxy;
    bool& m_deleted;
};

} // namespace

TEST(SystemRun, EventLoopOnlyAfterAGoodStartShutdownAlways)
{
    for (bool failStart : {false, true}) {
        SCOPED_TRACE(failStart ? "failing start" : "good start");
        coreex::CServiceHandler handler;
        Steps steps;
        bool deleted = false;
        const bool started = setup::runComponentSystem(
            handler, new OneComponentSystem(handler, steps, failStart, deleted),
            [&steps] { steps.push_back(core::shutdown_latch::raised() ? "latch in the loop" : "loop"); });
        core::shutdown_latch::lowerForTesting();
        EXPECT_EQ(started, !failStart);
        EXPECT_TRUE(deleted);
        const std::vector<std::string> expected =
            failStart ? std::vector<std::string>{"startInProgress", "shutdownInProgress", "shutdown"}
                      : std::vector<std::string>{"startInProgress", "started", "loop", "shutdownInProgress",
                                                 "shutdown"};
        EXPECT_EQ(steps.all(), expected);
        if (!failStart) {
            EXPECT_TRUE(setup::component::SetupDelegatePlugin::isSystemReady());
        }
    }
}

// Work begun in the loop that holds the end back goes on once the end waits
// for it (the latch's wait for its holds begins), and ends before the
// shutdown walk begins.
TEST(SystemRun, TheShutdownWalkWaitsForWorkThatHoldsTheEnd)
{
    coreex::CServiceHandler handler;
    Steps steps;
    bool deleted = false;
    std::promise<void> endWaits;
    std::atomic<bool> told{false};
    const auto tell = [&] {
        if (!told.exchange(true))
            endWaits.set_value();
    };
    core::shutdown_latch::setWaitHookForTesting([&](const char* name) {
        if (std::string(name) == "SystemRun::holdsWait")
            tell();
    });
    std::thread work;
    const bool started = setup::runComponentSystem(
        handler, new OneComponentSystem(handler, steps, false, deleted), [&] {
            steps.push_back("loop");
            auto hold = std::make_shared<core::shutdown_latch::hold>();
            ASSERT_TRUE(hold->granted());
            work = std::thread([&steps, hold, waits = endWaits.get_future()]() mutable {
                waits.wait_for(std::chrono::milliseconds(testsupport::kEventWaitMs));
                steps.push_back("work ended");
                hold.reset();
            });
        });
    core::shutdown_latch::setWaitHookForTesting(nullptr);
    tell(); // an end that did not wait lets the work go now
    if (work.joinable())
        work.join();
    core::shutdown_latch::lowerForTesting();
    EXPECT_TRUE(started);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(steps.all(), (std::vector<std::string>{"startInProgress", "started", "loop", "work ended",
                                                     "shutdownInProgress", "shutdown"}));
}
