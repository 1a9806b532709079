#include "core/log.h"
#include "core/mfcall_scheduler.h"
#include "core/thread.h"
#include "core/timer.h"
#include "coreex/CActiveComponent.h"
#include "coreex/CActiveProxy.h"
#include "coreex/CPassiveComponent.h"
#include "coreex/CPassiveProxy.h"
#include "coreex/CProxyProvider.h"
#include "coreex/CServiceHandler.h"
#include "coreex/CServiceHandlerImpl.h"
#include "coreex/TimerService.h"
#include "coreex/TimerServiceProxy.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <typeinfo>

namespace svc {

struct Journal
{
    std::mutex mutex;
    std::vector<std::string> steps;
    void add(const std::string& s)
    {
        std::lock_guard<std::mutex> lock(mutex);
        steps.push_back(s);
    }
};

// A component that journals its steps; failing or slow steps on request.
template <typename Base>
class Journaled : public Base
{
public:
    Journaled(Journal& journal, std::string name) : m_journal(journal), m_name(std::move(name)) {}
    void systemStartInProgressImpl(bool& ok) override { ok = step("startInProgress"); }
    void systemStartedImpl(bool& ok) override { ok = step("started"); }
    void systemShutdownInProgressImpl(bool& ok) override { ok = step("shutdownInProgress"); }
    void systemShutdownImpl(bool& ok) override { ok = step("shutdown"); }

    std::string failIn;
    std::string slowIn;

private:
    bool step(const std::string& s)
    {
        m_journal.add(m_name + "." + s);
        if (s == slowIn)
            core::thread::sleep(400);
        return s != failIn;
    }
    Journal& m_journal;
    std::string m_name;
};

COREEX_LIFECYCLE_PROXY(AlphaLifeCycleProxy, coreex::CActiveProxy);
COREEX_LIFECYCLE_PROXY(BetaLifeCycleProxy, coreex::CActiveProxy);
COREEX_LIFECYCLE_PROXY(GammaProxy, coreex::CPassiveProxy);

class Project : public coreex::CServiceHandlerImpl
{
public:
    explicit Project(coreex::CServiceHandler& handler)
        : m_handler(handler), alpha(journal, "alpha"), beta(journal, "beta"), gamma(journal, "gamma")
    {
    }

    void createSchedulers() override
    {
        m_handler.addScheduler(&first, "FirstScheduler", "Scheduler of first");
        m_handler.addScheduler(&second, "SecondScheduler", "Scheduler of second");
    }
    void registerProxies() override
    {
        coreex::CProxyComp* order[] = {&alphaProxy, &betaProxy, &gammaProxy};
        for (uint32_t i = 0; i < 3; ++i)
            m_handler.registerStartProxy(order[i], i + 1);
        for (uint32_t i = 3; i > 0; --i)
            m_handler.registerShutdownProxy(order[i - 1], i);
    }
    void connectComponents() override { ++connects; }
    void disconnectComponents() override { ++disconnects; }

    coreex::CServiceHandler& m_handler;
    Journal journal;
    core::mfcall_scheduler first{"Scheduler of first"};
    core::mfcall_scheduler second{"Scheduler of second"};
    Journaled<coreex::CActiveComponent> alpha;
    Journaled<coreex::CActiveComponent> beta;
    Journaled<coreex::CPassiveComponent> gamma;
    AlphaLifeCycleProxy alphaProxy{&first, &alpha};
    BetaLifeCycleProxy betaProxy{&second, &beta};
    GammaProxy gammaProxy{&gamma};
    int connects = 0;
    int disconnects = 0;
};

} // namespace svc

namespace {

struct CapturedCoreex
{
    core::log::channel& ch = core::log::log_channel_COREEX();
    uint32_t savedSinks = ch.sinkMask();
    CapturedCoreex()
    {
        ch.setSinkMask(core::log::kSinkStdout);
        std::fflush(stdout);
        ::testing::internal::CaptureStdout();
    }
    std::string take()
    {
        std::fflush(stdout);
        std::string out = ::testing::internal::GetCapturedStdout();
        ch.setSinkMask(savedSinks);
        return out;
    }
};

} // namespace

TEST(ServiceHandler, WalksStartAndShutdownInOrder)
{
    coreex::CServiceHandler handler;
    svc::Project project(handler);
    handler.setImpl(&project);
    ASSERT_TRUE(handler.start(false));
    EXPECT_EQ(handler.getScheduler("SecondScheduler"), &project.second);
    EXPECT_EQ(handler.getScheduler("Second"), nullptr);
    ASSERT_TRUE(handler.shutdown());
    EXPECT_EQ(project.journal.steps,
              (std::vector<std::string>{"alpha.startInProgress", "beta.startInProgress", "gamma.startInProgress",
                                        "alpha.started", "beta.started", "gamma.started",
                                        "gamma.shutdownInProgress", "beta.shutdownInProgress",
                                        "alpha.shutdownInProgress", "gamma.shutdown", "beta.shutdown",
                                        "alpha.shutdown"}));
    EXPECT_TRUE(project.first.isStopped());
    EXPECT_TRUE(project.second.isStopped());
    EXPECT_EQ(project.connects, 1);
    EXPECT_EQ(project.disconnects, 1);
    EXPECT_TRUE(handler.eventLoopFinished());
}

TEST(ServiceHandler, StartStopsAtTheFirstFailure)
{
    coreex::CServiceHandler handler;
    svc::Project project(handler);
    project.beta.failIn = "startInProgress";
    handler.setImpl(&project);
    CapturedCoreex captured;
    const bool started = handler.start(false);
    const std::string out = captured.take();
    EXPECT_FALSE(started);
    EXPECT_EQ(project.journal.steps, (std::vector<std::string>{"alpha.startInProgress", "beta.startInProgress"}));
    EXPECT_NE(out.find(std::string("CServiceHandler: Proxy ") + typeid(svc::BetaLifeCycleProxy).name() +
                       " failed in systemStartInProgress!"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("N3svc18BetaLifeCycleProxyE"), std::string::npos) << out;

    // A second start does not connect again.
    project.beta.failIn.clear();
    project.journal.steps.clear();
    EXPECT_TRUE(handler.start(false));
    EXPECT_EQ(project.connects, 1);
    handler.shutdown();
}

TEST(ServiceHandler, ContinueModeSkipsFailedComponentsInPhaseTwo)
{
    coreex::CServiceHandler handler;
    svc::Project project(handler);
    project.alpha.failIn = "startInProgress";
    handler.setImpl(&project);
    EXPECT_TRUE(handler.start(true));
    EXPECT_EQ(project.journal.steps,
              (std::vector<std::string>{"alpha.startInProgress", "beta.startInProgress", "gamma.startInProgress",
                                        "beta.started", "gamma.started"}));
    handler.shutdown();
}

TEST(ServiceHandler, ShutdownGoesOnPastFailuresAndTimeouts)
{
    coreex::CServiceHandler handler;
    svc::Project project(handler);
    handler.setImpl(&project);
    ASSERT_TRUE(handler.start(false));
    project.journal.steps.clear();
    project.beta.slowIn = "shutdownInProgress";
    project.gamma.failIn = "shutdown";
    handler.setStepTimeoutForTesting(100);
    CapturedCoreex captured;
    EXPECT_FALSE(handler.shutdown());
    const std::string out = captured.take();
    const std::string beta = typeid(svc::BetaLifeCycleProxy).name();
    EXPECT_NE(out.find("CServiceHandler: Proxy " + beta + " timeout in systemShutdownInProgress!"), std::string::npos)
        << out;
    EXPECT_NE(out.find(std::string("CServiceHandler: Proxy ") + typeid(svc::GammaProxy).name() +
                       " failed in systemShutdown!"),
              std::string::npos)
        << out;
    // Every component got both steps; the late ones ran when the scheduler was stopped.
    for (const char* step : {"alpha.shutdownInProgress", "alpha.shutdown", "beta.shutdownInProgress",
                             "beta.shutdown", "gamma.shutdownInProgress", "gamma.shutdown"})
        EXPECT_NE(std::find(project.journal.steps.begin(), project.journal.steps.end(), step),
                  project.journal.steps.end())
            << step;
    EXPECT_EQ(project.disconnects, 1);
}

TEST(ServiceHandler, WithoutImplementationOrProxies)
{
    coreex::CServiceHandler handler;
    EXPECT_FALSE(handler.start(false));
    EXPECT_FALSE(handler.shutdown());
    EXPECT_FALSE(handler.eventLoopFinished());

    struct Empty : coreex::CServiceHandlerImpl
    {
        explicit Empty(coreex::CServiceHandler& h) : handler(h) {}
        void createSchedulers() override
        {
            handler.addScheduler(&a, "Same", "a");
            handler.addScheduler(&b, "Same", "b");
        }
        void registerProxies() override {}
        coreex::CServiceHandler& handler;
        core::mfcall_scheduler a{"a"}, b{"b"};
    } empty(handler);
    handler.setImpl(&empty);
    EXPECT_TRUE(handler.start(false));
    EXPECT_EQ(handler.getScheduler("Same"), &empty.a);
    EXPECT_TRUE(handler.shutdown());
    EXPECT_TRUE(empty.a.isStopped() && empty.b.isStopped());
}

TEST(ProxyProvider, HoldsProxiesAndFindsItsScheduler)
{
    struct Provider : coreex::CProxyProvider
    {
        explicit Provider(coreex::CServiceHandler* h) : CProxyProvider(h, 18, "DriverManagerScheduler") {}
        COREEX_PROVIDER_PROXY(GammaProxy, svc::GammaProxy)
    };
    coreex::CServiceHandler handler;
    core::mfcall_scheduler scheduler("Scheduler of driver manager");
    handler.addScheduler(&scheduler, "DriverManagerScheduler", "Scheduler of driver manager");
    Provider provider(&handler);
    EXPECT_EQ(provider.getScheduler(), &scheduler);
    EXPECT_EQ(provider.findScheduler("driverManagerScheduler"), nullptr);
    EXPECT_EQ(provider.number(), 18);

    coreex::CPassiveComponent component;
    auto proxy = std::make_shared<svc::GammaProxy>(&component);
    provider.setGammaProxy(proxy);
    provider.setGammaProxy(proxy);
    EXPECT_EQ(proxy.use_count(), 2);
    EXPECT_EQ(provider.getGammaProxy(), proxy);
    provider.releaseProxies();
    EXPECT_EQ(provider.getGammaProxy(), nullptr);
    EXPECT_EQ(proxy.use_count(), 1);
}

TEST(TimerService, HandsOutTimersOnItsOwnThread)
{
    timer::component::TimerService service;
    timer::component::TimerServiceProxy proxy(&service);
    ASSERT_TRUE(proxy.systemStartInProgress().get());

    struct Callback : core::timer_callback
    {
        core::future<std::string> thread;
        void onTimerExpired() override
        {
            thread.set(core::thread::currentRunnable() ? core::thread::currentRunnable()->getName() : "");
        }
    } callback;
    core::timer* t = nullptr;
    EXPECT_EQ(proxy.createTimer(&callback, t), t);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->isRunning());
    ASSERT_TRUE(t->start(5));
    std::string name;
    ASSERT_TRUE(callback.thread.get(name, 60000));
    EXPECT_EQ(name, "TimerService");

    EXPECT_TRUE(proxy.systemShutdown().get());
    EXPECT_FALSE(t->start(5)); // thread stopped
    delete t;
}
