#include "core/future.h"
#include "core/log.h"
#include "core/mfcall_request.h"
#include "core/mfcall_scheduler.h"
#include "core/report_assertion.h"
#include "core/thread.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace {

std::atomic<int> g_liveRequests{0};

class FnRequest : public core::mfcall_request
{
public:
    explicit FnRequest(std::function<void(FnRequest&)> fn) : m_fn(std::move(fn)) { ++g_liveRequests; }
    ~FnRequest() override { --g_liveRequests; }
    bool execute() override
    {
        m_fn(*this);
        return true;
    }

private:
    std::function<void(FnRequest&)> m_fn;
};

bool post(core::mfcall_scheduler& s, std::function<void(FnRequest&)> fn) { return s.post(new FnRequest(std::move(fn))); }

// Waits until every request posted so far has run.
void drain(core::mfcall_scheduler& s)
{
    core::future<bool> done;
    post(s, [done](FnRequest&) { done.set(true); });
    bool ok = false;
    ASSERT_TRUE(done.get(ok, 60000));
}

} // namespace

TEST(CallScheduler, RunsRequestsOneAtATimeInPostingOrderOnItsThread)
{
    core::mfcall_scheduler scheduler("Scheduler of driver manager");
    ASSERT_TRUE(scheduler.start());
    std::mutex mutex;
    std::map<int, std::vector<int>> seen;
    std::atomic<int> running{0};
    std::atomic<bool> overlap{false}, wrongThread{false};
    std::string comm;
    std::vector<std::thread> posters;
    for (int p = 0; p < 3; ++p) {
        posters.emplace_back([&, p] {
            for (int i = 0; i < 10; ++i) {
                post(scheduler, [&, p, i](FnRequest&) {
                    if (++running != 1)
                        overlap = true;
                    if (core::thread::currentRunnable() != &scheduler)
                        wrongThread = true;
                    {
                        std::lock_guard<std::mutex> lock(mutex);
                        seen[p].push_back(i);
                        comm = testsupport::readFile("/proc/thread-self/comm");
                    }
                    --running;
                });
            }
        });
    }
    for (auto& t : posters)
        t.join();
    drain(scheduler);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(seen[p], (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(overlap);
    EXPECT_FALSE(wrongThread);
    EXPECT_EQ(comm, "Scheduler of dr\n");
}

TEST(CallScheduler, RequestsPostedFromARequestRunAfterItAndAreNeverLost)
{
    core::mfcall_scheduler scheduler("nested");
    ASSERT_TRUE(scheduler.start());
    std::vector<std::string> order;
    std::atomic<int> chain{0};
    std::function<void(FnRequest&)> step = [&](FnRequest&) {
        if (++chain < 500)
            post(scheduler, step); // one at a time, each into an empty queue
    };
    post(scheduler, [&](FnRequest&) {
        post(scheduler, [&](FnRequest&) { order.push_back("inner"); });
        core::thread::sleep(5);
        order.push_back("outer");
    });
    post(scheduler, step);
    core::future<bool> done;
    std::function<void(FnRequest&)> finish = [&](FnRequest&) {
        if (chain < 500)
            post(scheduler, finish);
        else
            done.set(true);
    };
    post(scheduler, finish);
    bool ok = false;
    ASSERT_TRUE(done.get(ok, 60000));
    EXPECT_EQ(chain.load(), 500);
    EXPECT_EQ(order, (std::vector<std::string>{"outer", "inner"}));
}

TEST(CallScheduler, StopRunsQueuedRequestsThenDropsNewOnes)
{
    const int before = g_liveRequests;
    core::mfcall_scheduler scheduler("stopper");
    ASSERT_TRUE(scheduler.start());
    core::future<bool> gate;
    std::atomic<int> executed{0};
    post(scheduler, [gate](FnRequest&) {
        bool b = false;
        gate.get(b, 60000);
    });
    for (int i = 0; i < 5; ++i)
        post(scheduler, [&](FnRequest&) { ++executed; });
    std::thread stopper([&] { scheduler.stop(); });
    while (!scheduler.isStopped())
        core::thread::sleep(1);
    core::future<int> late;
    EXPECT_FALSE(scheduler.post(new FnRequest([late](FnRequest&) { late.set(1); })));
    gate.set(true);
    stopper.join();
    EXPECT_EQ(executed.load(), 5);
    int v = 0;
    EXPECT_FALSE(late.get(v, 0));
    EXPECT_FALSE(late.isInUse()); // the request and its handle are gone
    EXPECT_EQ(g_liveRequests.load(), before);
}

TEST(CallScheduler, KeysStartAtOneAndSkipZero)
{
    core::mfcall_scheduler scheduler("keys");
    std::vector<uint32_t> keys;
    post(scheduler, [&](FnRequest& r) { keys.push_back(r.key()); });
    post(scheduler, [&](FnRequest& r) { keys.push_back(r.key()); });
    ASSERT_TRUE(scheduler.start());
    drain(scheduler);
    scheduler.setNextKeyForTesting(0xFFFFFFFFu);
    post(scheduler, [&](FnRequest& r) { keys.push_back(r.key()); });
    post(scheduler, [&](FnRequest& r) { keys.push_back(r.key()); });
    drain(scheduler);
    EXPECT_EQ(keys, (std::vector<uint32_t>{1, 2, 0xFFFFFFFFu, 1}));
}

TEST(CallScheduler, StopFromItsOwnThreadDoesNotDeadlock)
{
    core::mfcall_scheduler scheduler("self-stop");
    ASSERT_TRUE(scheduler.start());
    core::future<bool> stopped;
    post(scheduler, [&](FnRequest&) { stopped.set(!scheduler.stop()); });
    bool result = false;
    ASSERT_TRUE(stopped.get(result, 60000));
    EXPECT_TRUE(result);
    EXPECT_FALSE(post(scheduler, [](FnRequest&) {}));
}

TEST(CallScheduler, UnstartedSchedulerRunsOnRequestOrDeletesItsQueue)
{
    const int before = g_liveRequests;
    {
        core::mfcall_scheduler scheduler("never");
        std::vector<int> ran;
        post(scheduler, [&](FnRequest&) {
            ran.push_back(1);
            post(scheduler, [&](FnRequest&) { ran.push_back(2); });
        });
        EXPECT_TRUE(ran.empty()); // posting never runs a request on the spot
        EXPECT_EQ(scheduler.runPendingForTesting(), 2u);
        EXPECT_EQ(ran, (std::vector<int>{1, 2}));
        post(scheduler, [](FnRequest&) {});
        EXPECT_EQ(scheduler.pendingCount(), 1u);
    }
    EXPECT_EQ(g_liveRequests.load(), before);
}

namespace {
const char* g_assertFile = nullptr;
int g_assertLine = 0;
void recordAssertion(const char* file, int line)
{
    g_assertFile = file;
    g_assertLine = line;
}
} // namespace

TEST(AssertionReport, LogsAndCallsTheApplicationReport)
{
    core::setAssertionHandler(&recordAssertion);
    core::log::channel& always = core::log::log_channel_ALWAYS();
    const uint32_t sinks = always.sinkMask();
    always.setSinkMask(core::log::kSinkStdout);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(core::reportAssertion("x > 0", "unit.cpp", "f", 12), 0);
    std::fflush(stdout);
    const std::string out = ::testing::internal::GetCapturedStdout();
    always.setSinkMask(sinks);
    core::setAssertionHandler(nullptr);
    EXPECT_NE(out.find("\nunit.cpp(12) : CORE_ASSERT COND 'x > 0' failed in function 'f'\n"), std::string::npos) << out;
    EXPECT_STREQ(g_assertFile, "unit.cpp");
    EXPECT_EQ(g_assertLine, 12);
}

namespace {

// Runs, then parks itself until a deadline or a reactivation.
class ParkingRequest : public core::mfcall_request
{
public:
    ParkingRequest(std::vector<std::string>& log, int64_t delayMs, int runs, core::future<int>* wakeUp = nullptr)
        : m_log(log), m_delayMs(delayMs), m_runs(runs), m_wakeUp(wakeUp)
    {
        ++g_liveRequests;
    }
    ~ParkingRequest() override { --g_liveRequests; }
    bool execute() override
    {
        m_log.push_back("park" + std::to_string(++m_count));
        if (m_count >= m_runs)
            return true;
        if (m_wakeUp != nullptr) {
            m_wakeUp->rep()->setListener(listener());
            keepParked();
        } else {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_delayMs);
            keepUntil(std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch()).count());
        }
        return true;
    }

private:
    std::vector<std::string>& m_log;
    int64_t m_delayMs;
    int m_runs;
    core::future<int>* m_wakeUp;
    int m_count = 0;
};

} // namespace

TEST(CallScheduler, KeptRequestsRunAgainAtTheirDeadlineAfterTheQueue)
{
    core::mfcall_scheduler scheduler("deadlines");
    std::vector<std::string> log;
    ASSERT_TRUE(scheduler.start());
    const auto start = std::chrono::steady_clock::now();
    scheduler.post(new ParkingRequest(log, 50, 2));
    post(scheduler, [&](FnRequest&) { log.push_back("queued"); });
    // The second run of the parked request ends the test.
    for (int i = 0; i < 60000 && log.size() < 3; ++i)
        core::thread::sleep(1);
    drain(scheduler);
    EXPECT_EQ(log, (std::vector<std::string>{"park1", "queued", "park2"}));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
}

TEST(CallScheduler, FutureListenerAndReactivationWakeParkedRequests)
{
    core::mfcall_scheduler scheduler("reactivation");
    ASSERT_TRUE(scheduler.start());
    std::vector<std::string> log;
    core::future<int> wakeUp;
    scheduler.post(new ParkingRequest(log, 0, 2, &wakeUp));
    drain(scheduler);
    EXPECT_EQ(log, (std::vector<std::string>{"park1"}));
    core::mfcall_reactivation_request::post(&scheduler, 999); // no such key: nothing happens
    drain(scheduler);
    EXPECT_EQ(log.size(), 1u);
    wakeUp.set(1); // the listener posts the reactivation
    for (int i = 0; i < 60000 && log.size() < 2; ++i)
        core::thread::sleep(1);
    drain(scheduler);
    EXPECT_EQ(log, (std::vector<std::string>{"park1", "park2"}));

    // A request parked at stop is deleted unexecuted.
    core::future<int> never;
    scheduler.post(new ParkingRequest(log, 0, 5, &never));
    drain(scheduler);
    scheduler.stop(); // joined: every request is gone
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(g_liveRequests.load(), 0);
}
