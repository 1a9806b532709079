#include "core/platform.h"
#include "core/runnable.h"
#include "core/thread.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace {

class FnRunnable : public core::runnable
{
public:
    FnRunnable(const std::string& name, std::function<int32_t()> body) : core::runnable(name), m_body(std::move(body)) {}
    int32_t run() override { return m_body(); }

private:
    std::function<int32_t()> m_body;
};

} // namespace

TEST(Thread, StartNeedsARunnableAndJoinEndsTheRun)
{
    core::thread empty;
    EXPECT_FALSE(empty.start());
    EXPECT_EQ(empty.getState(), core::thread::idle);
    EXPECT_FALSE(empty.join());

    core::runnable* seen = reinterpret_cast<core::runnable*>(1);
    FnRunnable r("worker", [&] {
        seen = core::thread::currentRunnable();
        return 42;
    });
    core::thread t(&r);
    EXPECT_EQ(t.getState(), core::thread::ready);
    ASSERT_TRUE(t.start());
    EXPECT_FALSE(t.start()); // already running
    EXPECT_TRUE(t.join(-1));
    EXPECT_FALSE(t.join(-1));
    EXPECT_EQ(t.getState(), core::thread::idle);
    EXPECT_EQ(seen, &r);
    EXPECT_EQ(t.runResult(), 42);
    EXPECT_EQ(core::thread::currentRunnable(), nullptr);

    // An idle thread starts again when it is given the runnable.
    ASSERT_TRUE(t.start(&r));
    EXPECT_TRUE(t.join());
}

TEST(Thread, OsNameSignalMaskAndBoundedJoin)
{
    std::string comm;
    bool blocked = false;
    std::atomic<bool> release{false};
    FnRunnable r("Scheduler of driver manager", [&] {
        comm = testsupport::readFile("/proc/thread-self/comm");
        sigset_t mask;
        pthread_sigmask(SIG_BLOCK, nullptr, &mask);
        blocked = sigismember(&mask, SIGTERM) && sigismember(&mask, SIGPIPE) && sigismember(&mask, SIGCHLD) &&
                  !sigismember(&mask, SIGSEGV);
        while (!release)
            core::thread::sleep(1);
        return 0;
    });
    core::thread t(&r);
    ASSERT_TRUE(t.start());
    EXPECT_FALSE(t.join(20)); // still running: a bounded join gives up
    EXPECT_EQ(t.getState(), core::thread::running);
    release = true;
    EXPECT_TRUE(t.join(60000));
    EXPECT_EQ(comm, "Scheduler of dr\n");
    EXPECT_TRUE(blocked);
}

TEST(Thread, PriorityIsStoredBeforeStartAndAppliedOnlyOnTarget)
{
    std::atomic<bool> release{false};
    FnRunnable r("prio", [&] {
        while (!release)
            core::thread::sleep(1);
        return 0;
    });
    core::thread t(&r);
    EXPECT_EQ(t.getPriority(), core::kPriorityDefault);
    EXPECT_TRUE(t.setPriority(core::kPriorityTimer));
    EXPECT_EQ(t.getPriority(), core::kPriorityTimer);
    ASSERT_TRUE(t.start());
    const bool applied = t.setPriority(core::kPriorityCellWorker);
    if (!core::platform::kTargetBuild) {
        EXPECT_TRUE(applied); // host builds store the priority and skip SCHED_RR
        EXPECT_EQ(t.getPriority(), core::kPriorityCellWorker);
    }
    release = true;
    EXPECT_TRUE(t.join());
}

TEST(Thread, DestructorJoinsARunningThread)
{
    std::atomic<bool> finished{false};
    FnRunnable r("short", [&] {
        core::thread::sleep(20);
        finished = true;
        return 0;
    });
    {
        core::thread t(&r);
        ASSERT_TRUE(t.start());
    }
    EXPECT_TRUE(finished);
}

// A thread that joins another on its way out while its own joiner waits for
// it: each join waits for its own thread only (a lock shared by every join
// deadlocked here, the outer joiner holding it across its wait).
TEST(Thread, AThreadJoinsAnotherWhileItsOwnJoinerWaitsForIt)
{
    // On the heap: a deadlocked run is left behind, not waited for.
    struct Run
    {
        std::mutex mutex;
        std::condition_variable changed;
        bool release = false;
        FnRunnable innerBody{"inner", [] { return 0; }};
        core::thread inner{&innerBody};
        FnRunnable outerBody{"outer", [this] {
                                 std::unique_lock<std::mutex> lock(mutex);
                                 changed.wait(lock, [this] { return release; });
                                 lock.unlock();
                                 return inner.join() ? 1 : 0;
                             }};
        core::thread outer{&outerBody};
    };
    auto* run = new Run;
    ASSERT_TRUE(run->inner.start());
    ASSERT_TRUE(run->outer.start());
    std::promise<bool> joined;
    std::future<bool> outerJoined = joined.get_future();
    std::thread joiner([run, &joined] { joined.set_value(run->outer.join()); });
    // The joiner is in its join before the outer thread goes on to its own.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(testsupport::kEventWaitMs);
    while (run->outer.getState() != core::thread::joinPending && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_EQ(run->outer.getState(), core::thread::joinPending);
    {
        std::lock_guard<std::mutex> lock(run->mutex);
        run->release = true;
    }
    run->changed.notify_all();
    const bool ended = outerJoined.wait_for(std::chrono::milliseconds(testsupport::kEventWaitMs)) ==
                       std::future_status::ready;
    EXPECT_TRUE(ended);
    if (!ended) {
        joiner.detach();
        return;
    }
    EXPECT_TRUE(outerJoined.get());
    joiner.join();
    EXPECT_EQ(run->outer.runResult(), 1);
    delete run;
}

TEST(Thread, TickCountFollowsTheMonotonicClock)
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const uint32_t expected = static_cast<uint32_t>(uint64_t(ts.tv_sec) * 1000u + uint64_t(ts.tv_nsec) / 1000000u);
    const uint32_t tick = core::tick_count_ms();
    EXPECT_LT(static_cast<int32_t>(tick - expected), 1000);
    EXPECT_GE(static_cast<int32_t>(tick - expected), 0);
    core::thread::sleep(15);
    EXPECT_GE(static_cast<int32_t>(core::tick_count_ms() - tick), 15);
}
