#include "core/future_waiter.h"
#include "core/thread.h"
#include "core/timer.h"
#include "core/timerscheduler.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

using namespace std::chrono;

namespace {

class Recorder : public core::timer_callback
{
public:
    explicit Recorder(std::function<void()> fn = {}) : m_fn(std::move(fn)) {}
    void onTimerExpired() override
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++count;
            threadName = testsupport::readFile("/proc/thread-self/comm");
        }
        if (m_fn)
            m_fn();
    }
    std::mutex mutex;
    int count = 0;
    std::string threadName;

private:
    std::function<void()> m_fn;
};

bool waitFor(const std::function<bool()>& condition, int ms = 30000)
{
    const auto end = steady_clock::now() + milliseconds(ms);
    while (!condition()) {
        if (steady_clock::now() > end)
            return false;
        core::thread::sleep(1);
    }
    return true;
}

// Returns once the timer thread has ended what it was doing: the marker
// expires in a later pass of its loop.
void drainTimerThread(core::timer& marker)
{
    ASSERT_TRUE(marker.start(0));
    ASSERT_TRUE(waitFor([&] { return marker.takeExpired(); }));
}

} // namespace

TEST(Timer, ExpiresOnItsNamedThreadInDeadlineOrder)
{
    core::timerscheduler scheduler;
    ASSERT_TRUE(scheduler.start());
    std::mutex orderMutex;
    std::vector<int> order;
    auto note = [&](int id) {
        std::lock_guard<std::mutex> lock(orderMutex);
        order.push_back(id);
    };
    Recorder r1([&] { note(1); }), r2([&] { note(2); }), r3([&] { note(3); });
    core::timer t1(&scheduler, &r1), t2(&scheduler, &r2), t3(&scheduler, &r3);
    ASSERT_TRUE(t3.start(300));
    ASSERT_TRUE(t1.start(30));
    ASSERT_TRUE(t2.start(30)); // same time: after t1
    EXPECT_TRUE(t1.isRunning());
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard<std::mutex> lock(orderMutex);
        return order.size() == 3;
    }));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(r1.threadName, "t-scheduler\n");
    EXPECT_FALSE(t1.isRunning());

    core::timer zero(&scheduler);
    ASSERT_TRUE(zero.start(0));
    EXPECT_TRUE(waitFor([&] { return zero.isExpired(); }));
    zero.stop(); // clears the count
    EXPECT_FALSE(zero.takeExpired());
}

TEST(Timer, TimerAddedDuringALongWaitExpiresOnTime)
{
    core::timerscheduler scheduler("TimerService");
    ASSERT_TRUE(scheduler.start());
    core::timer farAway(&scheduler), soon(&scheduler);
    ASSERT_TRUE(farAway.start(600000));
    core::thread::sleep(20); // the thread now waits for the far deadline
    const auto start = steady_clock::now();
    ASSERT_TRUE(soon.start(20));
    ASSERT_TRUE(waitFor([&] { return soon.isExpired(); }, 60000));
    EXPECT_LT(duration_cast<milliseconds>(steady_clock::now() - start).count(), 60000);
    EXPECT_FALSE(farAway.isExpired());
    scheduler.stop();
}

TEST(Timer, CallbackRestartsItsOwnTimer)
{
    core::timerscheduler scheduler;
    ASSERT_TRUE(scheduler.start());
    core::timer* self = nullptr;
    Recorder poll([&] {
        self->stop();
        self->start(10);
    });
    core::timer t(&scheduler, &poll);
    self = &t;
    ASSERT_TRUE(t.start(10));
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard<std::mutex> lock(poll.mutex);
        return poll.count >= 3;
    }));
    scheduler.stop(); // before the timer goes
}

TEST(Timer, StoppedSchedulerRefusesUntilStartedAgain)
{
    core::timerscheduler scheduler;
    ASSERT_TRUE(scheduler.start());
    scheduler.stop();
    core::timer t(&scheduler);
    EXPECT_FALSE(t.start(10));
    EXPECT_FALSE(t.isRunning());
    ASSERT_TRUE(scheduler.start());
    EXPECT_TRUE(t.start(10));
    EXPECT_TRUE(waitFor([&] { return t.isExpired(); }));
    scheduler.stop();
}

TEST(Timer, PauseKeepsTheRemainingTime)
{
    core::timerscheduler scheduler;
    ASSERT_TRUE(scheduler.start());
    core::timer t(&scheduler);
    ASSERT_TRUE(t.start(100000));
    t.pause();
    EXPECT_FALSE(t.isRunning());
    EXPECT_GT(t.remaining(), 90000u);
    t.resume();
    EXPECT_TRUE(t.isRunning());
    t.stop();
    EXPECT_FALSE(t.isRunning());
    scheduler.stop();
}

// Stopped on another thread while its expiry is under way: once stop() has
// returned the expiry neither counts, nor wakes the waiter, nor re-arms.
TEST(Timer, StopOnAnotherThreadDuringAnExpiryEndsThatArming)
{
    for (const bool periodic : {false, true}) {
        SCOPED_TRACE(periodic ? "periodic" : "one-shot");
        core::timerscheduler scheduler;
        ASSERT_TRUE(scheduler.start());
        std::mutex mutex;
        std::condition_variable changed;
        int entered = 0;
        bool release = false;
        Recorder held([&] {
            std::unique_lock<std::mutex> lock(mutex);
            if (++entered == 1) {
                changed.notify_all();
                changed.wait(lock, [&] { return release; });
            }
        });
        core::timer t(&scheduler, &held);
        core::timer marker(&scheduler);
        t.setPeriodic(periodic);
        core::future_waiter waiter;
        waiter.attachTimer(&t);
        ASSERT_TRUE(t.start(0));
        {
            std::unique_lock<std::mutex> lock(mutex);
            ASSERT_TRUE(changed.wait_for(lock, seconds(30), [&] { return entered == 1; }));
        }
        t.stop();
        waiter.wait(0); // what came before the stop
        {
            std::lock_guard<std::mutex> lock(mutex);
            release = true;
        }
        changed.notify_all();
        drainTimerThread(marker);
        EXPECT_FALSE(waiter.wait(0));
        EXPECT_FALSE(t.isExpired());
        EXPECT_FALSE(t.isRunning());
        {
            std::lock_guard<std::mutex> lock(mutex);
            EXPECT_EQ(entered, 1);
        }
        scheduler.stop();
    }
}

// Like the measuring cell's poll timer: its owner restarts it while a
// shutdown stops it from another thread. Whatever the order, the timer ends
// stopped, and nothing of an earlier arming arrives afterwards.
TEST(Timer, StopAndRestartOnTwoThreadsLeaveAConsistentTimer)
{
    core::timerscheduler scheduler;
    ASSERT_TRUE(scheduler.start());
    core::timer t(&scheduler);
    core::timer marker(&scheduler);
    core::future_waiter waiter;
    waiter.attachTimer(&t);
    constexpr int kRounds = 20000;
    std::thread owner([&] {
        for (int i = 0; i < kRounds; ++i) {
            t.stop();
            t.start(static_cast<uint32_t>(i % 2));
            if (waiter.wait(0))
                t.takeExpired();
        }
    });
    std::thread other([&] {
        for (int i = 0; i < kRounds; ++i) {
            t.stop();
            (void)t.remaining();
            (void)t.isRunning();
        }
    });
    owner.join();
    other.join();
    t.stop();
    waiter.wait(0);
    drainTimerThread(marker);
    EXPECT_FALSE(waiter.wait(0));
    EXPECT_FALSE(t.isExpired());
    EXPECT_FALSE(t.isRunning());
    EXPECT_EQ(t.period(), 0u);
    scheduler.stop();
}

// Stopped or started again on another thread the moment the timer thread has
// let its lock go after an expiry: that expiry was counted and told before,
// so the stop or start clears it, and nothing of it arrives afterwards.
TEST(Timer, AnExpiryIsCountedAndToldBeforeTheLockIsLetGo)
{
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "started again" : "stopped");
        core::timerscheduler scheduler;
        ASSERT_TRUE(scheduler.start());
        core::timer t(&scheduler);
        core::timer marker(&scheduler);
        core::future_waiter waiter;
        waiter.attachTimer(&t);
        std::mutex mutex;
        std::condition_variable changed;
        bool held = false;
        bool release = false;
        scheduler.setExpiryHookForTesting([&](core::timer* expired) {
            if (expired != &t)
                return;
            std::unique_lock<std::mutex> lock(mutex);
            held = true;
            changed.notify_all();
            changed.wait(lock, [&] { return release; });
        });
        ASSERT_TRUE(t.start(0));
        {
            std::unique_lock<std::mutex> lock(mutex);
            ASSERT_TRUE(changed.wait_for(lock, seconds(30), [&] { return held; }));
        }
        EXPECT_TRUE(t.isExpired());
        EXPECT_TRUE(waiter.wait(0));
        if (restart)
            EXPECT_TRUE(t.start(600000));
        else
            t.stop();
        {
            std::lock_guard<std::mutex> lock(mutex);
            release = true;
        }
        changed.notify_all();
        drainTimerThread(marker);
        EXPECT_FALSE(waiter.wait(0));
        EXPECT_FALSE(t.isExpired());
        EXPECT_EQ(t.isRunning(), restart);
        scheduler.setExpiryHookForTesting({});
        t.stop();
        scheduler.stop();
    }
}
