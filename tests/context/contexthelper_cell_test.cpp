// ContextHelper's measuring-cell checks against the simulated cell, leased
// through the resource service as the screens lease it.

#include "context/shared/ContextHelper.h"
#include "core/log.h"
#include "device/cellcomp_rig.h"
#include "methods/helper/MethodHelper.h"
#include "setup/ScreenSaver.h"
#include "support/logcapture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace {

// The simulated cell with its lease given back, so that the helpers take
// their own.
class ContextHelperCell : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cell.connected());
        cell.service->releaseSession(cell.session);
        MethodHelper::setCuvettePosUsedForBlankCheck(1);
        setup::ScreenSaver::instance()->m_jobRunning = false;
    }
    void TearDown() override { setup::ScreenSaver::instance()->m_jobRunning = false; }

    // Holds the cell as a running job would.
    std::unique_ptr<resource::MeasureCellProxy_ExecuteSession> holdCell()
    {
        auto held = std::make_unique<resource::MeasureCellProxy_ExecuteSession>("RES_MEASURECELL");
        held->setOwner("job");
        cell.service->requestSession(*held);
        EXPECT_TRUE(held->isActive());
        return held;
    }

    cellcomp::CellSystem cell;
    ContextHelper::ResourceServiceProxyPtr proxy =
        std::make_shared<resource::component::ResourceServiceProxy>(cell.service.get());
};

} // namespace

TEST_F(ContextHelperCell, LidAndFixedPathLength)
{
    ASSERT_TRUE(cell.rig.control("lid=1"));
    EXPECT_TRUE(ContextHelper::getLidCloseStatus(proxy));
    ASSERT_TRUE(cell.rig.control("lid=0"));
    EXPECT_FALSE(ContextHelper::getLidCloseStatus(proxy));

    ASSERT_TRUE(cell.rig.control("position=2"));
    EXPECT_TRUE(ContextHelper::checkFixedPathlength(proxy, 2));
    EXPECT_FALSE(ContextHelper::checkFixedPathlength(proxy, 1));

    ASSERT_TRUE(cell.rig.control("lid=1"));
    auto held = holdCell();
    std::string logged = testsupport::stdoutLogOf(core::log::log_channel_ALWAYS(), [&] {
        EXPECT_FALSE(ContextHelper::getLidCloseStatus(proxy)) << "not leased counts as not closed";
        EXPECT_FALSE(ContextHelper::checkFixedPathlength(proxy, 2));
    });
    EXPECT_EQ(testsupport::countOf(logged, "getLidCloseStatus error"), 1u) << logged;
    EXPECT_EQ(testsupport::countOf(logged, "checkFixedPathlength("), 1u) << logged;
    cell.service->releaseSession(*held);
}

TEST_F(ContextHelperCell, CuvetteResponseRemembersThePositionRead)
{
    ASSERT_TRUE(cell.rig.control("position=4"));
    EXPECT_TRUE(ContextHelper::isRsctResponseCorrectly(proxy));
    EXPECT_EQ(MethodHelper::getCuvettePosUsedForBlankCheck(), 4);

    // Refused twice (a job holds the cell): false, position 0 remembered.
    auto held = holdCell();
    const std::string logged = testsupport::stdoutLogOf(core::log::log_channel_ALWAYS(), [&] {
        EXPECT_FALSE(ContextHelper::isRsctResponseCorrectly(proxy));
    });
    EXPECT_EQ(testsupport::countOf(logged, "agin request resource failed"), 1u) << logged;
    EXPECT_EQ(MethodHelper::getCuvettePosUsedForBlankCheck(), 0);
    cell.service->releaseSession(*held);
}

TEST_F(ContextHelperCell, ARunningJobIsAwaitedUpToElevenRounds)
{
    ASSERT_TRUE(cell.rig.control("position=3"));
    setup::ScreenSaver* saver = setup::ScreenSaver::instance();
    {
        // The job ends once the check has waited a round for it.
        const testsupport::ChannelLogCapture capture(core::log::log_channel_ALWAYS(), "rounds");
        saver->m_jobRunning = true;
        std::size_t roundsWhenItEnded = 0;
        std::thread ends([&capture, &roundsWhenItEnded, saver] {
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(testsupport::kEventWaitMs);
            while (capture.text().find("job is runing") == std::string::npos &&
                   std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            saver->m_jobRunning = false;
            roundsWhenItEnded = testsupport::countOf(capture.text(), "job is runing");
        });
        EXPECT_TRUE(ContextHelper::isRsctResponseCorrectly(proxy));
        ends.join();
        // Awaited while it ran, and taken at the first look after its end: a
        // round that had seen it running may still be logged then.
        const std::size_t rounds = testsupport::countOf(capture.text(), "job is runing");
        EXPECT_GE(roundsWhenItEnded, 1u) << capture.text();
        EXPECT_LE(rounds, roundsWhenItEnded + 1) << capture.text();
    }
    EXPECT_EQ(MethodHelper::getCuvettePosUsedForBlankCheck(), 3);

    saver->m_jobRunning = true;
    MethodHelper::setCuvettePosUsedForBlankCheck(5);
    const std::string waited = testsupport::stdoutLogOf(core::log::log_channel_ALWAYS(), [&] {
        EXPECT_FALSE(ContextHelper::isRsctResponseCorrectly(proxy));
    });
    EXPECT_EQ(testsupport::countOf(waited, "job is runing"), 11u) << waited;
    EXPECT_EQ(MethodHelper::getCuvettePosUsedForBlankCheck(), 5)
        << "a job that keeps running changes nothing";
}

TEST_F(ContextHelperCell, ACellSilentAtFirstIsAskedAgainAndTheAnswerReachesTheGuiQueued)
{
    ASSERT_TRUE(cell.rig.control("position=6"));
    const std::size_t before = cell.count("RSCT");
    // The cell speaks again once it has let two queries go unanswered.
    cellcomp::SilentFor silent(cell, "RSCT", 2);
    ASSERT_TRUE(silent.silent());
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QObject screen;
    std::optional<bool> answer;
    Qt::HANDLE answeredIn = nullptr;
    QElapsedTimer returned;
    returned.start();
    const std::string logged = testsupport::stdoutLogOf(core::log::log_channel_ALWAYS(), [&] {
        ContextHelper::isRsctResponseCorrectlyAsync(proxy, &screen, [&](bool status) {
            answer = status;
            answeredIn = QThread::currentThreadId();
        });
        EXPECT_LT(returned.elapsed(), 1000) << "the caller does not wait";
        for (int i = 0; i < 1200 && !answer; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(*answer);
    EXPECT_EQ(answeredIn, QThread::currentThreadId());
    EXPECT_EQ(cell.count("RSCT"), before + 3);
    EXPECT_EQ(testsupport::countOf(logged, "ContextHelper::isRsctResponseCorrectly re-get status= 0"), 1u)
        << logged;
    EXPECT_EQ(testsupport::countOf(logged, "ContextHelper::isRsctResponseCorrectly re-get status= 1"), 1u)
        << logged;
    EXPECT_EQ(MethodHelper::getCuvettePosUsedForBlankCheck(), 6);
}
