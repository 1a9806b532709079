// An optical-unit update's completion as the next start makes it, on the
// VIS edition's EEPROM: the update task noted it due once the board held the
// whole image; the screen's completion ran whole, or a kill ended it inside
// (after the coded test's blanks, after every method's, after the EEPROM's
// marker); then the start, which knows whether the board runs firmware.
// The update is complete (the old optics' blank cleared, the marker back to
// none, one history entry holding the version the board reports, no note)
// only when the board runs its firmware and the image the note names is
// there; otherwise nothing of it is made and the note goes.

#include "setupmenu/setupmenu_rig.h"

#include "context/shared/ContextHelper.h"
#include "core/shutdown_latch.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "setup/OpticalUnitUpdate.h"
#include "setup/SystemInfo.h"
#include "support/stored_history.h"
#include "support/titled_method.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace setupmenutest {

namespace {

using Update = setup::OpticalUnitUpdate;

// The work gone at a step, as a kill leaves it.
struct KilledInside
{
};

struct CompletionRow
{
    const char* name;
    const char* killedAt; // the completion's step after which a kill ends it; none: it ran whole
    bool unitRuns;        // at the next start the board runs firmware
    bool imageKept;       // the image the note names is still in the data root
    bool completed;       // after the next start
};

const CompletionRow kCompletionRows[] = {
    {"completed-by-the-screen", nullptr, true, true, true},
    {"killed-with-the-coded-test-cleared", "coded test cleared", true, true, true},
    {"killed-with-every-method-cleared", "cleared", true, true, true},
    {"killed-with-the-marker-set", "marked", true, true, true},
    // Not completed by the screen: the boot failed, or the start finds
    // nothing to complete.
    {"board-in-its-boot-loader", "", false, true, false},
    {"image-gone", "", true, false, false},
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

    // The next start: the system information first, then the home screen's
    // start-up once the cell has told its state.
    setup::SystemInfo::recordFirmwareUpgrade(
        serviceProxy, setup::SystemInfo::eepromUpgradeMarker(serviceProxy), std::nullopt);
    EXPECT_TRUE(testsupport::storedHistory(*serviceProxy).empty())
        << "entered before the board's version is known";
    Update::settleAtStart(serviceProxy, row.unitRuns, row.unitRuns ? "2.1.3" : "");

    EXPECT_FALSE(Update::due());
    EXPECT_EQ(savedBlank(*serviceProxy, "101"), row.completed ? "" : "546.0,0.1,2;");
    EXPECT_EQ(marker(), ContextHelper::kUpgradeTypeNone);
    const auto history = testsupport::storedHistory(*serviceProxy);
    ASSERT_EQ(history.size(), row.completed ? 1u : 0u);
    if (row.completed) {
        EXPECT_EQ(history[0].m_opticalUnit_FW, "2.1.3") << "the entry holds not the board's version";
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
