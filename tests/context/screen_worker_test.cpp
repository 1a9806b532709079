// A screen's worker: busy until its answer has run in the receiver's thread,
// so a screen that enables its buttons from the answer never finds its
// worker still refusing a job; no answer once the receiver is gone; the
// owner told when busy() changes.

#include "context/shared/ScreenWorker.h"
#include "support/qmlrig.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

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

TEST_F(ScreenWorkerJobs, TheOwnerIsToldWhenAJobStartsAndWhenItsAnswerRan)
{
    QObject receiver;
    std::vector<bool> told; // busy() at each notice
    std::vector<bool> inReceiverThread;
    context::ScreenWorker* shown = nullptr;
    context::ScreenWorker worker(&receiver, [&] {
        told.push_back(shown->busy());
        inReceiverThread.push_back(QThread::currentThread() == receiver.thread());
    });
    shown = &worker;
    bool answered = false;
    ASSERT_TRUE(worker.start([] {}, [&] { answered = told.size() == 1; }));
    EXPECT_EQ(told, std::vector<bool>{true}) << "told at the start";
    ASSERT_TRUE(testsupport::waitUntil([&] { return told.size() == 2; }));
    EXPECT_TRUE(answered) << "told after the answer";
    EXPECT_FALSE(told[1]);
    // A job without an answer: busy until the owner is told it ended.
    ASSERT_TRUE(worker.start([] {}, nullptr));
    ASSERT_TRUE(testsupport::waitUntil([&] { return told.size() == 4; }));
    EXPECT_EQ(told, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(inReceiverThread, std::vector<bool>(4, true));
    EXPECT_FALSE(worker.busy());
}
