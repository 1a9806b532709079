// An optical-unit update's completion as the next starts make it, on the
// VIS edition's EEPROM: the update task noted it due once the board held the
// whole image; the screen's completion ran whole, or a kill ended it inside
// (after the coded test's blanks, after every method's, after the EEPROM's
// marker), or it never came; then one start or two, each with what the
// board answered (its firmware runs, it stays in its boot loader, nothing is
// known: the cell did not connect) and the version it reports. The update
// is complete (the old optics' blank cleared, the marker back to none, one
// history entry holding the version the board reports, no note) only once a
// start finds the board running firmware that names a version and the image
// the note names; a board in its boot loader or an image gone lets the note
// go with nothing made, and a start that knows nothing of the board, or
// hears a version that is none, leaves the note and enters nothing.

#include "setupmenu/setupmenu_rig.h"

#include "context/shared/ContextHelper.h"
#include "core/shutdown_latch.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "setup/OpticalUnitUpdate.h"
#include "setup/SystemInfo.h"
#include "support/foreign_lease.h"
#include "support/stored_history.h"
#include "support/titled_method.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace setupmenutest {

namespace {

using Update = setup::OpticalUnitUpdate;

// The work gone at a step, as a kill leaves it.
struct KilledInside
{
};

using Unit = setup::OpticalUnitUpdate::FirmwareState;

// One start after the update: what the board answered and the version it
// reports; whether the update's note is still due after it.
struct Start
{
    Unit unit;
    const char* version;
    bool dueAfter = false;
    // Method 101 leased elsewhere (a job) during the start: its blank cannot
    // be cleared.
    bool methodLeased = false;
};

struct CompletionRow
{
    const char* name;
    const char* killedAt; // the completion's step after which a kill ends it; none: it ran whole;
                          // empty: the screen never completed it
    bool imageKept;       // the image the note names is still in the data root
    std::vector<Start> starts;
    bool cleared;        // the old optics' blank cleared after the last start
    const char* entered; // the version the history's one entry holds; none: no entry
    std::uint32_t markerAfter = ContextHelper::kUpgradeTypeNone;
};

const Start kRuns{Unit::Runs, "2.1.3"};

const CompletionRow kCompletionRows[] = {
    {"completed-by-the-screen", nullptr, true, {kRuns}, true, "2.1.3"},
    {"killed-with-the-coded-test-cleared", "coded test cleared", true, {kRuns}, true, "2.1.3"},
    {"killed-with-every-method-cleared", "cleared", true, {kRuns}, true, "2.1.3"},
    {"killed-with-the-marker-set", "marked", true, {kRuns}, true, "2.1.3"},
    // Not completed by the screen: the boot failed, or the start finds
    // nothing to complete.
    {"board-in-its-boot-loader", "", true, {{Unit::BootLoader, "2.1.3"}}, false, nullptr},
    {"image-gone", "", false, {kRuns}, false, nullptr},
    // Marked, the board then in its boot loader: whatever version is known,
    // the entry waits for a board that runs one.
    {"marked-then-in-its-boot-loader",
     "marked",
     true,
     {{Unit::BootLoader, "2.1.3"}},
     true,
     nullptr,
     ContextHelper::kUpgradeTypeOpticalUnitFw},
    {"marked-then-running-again",
     "marked",
     true,
     {{Unit::BootLoader, "2.1.3"}, {Unit::Runs, "2.1.4"}},
     true,
     "2.1.4"},
    // Nothing known of the board, or a version that is none (no number, two
    // dots in a row, too long): the note waits.
    {"a-start-without-the-cell-then-one-with-it",
     "",
     true,
     {{Unit::Unknown, "", true}, kRuns},
     true,
     "2.1.3"},
    {"a-version-that-is-none",
     "",
     true,
     {{Unit::Runs, "x", true},
      {Unit::Runs, "", true},
      {Unit::Runs, "2..1", true},
      // 33 characters, one above a version's bound.
      {Unit::Runs, "1.2.3.4.5.6.7.8.9.10.11.12.13.141", true},
      kRuns},
     true,
     "2.1.3"},
    // A blank the start cannot clear: the note stays for the next start,
    // which completes the update and enters it once.
    {"a-method-leased-at-the-start", "", true, {{Unit::Runs, "2.1.3", true, true}, kRuns}, true, "2.1.3"},
};

void PrintTo(const CompletionRow& row, std::ostream* os)
{
    *os << row.name;
}

class OpticalUnitCompletion : public SetupMenuPages, public ::testing::WithParamInterface<CompletionRow>
{
protected:
    void TearDown() override
    {
        Update::steps.set(nullptr);
        SetupMenuPages::TearDown();
    }
    std::uint32_t marker()
    {
        std::uint32_t type = 99;
        EXPECT_TRUE(ContextHelper::getUpgradeDateEepromData(serviceProxy, type));
        return type;
    }
};

} // namespace

TEST_P(OpticalUnitCompletion, IsMadeAtTheNextStartOnlyWithTheBoardRunningTheImageItNames)
{
    const CompletionRow& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(startEdition("vis"));
    ASSERT_TRUE(addRecord<resource::InstrumentHistoryRecord_AddSession>());
    addMethod(testsupport::withMeasuredBlank("101"));
    // As a first start leaves the chip's upgrade entry.
    ASSERT_TRUE(ContextHelper::resetUpgradeDateEepromData(serviceProxy));
    ASSERT_EQ(marker(), ContextHelper::kUpgradeTypeNone);
    const std::string image = roots.dataRoot() + "KovaVIS.bin";
    ASSERT_TRUE(testsupport::writeFile(image, std::string(3000, 'f')));
    ASSERT_TRUE(Update::markDue());

    if (row.killedAt == nullptr) {
        Update::complete(serviceProxy);
        EXPECT_FALSE(Update::due());
    } else if (*row.killedAt != '\0') {
        Update::steps.set([&](const std::string& step) {
            if (step == row.killedAt)
                throw KilledInside{};
        });
        EXPECT_THROW(Update::complete(serviceProxy), KilledInside);
        Update::steps.set(nullptr);
        EXPECT_TRUE(Update::due()) << "the kill inside the completion lost it";
    }
    if (!row.imageKept) {
        ASSERT_EQ(std::remove(image.c_str()), 0);
    }

    // Each start: the system information first, then the home screen's
    // start-up once the cell has told what it knows.
    for (std::size_t i = 0; i < row.starts.size(); ++i) {
        SCOPED_TRACE("start " + std::to_string(i + 1));
        const Start& start = row.starts[i];
        setup::SystemInfo::recordFirmwareUpgrade(serviceProxy,
                                                 setup::SystemInfo::eepromUpgradeMarker(serviceProxy));
        EXPECT_TRUE(testsupport::storedHistory(*serviceProxy).empty())
            << "entered before the board's version is known";
        {
            std::optional<testsupport::ForeignLease<resource::MethodEditSession>> job;
            if (start.methodLeased)
                job.emplace(serviceProxy, "101");
            const auto kept = Update::settleAtStart(serviceProxy, start.unit, start.version);
            EXPECT_EQ(kept,
                      start.methodLeased ? std::vector<std::string>{"101"} : std::vector<std::string>{});
        }
        EXPECT_EQ(Update::due(), start.dueAfter);
        if (start.dueAfter) {
            EXPECT_TRUE(testsupport::storedHistory(*serviceProxy).empty());
            EXPECT_EQ(savedBlank(*serviceProxy, "101"), "546.0,0.1,2;");
        }
    }

    EXPECT_EQ(savedBlank(*serviceProxy, "101"), row.cleared ? "" : "546.0,0.1,2;");
    EXPECT_EQ(marker(), row.markerAfter);
    const auto history = testsupport::storedHistory(*serviceProxy);
    ASSERT_EQ(history.size(), row.entered != nullptr ? 1u : 0u);
    if (row.entered != nullptr) {
        EXPECT_EQ(history[0].m_opticalUnit_FW, row.entered) << "the entry holds not the board's version";
        EXPECT_TRUE(history[0].m_instrument_FW.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Completions, OpticalUnitCompletion, ::testing::ValuesIn(kCompletionRows),
                         [](const ::testing::TestParamInfo<CompletionRow>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace setupmenutest
