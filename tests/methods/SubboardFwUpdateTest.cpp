// The sub-board firmware update task against the simulated cell, through
// the measuring-cell component as the program starts it.

#include "context/setupmenu/SubboardFwUpdateProgress.h"
#include "context/shared/ContextHelper.h"
#include "core/shutdown_latch.h"
#include "device/cellcomp_rig.h"
#include "methods/steps/MF_SubboardFwUpdate.h"
#include "setup/OpticalUnitUpdate.h"
#include "support/event_wait.h"
#include "support/logcapture.h"
#include "support/scheduler_hold.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// A report: steps done of how many.
using Report = std::pair<std::uint32_t, std::uint32_t>;

// The progress screen: records the reports and the failure report.
class ProgressScreen : public context::SubboardFwUpdateProgress
{
public:
    void set_fwPercent(std::uint32_t done, std::uint32_t steps) override
    {
        // The task asks for its next step once this returns.
        if (onReport)
            onReport();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_fractions.emplace_back(done, steps);
        m_changed.notify_all();
    }
    void fwUpdateFailed() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_failures;
        m_changed.notify_all();
    }
    // Waits until the screen holds count fractions (any count: the update's
    // end), the update's last one or its failure. The task ends with one of
    // these by itself, each step within its own time-out, so the verdict
    // rests on what came; the guard only ends a hang.
    bool waitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::minutes(30), [&] {
            return m_failures > 0 || m_fractions.size() >= count ||
                   (!m_fractions.empty() && m_fractions.back().first == m_fractions.back().second);
        });
    }
    std::vector<Report> fractions() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_fractions;
    }
    int failures() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_failures;
    }

    std::function<void()> onReport;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Report> m_fractions;
    int m_failures = 0;
};

struct UpdateRig
{
    UpdateRig()
    {
        if (sys.connected())
            sys.cell->adapter()->setFirmwareWaitDivisorForTesting(100);
        // The task leases the cell for each step itself.
        if (sys.session.isActive())
            sys.service->releaseSession(sys.session);
    }
    method::MF_SubboardFwUpdate::Resources resources()
    {
        return
            [this] { return std::make_shared<resource::component::ResourceServiceProxy>(sys.service.get()); };
    }
    std::string image(std::size_t size)
    {
        std::string bytes;
        for (std::size_t i = 0; i < size; ++i)
            bytes += static_cast<char>(i * 13 + 5);
        testsupport::writeFile(sys.rig.roots().dataRoot() + "KovaUV.bin", bytes);
        return bytes;
    }

    cellcomp::CellSystem sys;
};

// Lowers the shutdown latch a case raised, as the case ends.
struct LatchLoweredAtTheEnd
{
    ~LatchLoweredAtTheEnd() { core::shutdown_latch::lowerForTesting(); }
};

} // namespace

TEST(SubboardFwUpdate, ReportsEachStepUpToTheWholeImage)
{
    UpdateRig rig;
    ASSERT_TRUE(rig.sys.connected());
    // Two packages: reset, update mode, file information, two packages, reconnection.
    const std::string image = rig.image(10240 + 100);
    ProgressScreen screen;
    {
        method::MF_SubboardFwUpdate task(rig.resources());
        task.start(&screen);
        ASSERT_TRUE(screen.waitFor(SIZE_MAX));
    }
    EXPECT_EQ(screen.fractions(), (std::vector<Report>{{1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}}));
    EXPECT_EQ(screen.failures(), 0);
    // The image whole on the board: its completion is due (the screen here
    // completes nothing).
    EXPECT_TRUE(setup::OpticalUnitUpdate::due());
    EXPECT_EQ(testsupport::readFile(rig.sys.rig.roots().devRoot() + "ttyCell.firmware"), image);
}

TEST(SubboardFwUpdate, EndsWithAFailureReportInsteadOfWaiting)
{
    UpdateRig rig;
    ASSERT_TRUE(rig.sys.connected());
    rig.image(3000);
    {
        // The cell goes silent after the first step, before the next is asked for.
        ProgressScreen screen;
        bool silenced = false;
        screen.onReport = [&] {
            if (!silenced)
                silenced = rig.sys.rig.control("mode=silent");
        };
        method::MF_SubboardFwUpdate task(rig.resources(), 20000);
        task.start(&screen);
        EXPECT_TRUE(screen.waitFor(SIZE_MAX));
        EXPECT_TRUE(silenced);
        EXPECT_EQ(screen.failures(), 1);
        EXPECT_EQ(screen.fractions(), (std::vector<Report>{{1, 5}}));
    }
    ASSERT_TRUE(rig.sys.rig.control("mode=normal"));
    {
        // Without the cell's lease: the failure at once, no thread.
        ProgressScreen screen;
        method::MF_SubboardFwUpdate task(
            [] { return std::shared_ptr<resource::component::ResourceServiceProxy>(); });
        task.start(&screen);
        EXPECT_EQ(screen.failures(), 1);
        EXPECT_TRUE(screen.fractions().empty());
    }
}

// The end ends the task's wait for its step also while the cell's queue
// does not move; the step asked for then comes to the cell once the end has
// begun, and the cell does not begin it.
TEST(SubboardFwUpdate, TheEndEndsItsWaitAndTheCellBeginsNoStepAfterIt)
{
    const LatchLoweredAtTheEnd lowered;
    UpdateRig rig;
    ASSERT_TRUE(rig.sys.connected());
    rig.image(3000);
    testsupport::ChannelLogCapture always(core::log::log_channel_ALWAYS(), "subboard-end");
    const auto logged = [&](const char* line) {
        return testsupport::eventually([&] { return always.text().find(line) != std::string::npos; });
    };
    ProgressScreen screen;
    {
        // No answer in time would take half an hour.
        method::MF_SubboardFwUpdate task(rig.resources(), 30 * 60 * 1000);
        testsupport::SchedulerHold hold(rig.sys.scheduler);
        ASSERT_TRUE(hold.posted());
        task.start(&screen);
        core::shutdown_latch::raise("test: the end begins");
        EXPECT_TRUE(logged("MF_SubboardFwUpdate: the update cut short by the shutdown after 0 of 0 steps"))
            << always.text();
        hold.release();
        EXPECT_TRUE(logged("the sub-board update's step 1 of 0 not begun: the shutdown has begun"))
            << always.text();
    }
    EXPECT_TRUE(screen.fractions().empty());
    EXPECT_EQ(screen.failures(), 0);
    EXPECT_FALSE(rig.sys.received("SRST"));
    EXPECT_FALSE(setup::OpticalUnitUpdate::due());
}

// Its owner ends the task (the screen left) while its first step waits in
// the cell's queue, no shutdown begun: the owner's end does not wait for the
// step, and the screen hears of no step after it, nor is another asked for.
TEST(SubboardFwUpdate, ItsOwnersEndEndsItAtOnceWithNoFurtherStepOrReport)
{
    const LatchLoweredAtTheEnd lowered;
    UpdateRig rig;
    ASSERT_TRUE(rig.sys.connected());
    rig.image(3000);
    ProgressScreen screen;
    // No answer in time would take half an hour.
    auto task = std::make_unique<method::MF_SubboardFwUpdate>(rig.resources(), 30 * 60 * 1000);
    testsupport::SchedulerHold hold(rig.sys.scheduler);
    ASSERT_TRUE(hold.posted());
    task->start(&screen);
    auto ended = std::async(std::launch::async, [&task] { task.reset(); });
    const bool endedAtOnce =
        ended.wait_for(std::chrono::milliseconds(testsupport::kEventWaitMs)) == std::future_status::ready;
    EXPECT_TRUE(endedAtOnce) << "the owner's end waits out the update's step";
    hold.release();
    // The step asked for before the end reaches the cell all the same.
    EXPECT_TRUE(testsupport::eventually([&] { return rig.sys.received("SRST"); }));
    if (!endedAtOnce) {
        // Ends a task that waits for further steps.
        core::shutdown_latch::raise("test: the task did not end with its owner");
        ended.wait();
    }
    EXPECT_TRUE(screen.fractions().empty()) << "a step reported after its owner ended the task";
    EXPECT_EQ(screen.failures(), 0);
    EXPECT_FALSE(rig.sys.received("UDFM")) << "a step asked for after its owner ended the task";
}

// A board that stays in its boot loader after its whole image (its boot
// refused, whatever its answers to the update's steps were): the update is
// given up and the screen never hears it whole; the note of the whole image
// stays for the start, which finds the board running no firmware.
TEST(SubboardFwUpdate, ABoardLeftInItsBootLoaderAfterItsWholeImageFailsTheUpdate)
{
    UpdateRig rig;
    ASSERT_TRUE(rig.sys.connected());
    rig.image(3000);
    ASSERT_TRUE(rig.sys.rig.control("boot=fail"));
    ProgressScreen screen;
    {
        method::MF_SubboardFwUpdate task(rig.resources());
        task.start(&screen);
        ASSERT_TRUE(screen.waitFor(SIZE_MAX));
    }
    EXPECT_EQ(screen.failures(), 1);
    EXPECT_EQ(screen.fractions(), (std::vector<Report>{{1, 5}, {2, 5}, {3, 5}, {4, 5}}));
    EXPECT_TRUE(setup::OpticalUnitUpdate::due());
    EXPECT_FALSE(testsupport::readFile(rig.sys.rig.roots().devRoot() + "ttyCell.firmware").empty());
}
