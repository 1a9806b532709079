#include "core/future.h"
#include "core/future_waiter.h"
#include "core/thread.h"
#include "core/timer.h"
#include "core/timerscheduler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

using namespace std::chrono;

namespace {

int64_t elapsedMs(steady_clock::time_point since) { return duration_cast<milliseconds>(steady_clock::now() - since).count(); }

} // namespace

TEST(Future, SetOnceGetManyAndReadFlag)
{
    core::future<int> f;
    int out = -1;
    EXPECT_FALSE(f.isReady());
    EXPECT_FALSE(f.readyAndNotRead());
    EXPECT_FALSE(f.get(out, 0));
    EXPECT_EQ(out, -1);

    EXPECT_TRUE(f.set(5));
    EXPECT_FALSE(f.set(6));
    EXPECT_TRUE(f.readyAndNotRead());
    EXPECT_TRUE(f.get(out, 0));
    EXPECT_EQ(out, 5);
    EXPECT_FALSE(f.readyAndNotRead());
    EXPECT_EQ(f.get(), 5);

    f.renew();
    EXPECT_FALSE(f.isReady());
}

TEST(Future, TimedGetAcrossThreadsOnTheMonotonicClock)
{
    core::future<std::string> never;
    std::string out = "untouched";
    auto start = steady_clock::now();
    EXPECT_FALSE(never.get(out, 100));
    EXPECT_GE(elapsedMs(start), 100);
    EXPECT_EQ(out, "untouched");

    core::future<std::string> f;
    std::thread producer([f] {
        core::thread::sleep(30);
        f.set("value");
    });
    start = steady_clock::now();
    EXPECT_TRUE(f.get(out, 60000));
    EXPECT_EQ(out, "value");
    EXPECT_LT(elapsedMs(start), 30000);
    producer.join();

    // The largest time-out does not overflow into an immediate return.
    core::future<int> later;
    std::thread setter([later] {
        core::thread::sleep(50);
        later.set(1);
    });
    int v = 0;
    EXPECT_TRUE(later.get(v, core::future<int>::kNoLimit));
    setter.join();
}

TEST(Future, HandlesShareOneCountedRep)
{
    core::future<int> a;
    EXPECT_FALSE(a.isInUse());
    {
        core::future<int> b(a);
        EXPECT_TRUE(a.isInUse());
        EXPECT_EQ(a.rep()->refCount(), 1);
        b.set(3);
        b = b; // self-assignment keeps the rep and its count
        EXPECT_EQ(a.rep()->refCount(), 1);
    }
    EXPECT_FALSE(a.isInUse());
    EXPECT_EQ(a.get(), 3);

    core::future<int> c;
    c = a;
    EXPECT_EQ(c.rep(), a.rep());
    EXPECT_EQ(a.rep()->refCount(), 1);
}

TEST(Future, ResetRepQueuesUpToItsCapacity)
{
    auto mailbox = core::make_reset_future<int>(2);
    int out = 0;
    EXPECT_FALSE(mailbox.set(1)); // nobody else could read it
    EXPECT_FALSE(mailbox.isReady());

    core::future<int> producer(mailbox);
    EXPECT_TRUE(producer.set(1));
    EXPECT_TRUE(producer.set(2));
    EXPECT_TRUE(producer.set(3)); // drops 1
    EXPECT_TRUE(mailbox.readyAndNotRead());
    EXPECT_TRUE(mailbox.get(out, 0));
    EXPECT_EQ(out, 2);
    EXPECT_EQ(mailbox.get(), 3);
    EXPECT_FALSE(mailbox.get(out, 0));
    EXPECT_FALSE(mailbox.isReady());
}

TEST(FutureWaiter, WakesOnSetAttachAndNotify)
{
    core::future_waiter w;
    auto start = steady_clock::now();
    EXPECT_FALSE(w.wait(50));
    EXPECT_GE(elapsedMs(start), 50);

    core::future<int> ready;
    ready.set(1);
    w.attach(ready);
    EXPECT_TRUE(w.wait(0));
    EXPECT_FALSE(w.wait(0));

    core::future<int> a, b;
    w.attach(a);
    w.attach(b);
    std::thread producer([b] {
        core::thread::sleep(30);
        b.set(2);
    });
    start = steady_clock::now();
    EXPECT_TRUE(w.wait(60000));
    EXPECT_LT(elapsedMs(start), 30000);
    EXPECT_FALSE(a.readyAndNotRead());
    EXPECT_TRUE(b.readyAndNotRead());
    producer.join();

    w.notify();
    w.notify();
    EXPECT_TRUE(w.wait(0)); // events collapse
    EXPECT_FALSE(w.wait(0));
}

TEST(FutureWaiter, RepsMoveBetweenWaitersAndLeaveOnDestruction)
{
    core::future_waiter a;
    core::future<int> f;
    {
        core::future_waiter b;
        a.attach(f);
        b.attach(f); // moves from a to b
        b.attach(f); // no change, no signal
        EXPECT_FALSE(b.wait(0));
        f.set(1);
        EXPECT_FALSE(a.wait(0));
        EXPECT_TRUE(b.wait(0));
    }
    // b is gone; f is unattached and still usable.
    EXPECT_EQ(f.get(), 1);
    a.attach(f);
    EXPECT_TRUE(a.wait(0));

    {
        core::future<int> shortLived;
        a.attach(shortLived);
    } // last handle gone: removed from a without a signal
    EXPECT_FALSE(a.wait(0));
}

TEST(FutureWaiter, TimersWakeTheWaiter)
{
    core::timerscheduler scheduler;
    ASSERT_TRUE(scheduler.start());
    core::timer t(&scheduler);
    core::future<int> never;
    core::future_waiter w;
    w.attach(never);
    w.attachTimer(&t);
    ASSERT_TRUE(t.start(20));
    EXPECT_TRUE(w.wait(60000));
    EXPECT_TRUE(t.takeExpired());
    EXPECT_FALSE(never.isReady());

    // A timer that has already fired signals at once when attached.
    core::timer fired(&scheduler);
    fired.start(0);
    while (!fired.isExpired())
        core::thread::sleep(1);
    core::future_waiter other;
    other.attachTimer(&fired);
    EXPECT_TRUE(other.wait(0));
    scheduler.stop();
}

// Waiters, reps and handles going away on different threads at once.
TEST(FutureWaiter, ConcurrentTeardownIsSafe)
{
    for (int round = 0; round < 200; ++round) {
        auto* w = new core::future_waiter;
        std::vector<core::future<int>> futures(4);
        for (auto& f : futures)
            w->attach(f);
        std::thread releaser([moved = std::move(futures)]() mutable {
            for (auto& f : moved)
                f.set(1);
            moved.clear();
        });
        delete w;
        releaser.join();
    }
}

// Two threads moving their reps between the same two waiters in opposite
// directions while values are set: no lock-order deadlock.
TEST(FutureWaiter, CrossMovesBetweenWaitersDoNotDeadlock)
{
    core::future_waiter a, b;
    auto mover = [&](core::future_waiter& first, core::future_waiter& second) {
        for (int i = 0; i < 2000; ++i) {
            core::future<int> f;
            first.attach(f);
            second.attach(f);
            f.set(i);
            first.attach(f);
        }
    };
    std::thread t1(mover, std::ref(a), std::ref(b));
    std::thread t2(mover, std::ref(b), std::ref(a));
    t1.join();
    t2.join();
    EXPECT_TRUE(a.wait(0));
}
