// A screen's worker: busy until its answer has run in the receiver's thread,
// so a screen that enables its buttons from the answer never finds its
// worker still refusing a job; no answer once the receiver is gone.

#include "context/ScreenWorker.h"
#include "support/qmlrig.h"

#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace screenworkertest {

// The answers travel through the event loop of an application.
class ScreenWorkerJobs : public ::testing::Test
{
protected:
    int argc = 1;
    char name[5] = "test";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app =
        QCoreApplication::instance() == nullptr ? std::make_unique<QCoreApplication>(argc, argv) : nullptr;
};

} // namespace screenworkertest

using screenworkertest::ScreenWorkerJobs;

TEST_F(ScreenWorkerJobs, BusyUntilTheAnswerRanThenTheNextJobStarts)
{
    QObject receiver;
    context::ScreenWorker worker(&receiver);
    std::atomic<bool> worked{false};
    bool answered = false;
    bool busyInAnswer = true;
    bool nextStarted = false;
    ASSERT_TRUE(worker.start([&] { worked = true; },
                             [&] {
                                 answered = true;
                                 busyInAnswer = worker.busy();
                                 // The answer may start the next job at once.
                                 nextStarted = worker.start([] {}, nullptr);
                             }));
    EXPECT_FALSE(worker.start([] {}, nullptr)) << "one job at a time";
    // The work ends long before the answer runs: still busy meanwhile.
    while (!worked)
        std::this_thread::yield();
    EXPECT_TRUE(worker.busy());
    ASSERT_TRUE(testsupport::waitUntil([&] { return answered; }));
    EXPECT_FALSE(busyInAnswer);
    EXPECT_TRUE(nextStarted);
    // A job without an answer is done when its work is.
    EXPECT_TRUE(testsupport::waitUntil([&] { return !worker.busy(); }));
}

TEST_F(ScreenWorkerJobs, NoAnswerReachesAReceiverThatWent)
{
    auto answered = std::make_shared<bool>(false);
    {
        QObject receiver;
        context::ScreenWorker worker(&receiver);
        ASSERT_TRUE(worker.start([] {}, [answered] { *answered = true; }));
    }
    testsupport::settle();
    EXPECT_FALSE(*answered);
}
