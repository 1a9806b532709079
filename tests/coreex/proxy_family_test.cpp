// The shared machinery of generated proxies, on a small device of its own.
#include "core/future.h"
#include "core/mfcall_scheduler.h"
#include "core/thread.h"
#include "coreex/CActiveComponent.h"
#include "coreex/CActiveProxy.h"
#include "coreex/CBoundProxy.h"
#include "coreex/CComponentPlugin.h"
#include "coreex/CPassiveComponent.h"
#include "coreex/CPassiveProxy.h"
#include "coreex/MethodRequest.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace demo {

class LampDelegate
{
public:
    // Value form: arguments, then the result.
    void setLevelImpl(const int& level, const std::string& who, bool& ok)
    {
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back(who + ":" + std::to_string(level));
        onThread = core::thread::currentRunnable();
        ok = level >= 0;
    }
    // Future form: the future first; answered later from another thread.
    void measureImpl(core::future<int> result, const int& factor)
    {
        pending.emplace_back([result, factor] {
            core::thread::sleep(20);
            result.set(21 * factor);
        });
    }
    // Call form.
    void blinkImpl(const int& times) { blinks += times; }
    // Direct operation.
    int directLevel() const { return 7; }

    std::mutex mutex;
    std::vector<std::string> calls;
    core::runnable* onThread = nullptr;
    std::vector<std::thread> pending;
    int blinks = 0;
};

class LampProxy;

namespace LampProxy_namespace {
COREEX_VALUE_REQUEST(setLevel, LampDelegate, bool, int, std::string);
COREEX_FUTURE_REQUEST(measure, LampDelegate, int, int);
COREEX_CALL_REQUEST(blink, LampDelegate, int);
} // namespace LampProxy_namespace

class LampProxy : public coreex::CBoundProxy<LampDelegate>
{
public:
    core::future<bool> setLevel(const int& level, const std::string& who)
    {
        return queue<LampProxy_namespace::CsetLevelMethodRequest>(level, who);
    }
    core::future<int> measure(const int& factor) { return queue<LampProxy_namespace::CmeasureMethodRequest>(factor); }
    void blink(const int& times) { queueCall<LampProxy_namespace::CblinkMethodRequest>(times); }
    int directLevel() const { return m_delegate->directLevel(); }
};

} // namespace demo

TEST(ProxyFamily, QueuedOperationsRunInCallOrderOnTheSchedulerThread)
{
    core::mfcall_scheduler scheduler("DriverManagerScheduler");
    ASSERT_TRUE(scheduler.start());
    demo::LampDelegate delegate;
    demo::LampProxy proxy;
    proxy.bind("RES_LAMP", &delegate, &scheduler);

    auto first = proxy.setLevel(3, "a");
    auto second = proxy.setLevel(-1, "b");
    EXPECT_EQ(proxy.directLevel(), 7);
    proxy.blink(2);
    bool ok = false;
    ASSERT_TRUE(first.get(ok, 60000));
    EXPECT_TRUE(ok);
    ASSERT_TRUE(second.get(ok, 60000));
    EXPECT_FALSE(ok);
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"a:3", "b:-1"}));
    EXPECT_EQ(delegate.onThread, &scheduler);

    auto measured = proxy.measure(2);
    int value = 0;
    ASSERT_TRUE(measured.get(value, 60000));
    EXPECT_EQ(value, 42);
    EXPECT_EQ(delegate.blinks, 2);
    for (auto& t : delegate.pending)
        t.join();
}

TEST(ProxyFamily, StoppedSchedulerLeavesTheFutureUnset)
{
    core::mfcall_scheduler scheduler("stopped");
    ASSERT_TRUE(scheduler.start());
    scheduler.stop();
    demo::LampDelegate delegate;
    demo::LampProxy proxy;
    proxy.bind("RES_LAMP", &delegate, &scheduler);
    auto f = proxy.setLevel(1, "x");
    bool ok = true;
    EXPECT_FALSE(f.get(ok, 50));
    EXPECT_FALSE(f.isInUse()); // the request was deleted with its handle
    EXPECT_TRUE(delegate.calls.empty());

    demo::LampProxy unbound; // no scheduler: nothing runs either
    EXPECT_FALSE(unbound.setLevel(1, "y").isReady());
}

namespace {

struct Recording : coreex::AppNotification
{
};

class CountingComponent : public coreex::CActiveComponent
{
public:
    void appNotifyImpl(coreex::AppNotificationPtr n) override { ++notified; }
    int notified = 0;
};

class PassiveCounting : public coreex::CPassiveComponent
{
public:
    void appTimeoutImpl(coreex::AppNotificationPtr n) override { ++timeouts; }
    void systemStartedImpl(bool& ok) override { ok = false; }
    int timeouts = 0;
};

} // namespace

TEST(Proxies, ActiveAndPassiveLifeCycle)
{
    core::mfcall_scheduler scheduler("JobService_Scheduler");
    ASSERT_TRUE(scheduler.start());
    CountingComponent active;
    coreex::CActiveProxy activeProxy(&scheduler, &active);
    bool ok = false;
    for (auto f : {activeProxy.systemStartInProgress(), activeProxy.systemStarted(),
                   activeProxy.systemShutdownInProgress(), activeProxy.systemShutdown()}) {
        ASSERT_TRUE(f.get(ok, 60000));
        EXPECT_TRUE(ok); // the defaults report success
    }

    PassiveCounting passive;
    coreex::CPassiveProxy passiveProxy(&passive);
    auto started = passiveProxy.systemStarted();
    EXPECT_TRUE(started.isReady()); // ran in this thread
    EXPECT_FALSE(started.get());
    EXPECT_TRUE(passiveProxy.systemStartInProgress().get());

    auto note = std::make_shared<Recording>();
    passiveProxy.appTimeout(note);
    EXPECT_EQ(passive.timeouts, 1);
    activeProxy.appNotify(note);
    core::future<bool> marker = activeProxy.systemStarted(); // runs after the notification
    ASSERT_TRUE(marker.get(ok, 60000));
    EXPECT_EQ(active.notified, 1);

    scheduler.stop();
    activeProxy.appNotify(note); // dropped; its copy released
    EXPECT_EQ(note.use_count(), 1);
    EXPECT_EQ(active.notified, 1);
}

TEST(Components, RemovePluginTakesTheFirstEntryOnly)
{
    coreex::CComponent component;
    coreex::CComponentPlugin a, b;
    component.addPlugin(&a);
    component.addPlugin(&b);
    component.addPlugin(&a);
    component.removePlugin(&a);
    EXPECT_EQ(component.plugins(), (std::list<coreex::CComponentPlugin*>{&b, &a}));
    coreex::CComponentPlugin absent;
    component.removePlugin(&absent);
    EXPECT_EQ(component.pluginCount(), 2u);
}
