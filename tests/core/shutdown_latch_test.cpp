// The shutdown latch: the waits that take part end when it is raised, those
// begun after it at once; a condition that holds still counts as ready; work
// that must end whole holds the end back, and none begins once it is raised;
// its line comes before any thread sees it raised; the shutdown flags read
// it under their own names.
#include "core/log.h"
#include "core/shutdown_flag.h"
#include "core/shutdown_latch.h"
#include "support/event_wait.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using core::shutdown_latch;

class ShutdownLatch : public ::testing::Test
{
protected:
    void TearDown() override { shutdown_latch::lowerForTesting(); }
};

// A wait longer than the test waits for its end: it can only end by the
// raise.
constexpr std::uint32_t kForever = 2 * testsupport::kEventWaitMs;

bool watching(std::size_t count)
{
    return testsupport::eventually([count] { return shutdown_latch::watchCountForTesting() == count; });
}

TEST_F(ShutdownLatch, RaiseEndsTheWaitsInProgressAndThoseBegunAfterIt)
{
    std::mutex mutex;
    std::condition_variable condition;
    std::atomic<int> woken{0};
    const shutdown_latch::watch counted([&] { ++woken; });
    auto sleeper = std::async(std::launch::async, [] { return shutdown_latch::sleep(kForever, "test"); });
    auto waiter = std::async(std::launch::async, [&] {
        return shutdown_latch::wait_for(mutex, condition, kForever, "test", [] { return false; });
    });
    // Both wait: their watches are there.
    ASSERT_TRUE(watching(3));
    EXPECT_FALSE(shutdown_latch::raised());

    shutdown_latch::raise("test");
    shutdown_latch::raise("again"); // the second one changes nothing
    ASSERT_EQ(std::future_status::ready,
              sleeper.wait_for(std::chrono::milliseconds(testsupport::kEventWaitMs)));
    ASSERT_EQ(std::future_status::ready,
              waiter.wait_for(std::chrono::milliseconds(testsupport::kEventWaitMs)));
    EXPECT_FALSE(sleeper.get());
    EXPECT_EQ(shutdown_latch::wait_end::cut, waiter.get());
    EXPECT_EQ(1, woken.load()) << "a watch wakes once";

    // Raised: later waits end at once, a later watch wakes as it is made.
    EXPECT_FALSE(shutdown_latch::sleep(kForever, "test"));
    EXPECT_EQ(shutdown_latch::wait_end::cut,
              shutdown_latch::wait_for(mutex, condition, kForever, "test", [] { return false; }));
    int late = 0;
    const shutdown_latch::watch lateWatch([&] { ++late; });
    EXPECT_EQ(1, late);
}

TEST_F(ShutdownLatch, AConditionThatHoldsIsReadyAndTheTimeStillBoundsAWait)
{
    std::mutex mutex;
    std::condition_variable condition;
    bool done = false;
    std::thread setter([&] {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        condition.notify_all();
    });
    EXPECT_EQ(shutdown_latch::wait_end::ready,
              shutdown_latch::wait_for(mutex, condition, kForever, "test", [&] { return done; }));
    setter.join();
    EXPECT_EQ(shutdown_latch::wait_end::timed_out,
              shutdown_latch::wait_for(mutex, condition, 1, "test", [] { return false; }));
    EXPECT_TRUE(shutdown_latch::sleep(1, "test"));

    shutdown_latch::raise("test");
    EXPECT_EQ(shutdown_latch::wait_end::ready,
              shutdown_latch::wait_for(mutex, condition, kForever, "test", [&] { return done; }));
}

TEST_F(ShutdownLatch, AHoldGrantedBeforeTheRaiseHoldsTheEndUntilLetGoAndNoneIsGrantedAfter)
{
    EXPECT_TRUE(shutdown_latch::wait_for_holds(kForever, "test")) << "no hold: the end goes on at once";
    auto held = std::make_unique<shutdown_latch::hold>();
    ASSERT_TRUE(held->granted());
    shutdown_latch::raise("test");
    EXPECT_FALSE(shutdown_latch::hold().granted());
    EXPECT_FALSE(shutdown_latch::wait_for_holds(1, "test")) << "the bound ends a wait for a hold kept";

    auto end =
        std::async(std::launch::async, [] { return shutdown_latch::wait_for_holds(kForever, "test"); });
    EXPECT_EQ(std::future_status::timeout, end.wait_for(std::chrono::milliseconds(50)));
    held.reset();
    ASSERT_EQ(std::future_status::ready, end.wait_for(std::chrono::milliseconds(testsupport::kEventWaitMs)));
    EXPECT_TRUE(end.get());
}

// The test hook hears each wait as it begins, on the waiting thread, by the
// name its caller gave it; a cut wait is heard too.
TEST_F(ShutdownLatch, TheWaitHookHearsEachWaitByItsNameOnItsThread)
{
    std::mutex heardMutex;
    std::vector<std::pair<std::string, std::thread::id>> heard;
    shutdown_latch::setWaitHookForTesting([&](const char* name) {
        std::lock_guard<std::mutex> lock(heardMutex);
        heard.emplace_back(name, std::this_thread::get_id());
    });
    std::mutex mutex;
    std::condition_variable condition;
    EXPECT_TRUE(shutdown_latch::sleep(1, "Test::sleep"));
    EXPECT_EQ(shutdown_latch::wait_end::timed_out,
              shutdown_latch::wait_for(mutex, condition, 1, "Test::waitFor", [] { return false; }));
    EXPECT_TRUE(shutdown_latch::wait_for_holds(1, "Test::holds"));
    std::thread::id other;
    std::thread([&] {
        other = std::this_thread::get_id();
        shutdown_latch::raise("test");
        EXPECT_FALSE(shutdown_latch::sleep(kForever, "Test::cut"));
    }).join();
    shutdown_latch::setWaitHookForTesting(nullptr);
    EXPECT_FALSE(shutdown_latch::sleep(0, "Test::unheard")) << "raised, and no hook hears it";
    const auto self = std::this_thread::get_id();
    EXPECT_EQ(
        heard,
        (std::vector<std::pair<std::string, std::thread::id>>{
            {"Test::sleep", self}, {"Test::waitFor", self}, {"Test::holds", self}, {"Test::cut", other}}));
}

// The raise's line is written before any thread can see the latch raised,
// also with the raising thread held between the two: until then the latch
// is down in every respect (a thread that polls it, a wait of it, a hold
// asked for, a second raise), and whatever a thread writes once it sees the
// latch raised comes after the line.
TEST_F(ShutdownLatch, ItsLineComesBeforeAnyThreadSeesItRaisedAlsoWithThePauseBetween)
{
    const testsupport::ChannelLogCapture log(core::log::log_channel_ALWAYS(), "raise-order");
    const std::string line = "shutdown_latch: raised (test)";
    std::atomic<bool> stop{false};
    std::atomic<long> polls{0};
    std::atomic<bool> seen{false};
    std::thread watcher([&] {
        while (!shutdown_latch::raised() && !stop.load()) {
            ++polls;
            std::this_thread::yield();
        }
        seen = true;
        CORE_LOG(ALWAYS, core::log::kLevelAny, "watcher: the latch seen raised");
    });
    auto sleeper = std::async(std::launch::async, [] {
        const bool slept = shutdown_latch::sleep(kForever, "test");
        CORE_LOG(ALWAYS, core::log::kLevelAny, "sleeper: its wait cut short");
        return slept;
    });
    ASSERT_TRUE(watching(1)) << "the sleeper waits";

    // The pause: the watcher polls the latch a thousand times more while a
    // second raise is on its way and a hold is asked for.
    bool lineFirst = false, downThroughout = false;
    std::atomic<bool> secondUnderWay{false};
    bool secondSawItRaised = false;
    std::future<void> second;
    std::unique_ptr<shutdown_latch::hold> held;
    shutdown_latch::setRaiseHookForTesting([&] {
        lineFirst = log.text().find(line) != std::string::npos;
        second = std::async(std::launch::async, [&] {
            secondUnderWay = true;
            shutdown_latch::raise("again");
            secondSawItRaised = shutdown_latch::raised();
        });
        held = std::make_unique<shutdown_latch::hold>();
        const long before = polls.load();
        EXPECT_TRUE(testsupport::eventually(
            [&] { return secondUnderWay.load() && (polls.load() > before + 1000 || seen.load()); }));
        downThroughout = !shutdown_latch::raised() && !seen.load() && watching(1);
    });
    shutdown_latch::raise("test");
    shutdown_latch::setRaiseHookForTesting(nullptr);
    stop = true;
    watcher.join();
    ASSERT_EQ(std::future_status::ready,
              sleeper.wait_for(std::chrono::milliseconds(testsupport::kEventWaitMs)));
    EXPECT_FALSE(sleeper.get());
    ASSERT_TRUE(second.valid());
    second.get();

    EXPECT_TRUE(shutdown_latch::raised());
    EXPECT_TRUE(lineFirst) << "the latch seen raised before its line\n" << log.text();
    EXPECT_TRUE(downThroughout) << "the latch seen raised in the pause after its line";
    EXPECT_TRUE(secondSawItRaised) << "a second raise returned before the latch was raised";
    ASSERT_TRUE(held && held->granted()) << "no hold granted while the latch was down";
    EXPECT_FALSE(shutdown_latch::wait_for_holds(1, "test")) << "the hold granted in the pause holds the end";
    held.reset();
    EXPECT_TRUE(shutdown_latch::wait_for_holds(kForever, "test"));

    const std::string text = log.text();
    const auto raisedAt = text.find(line);
    ASSERT_NE(raisedAt, std::string::npos) << text;
    EXPECT_EQ(text.find("shutdown_latch: raised", raisedAt + 1), std::string::npos) << "logged once\n"
                                                                                    << text;
    for (const char* seen : {"watcher: the latch seen raised", "sleeper: its wait cut short"})
        EXPECT_LT(raisedAt, text.find(seen)) << seen << "\n" << text;
}

// One shutdown state: each flag reads the latch, and raising a flag raises it.
TEST_F(ShutdownLatch, TheShutdownFlagsAreTheLatchUnderTheirOwnNames)
{
    EXPECT_FALSE(g_SystemShuttingDown);
    EXPECT_FALSE(g_appQuitting.load());
    shutdown_latch::raise("test");
    EXPECT_TRUE(g_SystemShuttingDown);
    EXPECT_TRUE(g_appQuitting.load());
    shutdown_latch::lowerForTesting();
    EXPECT_FALSE(g_appQuitting);
    g_SystemShuttingDown.raise("test");
    EXPECT_TRUE(shutdown_latch::raised());
    EXPECT_TRUE(g_appQuitting);
}

} // namespace
