// A lamp change on the simulated VIS cell ended at each of its steps: by the
// end (the shutdown latch raised there, as a SIGTERM does) or by a kill (the
// work gone at that step, its lease and hold with it, its files left as they
// are). After what the next start does of it (SystemInfo's completion of a
// due change, then the kept history entries) the cell's counter reset, the
// old lamp's blank cleared and the change's history entry are there
// together, or none of them is; the end, once begun, waits for a change
// under way and finds it whole.

#include "setupmenu/setupmenu_rig.h"

#include "context/shared/ContextHelper.h"
#include "core/shutdown_latch.h"
#include "device/component/DeviceResource.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "hesk3/Hesk3Help.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/MF_Blank.h"
#include "resource/MethodSessions.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "support/event_wait.h"
#include "support/stored_history.h"
#include "support/titled_method.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <string>
#include <thread>

namespace setupmenutest {

namespace {

using Change = ContextHelper::LampChange;

// The work gone at a step, as a kill leaves it.
struct Killed
{
};

struct EndRow
{
    const char* name;
    const char* step; // the step after which the end comes
    bool killed;
    bool changed; // after the next start: all three, else none
    // The end comes once the cell took the counter's command, while its
    // answer is awaited (the step is the one before the command).
    bool onTheCommand = false;
};

const EndRow kRows[] = {
    {"ended-before-rtls", "leased", false, false},
    {"ended-between-rtls-and-tcls", "read", false, false},
    {"ended-as-tcls-is-due", "noted", false, false},
    {"ended-waiting-for-tcls-answer", "noted", false, true, true},
    {"ended-with-tcls-answered", "written", false, true},
    {"ended-while-blanks-are-cleared", "cleared", false, true},
    {"killed-before-rtls", "leased", true, false},
    {"killed-between-rtls-and-tcls", "read", true, false},
    {"killed-with-tcls-answered", "written", true, true},
    {"killed-with-blanks-cleared", "cleared", true, true},
    {"killed-with-its-entry-made", "entered", true, true},
};

void PrintTo(const EndRow& row, std::ostream* os)
{
    *os << row.name;
}

class LampChangeEnds : public SetupMenuPages, public ::testing::WithParamInterface<EndRow>
{
protected:
    void TearDown() override
    {
        ContextHelper::lampChangeSteps.set(nullptr);
        core::shutdown_latch::lowerForTesting();
        SetupMenuPages::TearDown();
    }
    // The T lamp's usage since its last reset; -1 when it does not read.
    long long lastUsage()
    {
        device::component::DeviceLease<resource::MeasureCellProxy_ExecuteSession> lease(serviceProxy.get(),
                                                                                        "RES_MEASURECELL");
        device::component::IOpticalUnit::SlampStatus status;
        if (!lease.isActive() || !lease.proxy()->getTLampStatus(status))
            return -1;
        return static_cast<long long>(status._lastUsage);
    }
    std::size_t lampEntries()
    {
        const auto history = testsupport::storedHistory(*serviceProxy);
        return static_cast<std::size_t>(std::count_if(history.begin(), history.end(), [](const auto& e) {
            return e.m_old_lampUsage == "12" && e.m_new_lampUsage == "0";
        }));
    }
    // The cell took the counter's reset (its trace of accepted commands).
    bool resetTaken() const
    {
        return testsupport::readFile(cell.devRoot + "ttyCell.log").find("TCLS") != std::string::npos;
    }
};

} // namespace

TEST_P(LampChangeEnds, IsWholeOrNotBegunAfterTheNextStart)
{
    const EndRow& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(startCell("vis"));
    ASSERT_TRUE(addRecord<resource::InstrumentHistoryRecord_AddSession>());
    addMethod(testsupport::withMeasuredBlank("101"));
    ASSERT_EQ(lastUsage(), 12);

    std::thread raiser;
    std::promise<void> raised;
    ContextHelper::lampChangeSteps.set([&](const std::string& step) {
        if (step != row.step)
            return;
        if (row.killed)
            throw Killed{};
        if (!row.onTheCommand) {
            core::shutdown_latch::raise("test: the end at a lamp change's step");
            raised.set_value();
            return;
        }
        raiser = std::thread([this, &raised] {
            if (testsupport::eventually([this] { return resetTaken(); }))
                core::shutdown_latch::raise("test: the end with the counter's command taken");
            raised.set_value();
        });
    });
    auto work = std::async(std::launch::async, [this] {
        return ContextHelper::changeLampUsage(serviceProxy, 1, -1, ContextHelper::LampUsage::Last);
    });
    // The end, once begun, waits for the change as the program's end does:
    // then it is over, its records made.
    if (!row.killed) {
        ASSERT_EQ(raised.get_future().wait_for(std::chrono::milliseconds(testsupport::kEventWaitMs)),
                  std::future_status::ready);
        EXPECT_TRUE(core::shutdown_latch::wait_for_holds(testsupport::kEventWaitMs, "test::holdsWait"));
        EXPECT_FALSE(ContextHelper::lampChangeDue()) << "the end did not wait for the change";
        EXPECT_EQ(lampEntries(), row.changed ? 1u : 0u);
    }
    Change change;
    bool killed = false;
    try {
        change = work.get();
    } catch (const Killed&) {
        killed = true;
    }
    if (raiser.joinable())
        raiser.join();
    ContextHelper::lampChangeSteps.set(nullptr);
    EXPECT_EQ(killed, row.killed);
    if (!row.killed) {
        EXPECT_EQ(change.outcome == Change::Outcome::Done, row.changed);
    }
    EXPECT_TRUE(core::shutdown_latch::raised() || row.killed);

    // The next start, as SystemInfo makes it.
    core::shutdown_latch::lowerForTesting();
    ContextHelper::completeDueLampChange(serviceProxy);
    Hesk3Help::enter_kept_serviceHistory_operations(serviceProxy);

    EXPECT_EQ(lastUsage(), row.changed ? 0 : 12);
    EXPECT_EQ(resetTaken(), row.changed);
    EXPECT_EQ(savedBlank(*serviceProxy, "101"), row.changed ? "" : "546.0,0.1,2;");
    EXPECT_EQ(lampEntries(), row.changed ? 1u : 0u);
    EXPECT_FALSE(ContextHelper::lampChangeDue());
    EXPECT_TRUE(testsupport::keptHistoryEntries(roots.dataRoot()).empty());
}

INSTANTIATE_TEST_SUITE_P(Steps, LampChangeEnds, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<EndRow>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace setupmenutest
