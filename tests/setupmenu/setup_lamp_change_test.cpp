// A lamp change on the simulated VIS cell ended at each of its steps: by the
// end (the shutdown latch raised there, as a SIGTERM does) or by a kill (the
// work gone at that step, its lease and hold with it, its files left as they
// are), and met by a cell that takes its counter's command without a word,
// never receives it, or answers neither it nor the read after it. After what
// the next start does of it (the kept history entries, then the settle of a
// change's note with the cell at hand) the cell's counter reset, the old
// lamp's blank cleared and the change's history entry are there together, or
// none of them is; the end, once begun, waits for a change under way and
// finds it whole. Two changes at once take turns, each judged by its own
// note; whatever a kill leaves of a note goes at the next start.

#include "setupmenu/lamp_change_rig.h"

#include "context/lists/ControlContext.h"
#include "context/shared/ContextHelper.h"
#include "core/io/folder_steps.h"
#include "core/shutdown_latch.h"
#include "device/component/DeviceResource.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "hesk3/Hesk3Help.h"
#include "methods/BlankClearing.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/MF_Blank.h"
#include "resource/MethodSessions.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "setup/LampChange.h"
#include "setup/OpticalUnitUpdate.h"
#include "support/event_wait.h"
#include "support/stored_history.h"
#include "support/titled_method.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QSignalSpy>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

namespace setupmenutest {

namespace {

// The work gone at a step, as a kill leaves it.
struct Killed
{
};

struct EndRow
{
    const char* name;
    // The step after which the end comes (none: the change runs to its end).
    const char* step;
    bool killed;
    bool changed; // after the next start: all three, else none
    // The end comes once the cell took the counter's command, while its
    // answer is awaited (the step is the one before the command).
    bool onTheCommand = false;
    // What the cell is told once the change has read the counter: the
    // counter's command taken without an answer, never reaching the cell,
    // and the read after it too.
    const char* cell = nullptr;
    // The change's own outcome, when it ran to its end.
    Outcome outcome = Outcome::Done;
};

constexpr char kTakenSilently[] = "silent-ack=TCLS";
constexpr char kNeverReached[] = "ignore=TCLS";
constexpr char kNoReadEither[] = "ignore=TCLS,RTLS";
constexpr char kTakenReadLost[] = "silent-ack=TCLS\nignore=RTLS";

const EndRow kRows[] = {
    {"ended-before-rtls", "leased", false, false},
    {"ended-between-rtls-and-tcls", "read", false, false},
    {"ended-as-tcls-is-due", "noted", false, false},
    {"ended-waiting-for-tcls-answer", "noted", false, true, true},
    {"ended-with-tcls-answered", "written", false, true},
    {"ended-while-blanks-are-cleared", "cleared", false, true},
    {"killed-before-rtls", "leased", true, false},
    {"killed-between-rtls-and-tcls", "read", true, false},
    // Noted, the command not yet gone: the cell's counter as it was.
    {"killed-as-tcls-is-due", "noted", true, false},
    {"killed-with-tcls-answered", "written", true, true},
    // The command gone, its answer not yet read.
    {"killed-with-tcls-taken-unanswered", "written", true, true, false, kTakenSilently},
    {"killed-with-blanks-cleared", "cleared", true, true},
    {"killed-with-its-entry-made", "entered", true, true},
    // The cell gives no answer: its counter read after the command decides.
    {"tcls-taken-unanswered", nullptr, false, true, false, kTakenSilently, Outcome::Done},
    {"tcls-never-reaching-the-cell", nullptr, false, false, false, kNeverReached, Outcome::NotTaken},
    // Nor to the read: the next start reads the counter.
    {"tcls-and-its-read-unanswered", nullptr, false, false, false, kNoReadEither, Outcome::Undecided},
    {"tcls-taken-its-read-lost", nullptr, false, true, false, kTakenReadLost, Outcome::Undecided},
};

void PrintTo(const EndRow& row, std::ostream* os)
{
    *os << row.name;
}

class LampChangeEnds : public LampChangeRig, public ::testing::WithParamInterface<EndRow>
{
};

} // namespace

TEST_P(LampChangeEnds, IsWholeOrNotBegunAfterTheNextStart)
{
    const EndRow& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(startWithABlank());

    std::thread raiser;
    std::promise<void> raised;
    Change::steps.set([&](const std::string& step) {
        if (row.cell != nullptr && step == "read") {
            ASSERT_TRUE(cell.control(row.cell));
        }
        if (row.step == nullptr || step != row.step)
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
    auto work = std::async(std::launch::async,
                           [this] { return Change::change(serviceProxy, 1, -1, Change::Usage::Last); });
    // The end, once begun, waits for the change as the program's end does:
    // then it is over, its records made.
    if (row.step != nullptr && !row.killed) {
        ASSERT_EQ(raised.get_future().wait_for(std::chrono::milliseconds(testsupport::kEventWaitMs)),
                  std::future_status::ready);
        EXPECT_TRUE(core::shutdown_latch::wait_for_holds(testsupport::kEventWaitMs, "test::holdsWait"));
        EXPECT_FALSE(Change::due()) << "the end did not wait for the change";
        EXPECT_EQ(lampEntries(), row.changed ? 1u : 0u);
    }
    Change::Result change;
    bool killed = false;
    try {
        change = work.get();
    } catch (const Killed&) {
        killed = true;
    }
    if (raiser.joinable())
        raiser.join();
    Change::steps.set(nullptr);
    EXPECT_EQ(killed, row.killed);
    if (!row.killed && row.step != nullptr) {
        EXPECT_EQ(change.done(), row.changed);
        EXPECT_TRUE(core::shutdown_latch::raised());
    }
    // A change that ran to its end says what the cell did, and records only
    // that: an undecided one leaves its note for the next start.
    if (row.step == nullptr) {
        EXPECT_EQ(change.outcome, row.outcome);
        EXPECT_EQ(change.entered, change.done());
        EXPECT_EQ(lampEntries(), change.done() ? 1u : 0u);
        EXPECT_EQ(Change::due(), row.outcome == Outcome::Undecided);
        if (row.outcome != Outcome::Done) {
            EXPECT_EQ(savedBlank(*serviceProxy, "101"), "546.0,0.1,2;");
        }
    }

    // The next start, the cell answering again.
    core::shutdown_latch::lowerForTesting();
    if (row.cell != nullptr) {
        ASSERT_TRUE(cell.control("silent-ack=\nignore="));
    }
    nextStart();

    EXPECT_EQ(lastUsage(), row.changed ? 0 : 12);
    EXPECT_EQ(resetTaken(), row.changed);
    EXPECT_EQ(savedBlank(*serviceProxy, "101"), row.changed ? "" : "546.0,0.1,2;");
    EXPECT_EQ(lampEntries(), row.changed ? 1u : 0u);
    EXPECT_FALSE(Change::due());
    EXPECT_TRUE(testsupport::keptHistoryEntries(roots.dataRoot()).empty());
}

INSTANTIATE_TEST_SUITE_P(Steps, LampChangeEnds, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<EndRow>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// A PC's lamp write held as it is noted, and the settings screen's reset
// asked for meanwhile: the reset waits for the write; the write killed
// there, the reset reads the counter and lets the write's note go (the cell
// never took it), then makes its own change. After the next start the
// history holds the reset alone, as the cell's counter shows.
TEST_F(LampChangeRig, TwoChangesAtOnceTakeTurnsAndEachIsJudgedByItsOwnNote)
{
    ASSERT_NO_FATAL_FAILURE(startWithABlank());
    const long long total = totalUsage();
    ASSERT_GT(total, 0);
    std::promise<void> kill;
    std::shared_future<void> killed = kill.get_future().share();
    std::promise<void> heldNoted;
    std::promise<void> resetWaits;
    bool resetWaitsTold = false;
    static thread_local const char* who = "";
    Change::steps.set([&](const std::string& step) {
        if (std::string(who) == "write" && step == "noted") {
            heldNoted.set_value();
            killed.wait();
            throw Killed{};
        }
        if (std::string(who) == "reset" && step == "waits" && !resetWaitsTold) {
            resetWaitsTold = true;
            resetWaits.set_value();
        }
    });
    auto write = std::async(std::launch::async, [this] {
        who = "write";
        return Change::change(serviceProxy, 1, 500, Change::Usage::Total);
    });
    ASSERT_EQ(heldNoted.get_future().wait_for(std::chrono::milliseconds(testsupport::kEventWaitMs)),
              std::future_status::ready);
    auto reset = std::async(std::launch::async, [this] {
        who = "reset";
        return Change::change(serviceProxy, 1, -1, Change::Usage::Last);
    });
    // The reset waits for the write under way.
    EXPECT_EQ(resetWaits.get_future().wait_for(std::chrono::milliseconds(testsupport::kEventWaitMs)),
              std::future_status::ready);
    kill.set_value();
    EXPECT_THROW(write.get(), Killed);
    const Change::Result done = reset.get();
    Change::steps.set(nullptr);
    EXPECT_TRUE(done.done());
    nextStart();

    EXPECT_EQ(lastUsage(), 0);
    EXPECT_TRUE(testsupport::readFile(cell.devRoot + "ttyCell.log").find("WTUA") == std::string::npos);
    EXPECT_EQ(savedBlank(*serviceProxy, "101"), "");
    EXPECT_EQ(lampEntries(), 1u);
    EXPECT_EQ(entries(std::to_string(total).c_str(), "500"), 0u) << "a write the cell never took entered";
    EXPECT_EQ(testsupport::storedHistory(*serviceProxy).size(), 1u);
    EXPECT_FALSE(Change::due());
}

// Whatever a kill leaves of a note (its write cut before the rename, an
// older form of it, a completion note of a root that had no update, empty
// or holding a time as text) goes at the next start, and none of it
// changes a thing: the blank stays, the history and the upgrade marker are
// as they were.
TEST_F(LampChangeRig, WhatAKillLeavesOfANoteGoesAtTheNextStartAndChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(startWithABlank());
    const std::string root = roots.dataRoot();
    const std::time_t now = std::time(nullptr);
    for (const char* part : {"lamp_change_due.part", "lamp_change_due.1.r.l.12.1234.part",
                             "opticalunit_update_due.part", "opticalunit_update_due.KovaVIS.bin.3000.part"})
        ASSERT_TRUE(testsupport::writeFile(root + part, "")) << part;
    ASSERT_TRUE(core::io::write_time_mark(root + "lamp_change_due", now));
    ASSERT_TRUE(testsupport::writeFile(root + "opticalunit_update_due", std::to_string(now)));
    ASSERT_TRUE(setup::OpticalUnitUpdate::due());
    ASSERT_TRUE(Change::due());

    Hesk3Help::enter_kept_serviceHistory_operations(serviceProxy);
    setup::OpticalUnitUpdate::settleAtStart(serviceProxy, Change::FirmwareState::Runs, "2.1.3");
    Change::settleAtStart(serviceProxy, Change::FirmwareState::Runs);

    std::vector<std::string> left;
    for (const auto& file : std::filesystem::directory_iterator(root)) {
        const std::string name = file.path().filename().string();
        if (name.rfind("lamp_change_due", 0) == 0 || name.rfind("opticalunit_update_due", 0) == 0)
            left.push_back(name);
    }
    EXPECT_TRUE(left.empty()) << ::testing::PrintToString(left);
    EXPECT_FALSE(setup::OpticalUnitUpdate::due());
    EXPECT_FALSE(Change::due());
    EXPECT_EQ(savedBlank(*serviceProxy, "101"), "546.0,0.1,2;");
    EXPECT_TRUE(testsupport::storedHistory(*serviceProxy).empty());
    EXPECT_EQ(lastUsage(), 12);
}

// The control panel's lamp reset clears the stored blanks of every method
// whole at any end: the end that begins while it clears (a SIGTERM) waits
// for it, and finds every method cleared.
TEST_F(LampChangeRig, TheControlPanelsClearingHoldsAnEndThatBeginsUnderIt)
{
    for (const char* id : {"101", "102", "201"})
        addMethod(testsupport::withMeasuredBlank(id));
    auto* control = qobject_cast<context::ControlContext*>(
        engine()->rootContext()->contextProperty("_control_panel_context").value<QObject*>());
    ASSERT_NE(control, nullptr);
    QSignalSpy done(control, &context::ControlContext::lampResetDone);
    bool endWaits = false;
    method::BlankClearing::steps.set([&](const std::string& id) {
        if (id != "101")
            return;
        core::shutdown_latch::raise("test: the end while the control panel clears");
        // What the end would wait for now.
        endWaits = !core::shutdown_latch::wait_for_holds(0, "test::holdsNow");
    });
    control->setLampReset(true);
    ASSERT_TRUE(done.wait(testsupport::kEventWaitMs));
    method::BlankClearing::steps.set(nullptr);
    EXPECT_TRUE(endWaits) << "the end would not wait for the clearing under way";
    EXPECT_TRUE(core::shutdown_latch::wait_for_holds(testsupport::kEventWaitMs, "test::holdsWait"));
    for (const char* id : {"101", "102", "201"})
        EXPECT_EQ(savedBlank(*serviceProxy, id), "") << id;
}

} // namespace setupmenutest
