// One run of the component system: the event loop only after a good start,
// the shutdown walk always, with the shutdown latch raised before it.
#include "core/shutdown_latch.h"
#include "coreex/CPassiveComponent.h"
#include "coreex/CPassiveProxy.h"
#include "coreex/CServiceHandler.h"
#include "coreex/CServiceHandlerImpl.h"
#include "setup/SystemRun.h"
#include "setup/component/SetupDelegatePlugin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class StepRecorder : public coreex::CPassiveComponent
{
public:
    StepRecorder(std::vector<std::string>& steps, bool failStart) : m_steps(steps), m_failStart(failStart) {}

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
    std::vector<std::string>& m_steps;
    bool m_failStart;
};

class OneComponentSystem : public coreex::CServiceHandlerImpl
{
public:
    OneComponentSystem(coreex::CServiceHandler& handler, std::vector<std::string>& steps, bool failStart,
                       bool& deleted)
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
        std::vector<std::string> steps;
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
        EXPECT_EQ(steps, expected);
        if (!failStart) {
            EXPECT_TRUE(setup::component::SetupDelegatePlugin::isSystemReady());
        }
    }
}
