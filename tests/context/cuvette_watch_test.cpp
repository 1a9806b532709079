// The result screens' cuvette watch against the simulated cell, leased
// through the resource service as the screens lease it.

#include "context/shared/CuvetteWatch.h"
#include "core/log.h"
#include "device/cellcomp_rig.h"
#include "support/logcapture.h"
#include "support/qmlrig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace {

class CuvetteWatchCell : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cell.connected());
        cell.service->releaseSession(cell.session);
    }

    // Someone holds the cell (read from the lease table, which takes no lease).
    bool cellLeased() { return !cell.service->leases().empty(); }

    // Moves the holder until the watch has seen it (the monitor may not be
    // on yet when the first move happens).
    bool moveCuvetteUntil(const std::atomic<int>& changes)
    {
        // The cuvette line changes level with each move (the monitor sees
        // edges).
        int position = 2;
        return testsupport::waitUntil(
            [&] {
                if (changes.load() > 0)
                    return true;
                position = position == 2 ? 3 : 2;
                cell.rig.control("position=" + std::to_string(position) + "\ncuvette=" + (position == 2 ? "1" : "0"));
                return testsupport::waitUntil([&] { return changes.load() > 0; }, 2000);
            },
            60000);
    }

    cellcomp::CellSystem cell;
    context::CuvetteWatch::ServicePtr proxy =
        std::make_shared<resource::component::ResourceServiceProxy>(cell.service.get());
};

} // namespace

TEST_F(CuvetteWatchCell, ACuvetteChangeEndsTheWatchOnceAndGivesTheCellBack)
{
    std::atomic<int> changes{0};
    context::CuvetteWatch watch;
    ASSERT_TRUE(watch.arm(proxy, [&] { ++changes; }));
    EXPECT_FALSE(watch.arm(proxy, [&] { ++changes; })) << "armed twice";
    ASSERT_TRUE(moveCuvetteUntil(changes));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !watch.armed(); }));
    watch.stop();
    EXPECT_EQ(changes.load(), 1);
    EXPECT_FALSE(cellLeased());

    // Armed again after the end, it watches anew.
    ASSERT_TRUE(watch.arm(proxy, [&] { ++changes; }));
    EXPECT_TRUE(testsupport::waitUntil([&] { return cellLeased(); }));
    watch.stop();
    EXPECT_FALSE(watch.armed());
    EXPECT_EQ(changes.load(), 1);
}

TEST_F(CuvetteWatchCell, StopReturnsOnlyAfterTheThreadEnded)
{
    testsupport::ChannelLogCapture log(core::log::log_channel_ALWAYS(), "cuvette_watch");
    std::atomic<int> changes{0};
    {
        context::CuvetteWatch watch;
        ASSERT_TRUE(watch.arm(proxy, [&] { ++changes; }));
        ASSERT_TRUE(testsupport::waitUntil([&] { return cellLeased(); }));
        watch.stop();
        EXPECT_FALSE(watch.armed());
        EXPECT_FALSE(cellLeased()) << "stop returned before the lease was given back";
        const std::string text = log.text();
        EXPECT_EQ(testsupport::countOf(text, "UVContextResultBase::run begin"), 1u) << text;
        EXPECT_EQ(testsupport::countOf(text, "UVContextResultBase::run end"), 1u) << text;

        // The destructor joins a running watch too.
        ASSERT_TRUE(watch.arm(proxy, [&] { ++changes; }));
        ASSERT_TRUE(testsupport::waitUntil([&] { return cellLeased(); }));
    }
    EXPECT_FALSE(cellLeased());
    EXPECT_EQ(changes.load(), 0);
}

TEST_F(CuvetteWatchCell, ARefusedLeaseEndsTheWatchWithoutAChange)
{
    testsupport::ChannelLogCapture log(core::log::log_channel_ALWAYS(), "cuvette_refused");
    resource::MeasureCellProxy_ExecuteSession held("RES_MEASURECELL");
    held.setOwner("job");
    cell.service->requestSession(held);
    ASSERT_TRUE(held.isActive());

    std::atomic<int> changes{0};
    context::CuvetteWatch watch;
    ASSERT_TRUE(watch.arm(proxy, [&] { ++changes; }));
    EXPECT_TRUE(testsupport::waitUntil([&] { return !watch.armed(); }));
    watch.stop();
    EXPECT_EQ(changes.load(), 0);
    EXPECT_EQ(testsupport::countOf(log.text(), "RES_MEASURECELL not leased"), 1u) << log.text();
    cell.service->releaseSession(held);

    EXPECT_FALSE(watch.arm(nullptr, [] {})) << "no service";
}

TEST_F(CuvetteWatchCell, AFollowingWatchReportsTheHolderAndEveryMoveUntilStopped)
{
    std::mutex guard;
    std::vector<int> reported;
    const auto last = [&] {
        std::lock_guard<std::mutex> lock(guard);
        return reported.empty() ? -1 : reported.back();
    };
    ASSERT_TRUE(cell.rig.control("position=1"));
    context::CuvetteWatch watch;
    ASSERT_TRUE(watch.follow(proxy, [&](std::uint8_t position) {
        std::lock_guard<std::mutex> lock(guard);
        reported.push_back(position);
    }));
    EXPECT_FALSE(watch.follow(proxy, [](std::uint8_t) {})) << "armed twice";
    // The holder once the monitor is on, then each turn of the carousel.
    ASSERT_TRUE(testsupport::waitUntil([&] { return last() == 1; }));
    for (const int position : {4, 8, 2, 4}) {
        ASSERT_TRUE(cell.rig.control("position=" + std::to_string(position)));
        ASSERT_TRUE(testsupport::waitUntil([&] { return last() == position; })) << position;
        EXPECT_TRUE(watch.armed()) << position;
        EXPECT_TRUE(cellLeased()) << position;
    }
    watch.stop();
    EXPECT_FALSE(watch.armed());
    EXPECT_FALSE(cellLeased());
    std::lock_guard<std::mutex> lock(guard);
    EXPECT_EQ(reported, (std::vector<int>{1, 4, 8, 2, 4}));
}
