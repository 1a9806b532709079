// A lamp change judged by every counter it sets, as the simulated VIS cell
// reports them after it against what they were before it: a reset by the
// total and the usage since the last reset, a write by the total. The
// counters already show part of the change before it (a reset after a
// reset, after a total write, with the total at 0), or all of it (no
// change: done, no entry, the blank kept); the command is answered, taken
// without a word, held from the cell, or killed on its way; the next start
// settles what is left. An undecided change (neither the command nor the
// read after it answered) is judged at a later start by the counters its
// note names, also after the lamp burned past them (on a cell whose reset
// zeroes both counters and on one that keeps the total), and waits while the counter
// does not read. Two changes take turns up to the last of their records; a
// change whose note cannot be made leaves the cell alone; a start whose
// records cannot all be made leaves the note for the next one.

#include "setupmenu/lamp_change_rig.h"

#include "context/setupmenu/SetupSettingsContext.h"
#include "support/event_wait.h"
#include "support/foreign_lease.h"
#include "translator/UVTranslator.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

namespace setupmenutest {

namespace {

using Usage = setup::LampChange::Usage;

// The work gone at a step, as a kill leaves it.
struct KilledAtStep
{
};

struct CounterRow
{
    const char* name;
    std::uint64_t total, last; // the T lamp's counters before the change
    std::int64_t value;        // -1 a reset, else the total written
    Usage usage;
    // What the cell is told once the change has read the counters (the
    // command held from it, taken without a word, the read after it lost);
    // none: it answers.
    const char* cell;
    // The step after which a kill ends the change; none: it runs to its end.
    const char* killedAt;
    Outcome outcome;
    std::uint64_t totalAfter, lastAfter; // the counters after the next start
    const char* entered;                 // the one entry's old usage; none: no entry
    bool cleared;                        // the method's blank cleared
};

const CounterRow kCounterRows[] = {
    {"a-first-reset", 1234, 12, -1, Usage::Last, nullptr, nullptr, Outcome::Done, 0, 0, "12", true},
    // Nothing would change: done, and nothing made of it.
    {"a-reset-after-a-reset", 0, 0, -1, Usage::Last, nullptr, nullptr, Outcome::Done, 0, 0, nullptr, false},
    {"a-reset-after-a-reset-held-from-the-cell", 0, 0, -1, Usage::Last, "ignore=TCLS", nullptr, Outcome::Done,
     0, 0, nullptr, false},
    // The usage since the last reset at 0 already: the total decides.
    {"a-reset-after-a-total-write", 1234, 0, -1, Usage::Total, nullptr, nullptr, Outcome::Done, 0, 0, "1234",
     true},
    {"a-reset-after-a-total-write-taken-silently", 1234, 0, -1, Usage::Total, "silent-ack=TCLS", nullptr,
     Outcome::Done, 0, 0, "1234", true},
    {"a-reset-after-a-total-write-held-from-the-cell", 1234, 0, -1, Usage::Total, "ignore=TCLS", nullptr,
     Outcome::NotTaken, 1234, 0, nullptr, false},
    {"a-reset-after-a-total-write-killed-as-it-is-due", 1234, 0, -1, Usage::Total, nullptr, "noted",
     Outcome::Done, 1234, 0, nullptr, false},
    {"a-reset-after-a-total-write-killed-taken-silently", 1234, 0, -1, Usage::Total, "silent-ack=TCLS",
     "written", Outcome::Done, 0, 0, "1234", true},
    // The total at 0 already: the usage since the last reset decides.
    {"a-reset-with-the-total-at-0", 0, 12, -1, Usage::Last, nullptr, nullptr, Outcome::Done, 0, 0, "12",
     true},
    {"a-reset-with-the-total-at-0-held-from-the-cell", 0, 12, -1, Usage::Last, "ignore=TCLS", nullptr,
     Outcome::NotTaken, 0, 12, nullptr, false},
    {"a-write-of-the-total-it-has", 1234, 12, 1234, Usage::Total, nullptr, nullptr, Outcome::Done, 1234, 12,
     nullptr, false},
    {"a-write-of-the-total-it-has-taken-silently", 1234, 12, 1234, Usage::Total, "silent-ack=WTUA", nullptr,
     Outcome::Done, 1234, 12, nullptr, false},
    {"a-write-of-the-total-it-has-held-from-the-cell", 1234, 12, 1234, Usage::Total, "ignore=WTUA", nullptr,
     Outcome::Done, 1234, 12, nullptr, false},
    {"a-write-taken-silently", 1234, 12, 500, Usage::Total, "silent-ack=WTUA", nullptr, Outcome::Done, 500,
     12, "1234", true},
    {"a-write-held-from-the-cell", 1234, 12, 500, Usage::Total, "ignore=WTUA", nullptr, Outcome::NotTaken,
     1234, 12, nullptr, false},
    // Answered, the counters not read after it: the next start reads them.
    {"a-reset-whose-read-after-is-lost", 1234, 12, -1, Usage::Last, "ignore=RTLS", nullptr,
     Outcome::Undecided, 0, 0, "12", true},
    // The read after it lost once: read again at once, the change decided.
    {"a-reset-whose-first-read-after-is-lost", 1234, 12, -1, Usage::Last, "lose=RTLS", nullptr, Outcome::Done,
     0, 0, "12", true},
    // The final inspection's: judged alike, recording nothing.
    {"a-production-reset", 1234, 12, -1, Usage::NoRecord, nullptr, nullptr, Outcome::Done, 0, 0, nullptr,
     false},
    {"a-production-reset-held-from-the-cell", 1234, 12, -1, Usage::NoRecord, "ignore=TCLS", nullptr,
     Outcome::NotTaken, 1234, 12, nullptr, false},
};

struct BurnRow
{
    const char* name;
    std::uint64_t total, last; // the T lamp's counters before the change
    std::int64_t value;
    Usage usage;
    const char* cell;   // the command and the read after it unanswered
    std::uint64_t burn; // the use between the change and the next start
    bool made;          // the cell took the command
    std::uint64_t totalAfter;
    const char* entered;     // the entry's old usage when made
    bool keepsTotal = false; // the cell's reset keeps the total
};

constexpr char kResetTakenReadLost[] = "silent-ack=TCLS\nignore=RTLS";
constexpr char kResetLostReadLost[] = "ignore=TCLS,RTLS";
constexpr char kWriteTakenReadLost[] = "silent-ack=WTUA\nignore=RTLS";
constexpr char kWriteLostReadLost[] = "ignore=WTUA,RTLS";

const BurnRow kBurnRows[] = {
    // From 1234 hours in all, 12 since the last reset; an hour burned after.
    {"a-reset-taken", 1234, 12, -1, Usage::Last, kResetTakenReadLost, 1, true, 1, "12"},
    {"a-reset-lost", 1234, 12, -1, Usage::Last, kResetLostReadLost, 1, false, 1235, nullptr},
    {"a-write-below-the-total-taken", 1234, 12, 500, Usage::Total, kWriteTakenReadLost, 1, true, 501, "1234"},
    {"a-write-below-the-total-lost", 1234, 12, 500, Usage::Total, kWriteLostReadLost, 1, false, 1235,
     nullptr},
    {"a-write-above-the-total-taken", 1234, 12, 2000, Usage::Total, kWriteTakenReadLost, 1, true, 2001,
     "1234"},
    {"a-write-above-the-total-lost", 1234, 12, 2000, Usage::Total, kWriteLostReadLost, 1, false, 1235,
     nullptr},
    // The lamp burned past the counters read before the reset.
    {"a-reset-taken-then-longer-use", 1234, 3, -1, Usage::Last, kResetTakenReadLost, 1300, true, 1300, "3"},
    {"a-reset-lost-then-longer-use", 1234, 3, -1, Usage::Last, kResetLostReadLost, 1300, false, 2534,
     nullptr},
    {"a-reset-taken-then-use-past-both", 10, 4, -1, Usage::Last, kResetTakenReadLost, 12, true, 12, "4"},
    {"a-reset-lost-then-use-past-both", 10, 4, -1, Usage::Last, kResetLostReadLost, 12, false, 22, nullptr},
    {"a-reset-keeping-the-total-taken", 1234, 3, -1, Usage::Last, kResetTakenReadLost, 1300, true, 2534, "3",
     true},
    {"a-reset-keeping-the-total-lost", 1234, 3, -1, Usage::Last, kResetLostReadLost, 1300, false, 2534,
     nullptr, true},
};

template <typename Row> std::string rowName(const ::testing::TestParamInfo<Row>& info)
{
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

void PrintTo(const CounterRow& row, std::ostream* os)
{
    *os << row.name;
}
void PrintTo(const BurnRow& row, std::ostream* os)
{
    *os << row.name;
}

class LampCounters : public LampChangeRig
{
protected:
    void setCounters(std::uint64_t total, std::uint64_t last)
    {
        ASSERT_TRUE(
            cell.control("lamp-counters=" + std::to_string(total) + "," + std::to_string(last) + ",456,3"));
        ASSERT_EQ(totalUsage(), static_cast<long long>(total));
        ASSERT_EQ(lastUsage(), static_cast<long long>(last));
    }
    void cellAnswersAgain() { ASSERT_TRUE(cell.control("silent-ack=\nignore=")); }
    // The settings screen, opened from the setup menu.
    context::SetupSettingsContext* openSettings()
    {
        tapOnPage("setupSettingsButton");
        return shownScreen<context::SetupSettingsContext>("setupSettingsPage");
    }
    std::string blank() { return savedBlank(*serviceProxy, "101"); }
    static constexpr const char* kBlank = "546.0,0.1,2;";
};

class LampCountersTable : public LampCounters, public ::testing::WithParamInterface<CounterRow>
{
};
class LampCountersBurnedOn : public LampCounters, public ::testing::WithParamInterface<BurnRow>
{
};
// Whether the cell takes the reset left undecided.
class LampCountersOnTheScreen : public LampCounters, public ::testing::WithParamInterface<bool>
{
};

} // namespace

TEST_P(LampCountersTable, TheChangeIsWhatTheCountersShowAfterItAgainstBeforeIt)
{
    const CounterRow& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(startWithABlank());
    ASSERT_NO_FATAL_FAILURE(setCounters(row.total, row.last));
    const std::string newUsage = std::to_string(std::max<std::int64_t>(row.value, 0));

    Change::steps.set([&](const std::string& step) {
        if (row.cell != nullptr && step == "read") {
            ASSERT_TRUE(cell.control(row.cell));
        }
        if (row.killedAt != nullptr && step == row.killedAt)
            throw KilledAtStep{};
    });
    if (row.killedAt != nullptr) {
        EXPECT_THROW(Change::change(serviceProxy, 1, row.value, row.usage), KilledAtStep);
        EXPECT_TRUE(Change::due());
    } else {
        const Change::Result change = Change::change(serviceProxy, 1, row.value, row.usage);
        EXPECT_EQ(change.outcome, row.outcome);
        EXPECT_TRUE(change.kept.empty());
        // Told done only with the records the counters ask for.
        const bool recorded = change.done() && row.entered != nullptr;
        EXPECT_EQ(change.entered, recorded);
        EXPECT_EQ(entries(recorded ? row.entered : "", recorded ? newUsage.c_str() : ""), recorded ? 1u : 0u);
        EXPECT_EQ(testsupport::storedHistory(*serviceProxy).size(), recorded ? 1u : 0u);
        EXPECT_EQ(blank(), recorded ? "" : kBlank);
        EXPECT_EQ(Change::due(), row.outcome == Outcome::Undecided);
    }
    Change::steps.set(nullptr);

    // The next start, the cell answering again.
    ASSERT_NO_FATAL_FAILURE(cellAnswersAgain());
    nextStart();
    EXPECT_EQ(totalUsage(), static_cast<long long>(row.totalAfter));
    EXPECT_EQ(lastUsage(), static_cast<long long>(row.lastAfter));
    const auto history = testsupport::storedHistory(*serviceProxy);
    ASSERT_EQ(history.size(), row.entered != nullptr ? 1u : 0u);
    if (row.entered != nullptr) {
        EXPECT_EQ(history[0].m_old_lampUsage, row.entered);
        EXPECT_EQ(history[0].m_new_lampUsage, newUsage);
    }
    EXPECT_EQ(blank(), row.cleared ? "" : kBlank);
    EXPECT_FALSE(Change::due());
}

INSTANTIATE_TEST_SUITE_P(Counters, LampCountersTable, ::testing::ValuesIn(kCounterRows), rowName<CounterRow>);

TEST_P(LampCountersBurnedOn, AnUndecidedChangeIsJudgedByTheCountersItsNoteNames)
{
    const BurnRow& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(startWithABlank());
    ASSERT_NO_FATAL_FAILURE(setCounters(row.total, row.last));
    if (row.keepsTotal) {
        ASSERT_TRUE(cell.control("lamp-reset=last"));
    }
    Change::steps.set([&](const std::string& step) {
        if (step == "read") {
            ASSERT_TRUE(cell.control(row.cell));
        }
    });
    EXPECT_EQ(Change::change(serviceProxy, 1, row.value, row.usage).outcome, Outcome::Undecided);
    Change::steps.set(nullptr);
    EXPECT_TRUE(Change::due());

    // A start whose counter does not read leaves the note as it is.
    ASSERT_TRUE(cell.control("silent-ack=\nignore=RTLS"));
    nextStart();
    EXPECT_TRUE(Change::due()) << "a note whose counter did not read was dropped";
    EXPECT_TRUE(testsupport::storedHistory(*serviceProxy).empty());
    EXPECT_EQ(blank(), kBlank);

    // After the lamp's use, the next start reads the counters.
    ASSERT_NO_FATAL_FAILURE(cellAnswersAgain());
    ASSERT_TRUE(cell.control("burn=" + std::to_string(row.burn)));
    nextStart();
    EXPECT_EQ(totalUsage(), static_cast<long long>(row.totalAfter));
    const auto history = testsupport::storedHistory(*serviceProxy);
    ASSERT_EQ(history.size(), row.made ? 1u : 0u);
    if (row.made) {
        EXPECT_EQ(history[0].m_old_lampUsage, row.entered);
        EXPECT_EQ(history[0].m_new_lampUsage, std::to_string(std::max<std::int64_t>(row.value, 0)));
    }
    EXPECT_EQ(blank(), row.made ? "" : kBlank);
    EXPECT_FALSE(Change::due());
}

INSTANTIATE_TEST_SUITE_P(BurnedOn, LampCountersBurnedOn, ::testing::ValuesIn(kBurnRows), rowName<BurnRow>);

// A reset held as it clears the blanks, its lease of the cell given back,
// and a PC's write asked for meanwhile: the write waits for the reset's
// records, then reads the counters the reset left. The history holds each
// change once, each from the counters before it.
TEST_F(LampCounters, ASecondChangeWaitsUntilTheFirstHasMadeItsRecords)
{
    ASSERT_NO_FATAL_FAILURE(startWithABlank());
    std::promise<void> resetHeld;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> writeWaits;
    bool writeWaitsTold = false;
    static thread_local const char* who = "";
    Change::steps.set([&](const std::string& step) {
        if (std::string(who) == "reset" && step == "cleared") {
            resetHeld.set_value();
            released.wait();
        }
        if (std::string(who) == "write" && step == "waits" && !writeWaitsTold) {
            writeWaitsTold = true;
            writeWaits.set_value();
        }
    });
    auto reset = std::async(std::launch::async, [this] {
        who = "reset";
        return Change::change(serviceProxy, 1, -1, Usage::Last);
    });
    ASSERT_EQ(resetHeld.get_future().wait_for(std::chrono::milliseconds(testsupport::kEventWaitMs)),
              std::future_status::ready);
    auto write = std::async(std::launch::async, [this] {
        who = "write";
        return Change::change(serviceProxy, 1, 500, Usage::Total);
    });
    const bool waited =
        writeWaits.get_future().wait_for(std::chrono::milliseconds(testsupport::kEventWaitMs)) ==
        std::future_status::ready;
    release.set_value();
    EXPECT_TRUE(waited) << "the write did not wait for the reset's records";
    EXPECT_TRUE(reset.get().done());
    EXPECT_TRUE(write.get().done());
    Change::steps.set(nullptr);

    EXPECT_EQ(totalUsage(), 500);
    EXPECT_EQ(entries("12", "0"), 1u);
    EXPECT_EQ(entries("0", "500"), 1u);
    EXPECT_EQ(testsupport::storedHistory(*serviceProxy).size(), 2u);
    EXPECT_FALSE(Change::due());
}

// A note that cannot be made (a folder stands under its name): the change is
// not begun and the cell hears nothing of it.
TEST_F(LampCounters, AChangeWhoseNoteCannotBeMadeLeavesTheCellAlone)
{
    ASSERT_NO_FATAL_FAILURE(startWithABlank());
    const std::string note = roots.dataRoot() + "lamp_change_due.1.r.l.12.1234";
    ASSERT_TRUE(std::filesystem::create_directory(note));
    EXPECT_EQ(Change::change(serviceProxy, 1, -1, Usage::Last).outcome, Outcome::NotBegun);
    EXPECT_FALSE(resetTaken()) << "the reset went to the cell without its note";
    EXPECT_EQ(lastUsage(), 12);
    EXPECT_EQ(blank(), kBlank);
    EXPECT_TRUE(testsupport::storedHistory(*serviceProxy).empty());
    std::filesystem::remove(note);
    nextStart();
    EXPECT_EQ(lastUsage(), 12);
    EXPECT_TRUE(testsupport::storedHistory(*serviceProxy).empty());
}

// A reset killed once the cell took it; the next start finds a method leased
// elsewhere (a job), whose blank it cannot clear: it names the method and
// leaves the note, and the start after it clears the blank and enters the
// change once.
TEST_F(LampCounters, AStartThatCannotClearEveryBlankLeavesTheNoteForTheNextStart)
{
    ASSERT_NO_FATAL_FAILURE(startWithABlank());
    addMethod(testsupport::withMeasuredBlank("102"));
    Change::steps.set([](const std::string& step) {
        if (step == "written")
            throw KilledAtStep{};
    });
    EXPECT_THROW(Change::change(serviceProxy, 1, -1, Usage::Last), KilledAtStep);
    Change::steps.set(nullptr);
    ASSERT_EQ(lastUsage(), 0);
    {
        testsupport::ForeignLease<resource::MethodEditSession> job(serviceProxy, "101");
        ASSERT_TRUE(job.isActive());
        Hesk3Help::enter_kept_serviceHistory_operations(serviceProxy);
        EXPECT_EQ(Change::settleAtStart(serviceProxy, Change::FirmwareState::Runs),
                  std::vector<std::string>{"101"});
    }
    EXPECT_TRUE(Change::due()) << "the start let the note go with a blank of the old lamp";
    EXPECT_EQ(blank(), kBlank);
    EXPECT_EQ(savedBlank(*serviceProxy, "102"), "");
    EXPECT_EQ(lampEntries(), 1u);

    Hesk3Help::enter_kept_serviceHistory_operations(serviceProxy);
    EXPECT_TRUE(Change::settleAtStart(serviceProxy, Change::FirmwareState::Runs).empty());
    EXPECT_FALSE(Change::due());
    EXPECT_EQ(blank(), "");
    EXPECT_EQ(lampEntries(), 1u);
    EXPECT_EQ(testsupport::storedHistory(*serviceProxy).size(), 1u);
}

// A reset killed once the cell took it, a method leased elsewhere (a job),
// and then a PC's write held from the cell: the write settles the reset
// first (its records made but for the leased method's blank), is not done
// itself, and names the method that kept the old lamp's blank.
TEST_F(LampCounters, AChangeNotDoneNamesTheBlanksAnEarlierChangeItSettledKept)
{
    ASSERT_NO_FATAL_FAILURE(startWithABlank());
    Change::steps.set([](const std::string& step) {
        if (step == "written")
            throw KilledAtStep{};
    });
    EXPECT_THROW(Change::change(serviceProxy, 1, -1, Usage::Last), KilledAtStep);
    Change::steps.set(nullptr);
    testsupport::ForeignLease<resource::MethodEditSession> job(serviceProxy, "101");
    ASSERT_TRUE(job.isActive());
    ASSERT_TRUE(cell.control("ignore=WTUA"));
    const Change::Result write = Change::change(serviceProxy, 1, 500, Usage::Total);
    EXPECT_EQ(write.outcome, Outcome::NotTaken);
    EXPECT_EQ(write.kept, std::vector<std::string>{"101"});
    EXPECT_EQ(lampEntries(), 1u);
    EXPECT_EQ(lastUsage(), 0);
}

// The settings screen's reset after a total write, the reset held from the
// cell: told as failed, nothing recorded, the blank kept; the user tries
// again with the cell answering: told done, recorded, the blank cleared.
TEST_F(LampCounters, TheSettingsScreensResetIsToldAsTheCountersShow)
{
    ASSERT_NO_FATAL_FAILURE(startWithABlank());
    ASSERT_NO_FATAL_FAILURE(setCounters(1234, 0));
    openSetup();
    auto* screen = openSettings();
    ASSERT_NE(screen, nullptr);
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    QSignalSpy done(screen, &context::SetupSettingsContext::lampResetDone);
    const auto reset = [&] {
        screen->showPopUpLampReset();
        ASSERT_TRUE(waitForPopup(tr.getLampResetContentStr()));
        tapPopupButton(tr.getBoolYesStr());
        ASSERT_TRUE(done.wait(testsupport::kEventWaitMs) || !done.isEmpty());
    };

    ASSERT_TRUE(cell.control("ignore=TCLS"));
    ASSERT_NO_FATAL_FAILURE(reset());
    EXPECT_FALSE(done.takeFirst().at(0).toBool());
    EXPECT_TRUE(waitForPopup(tr.getEResultType_FailStr()));
    EXPECT_TRUE(testsupport::storedHistory(*serviceProxy).empty());
    EXPECT_EQ(blank(), kBlank);
    EXPECT_EQ(totalUsage(), 1234);
    tapPopupButton();

    ASSERT_NO_FATAL_FAILURE(cellAnswersAgain());
    ASSERT_NO_FATAL_FAILURE(reset());
    EXPECT_TRUE(done.takeFirst().at(0).toBool());
    EXPECT_TRUE(waitForPopup(tr.get1109LampUsageResetContentStr()));
    EXPECT_EQ(totalUsage(), 0);
    EXPECT_EQ(entries("0", "0"), 1u) << "the entry names the usage since the last reset";
    EXPECT_EQ(blank(), "");
    EXPECT_FALSE(Change::due());
}

// The settings screen's reset left undecided (the read after it lost), then
// twelve hours of use from (10, 4), past both counters: the screen opened
// again reads the lamp's counters, which settle the reset as a start would:
// the entry and the blank cleared only where the cell took it, no note left.
TEST_P(LampCountersOnTheScreen, AnUndecidedResetIsSettledWhenTheScreenNextReadsTheLamp)
{
    const bool taken = GetParam();
    ASSERT_NO_FATAL_FAILURE(startWithABlank());
    ASSERT_NO_FATAL_FAILURE(setCounters(10, 4));
    openSetup();
    auto* screen = openSettings();
    ASSERT_NE(screen, nullptr);
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    QSignalSpy done(screen, &context::SetupSettingsContext::lampResetDone);
    Change::steps.set([&](const std::string& step) {
        if (step == "read") {
            ASSERT_TRUE(cell.control(taken ? kResetTakenReadLost : kResetLostReadLost));
        }
    });
    screen->showPopUpLampReset();
    ASSERT_TRUE(waitForPopup(tr.getLampResetContentStr()));
    tapPopupButton(tr.getBoolYesStr());
    ASSERT_TRUE(done.wait(testsupport::kEventWaitMs) || !done.isEmpty());
    Change::steps.set(nullptr);
    EXPECT_FALSE(done.takeFirst().at(0).toBool());
    ASSERT_TRUE(waitForPopup(tr.getEResultType_FailStr()));
    tapPopupButton();
    ASSERT_TRUE(Change::due());
    EXPECT_EQ(blank(), kBlank);

    ASSERT_NO_FATAL_FAILURE(cellAnswersAgain());
    ASSERT_TRUE(cell.control("burn=12"));
    tapIn("settingsTable", "backButton");
    page = rig->waitFor("setupPage");
    ASSERT_NE(page, nullptr);
    screen = openSettings();
    ASSERT_NE(screen, nullptr);
    const QString hours = QString::number(taken ? 12 : 16); // the hours since the last reset
    EXPECT_TRUE(testsupport::waitUntil([&] { return screen->lampHoursValue() == hours; }))
        << screen->lampHoursValue().toStdString();
    EXPECT_FALSE(Change::due()) << "the note is left for the next start";
    EXPECT_EQ(entries("4", "0"), taken ? 1u : 0u);
    EXPECT_EQ(testsupport::storedHistory(*serviceProxy).size(), taken ? 1u : 0u);
    EXPECT_EQ(blank(), taken ? "" : kBlank);
}

INSTANTIATE_TEST_SUITE_P(Reset, LampCountersOnTheScreen, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "taken" : "never_reaching_the_cell");
                         });

} // namespace setupmenutest
