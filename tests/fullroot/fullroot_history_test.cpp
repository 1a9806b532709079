// Instrument history entries on a data root full to its last byte, with no
// store's reserve left, so that the history refuses them: the lamp reset of
// the settings screen and an identity change of the remote service keep
// their entry for the next start, which enters it once.

#include "context/setupmenu/SetupSettingsContext.h"
#include "hesk3/Hesk3Help.h"
#include "remoteservice/hesk3/HeskPropertyPaths.h"
#include "remoteservice/hesk3_instrument_rig.h"
#include "setupmenu/setupmenu_rig.h"
#include "support/full_root.h"
#include "support/stored_history.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <string>
#include <vector>

using testsupport::FullRoot;
namespace property = hesk3::component::property;

namespace {

using FullRootSettings = testsupport::FullRootRig<setupmenutest::SetupMenuPages>;

using FullRootRemoteService = testsupport::FullRootRig<hesk3test::UvInstrumentRig>;

} // namespace

TEST_F(FullRootSettings, ALampResetOnAFullMemoryKeepsItsHistoryEntryForTheNextStart)
{
    ASSERT_NO_FATAL_FAILURE(startCell("vis"));
    ASSERT_TRUE(addRecord<resource::InstrumentHistoryRecord_AddSession>());
    openSetup();
    tapOnPage("setupSettingsButton");
    auto* screen = shownScreen<context::SetupSettingsContext>("setupSettingsPage");
    ASSERT_NE(screen, nullptr);
    QSignalSpy done(screen, &context::SetupSettingsContext::lampResetDone);

    FullRoot::leaveRoomWithoutReserve(roots.dataRoot(), 0);
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    // A cell held past its reply time refuses the reset: the user tries again.
    bool reset = false;
    for (int attempt = 0; attempt < 3 && !reset; ++attempt) {
        screen->showPopUpLampReset();
        ASSERT_TRUE(waitForPopup(tr.getLampResetContentStr()));
        tapPopupButton(tr.getBoolYesStr());
        ASSERT_TRUE(done.wait(30000) || done.count() == attempt + 1);
        reset = done.at(attempt).at(0).toBool();
    }
    ASSERT_TRUE(reset);
    EXPECT_TRUE(testsupport::storedHistory(*serviceProxy).empty());
    EXPECT_EQ(testsupport::keptHistoryEntries(roots.dataRoot()).size(), 1u);

    // The next start, with room again.
    FullRoot::lift();
    Hesk3Help::enter_kept_serviceHistory_operations(serviceProxy);
    const auto history = testsupport::storedHistory(*serviceProxy);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_FALSE(history[0].m_old_lampUsage.empty());
    EXPECT_EQ(history[0].m_new_lampUsage, "0");
    EXPECT_TRUE(testsupport::keptHistoryEntries(roots.dataRoot()).empty());
}

TEST_F(FullRootRemoteService, AnIdentityChangeOnAFullMemoryKeepsItsHistoryEntryForTheNextStart)
{
    ASSERT_TRUE(enter("anna"));
    FullRoot::leaveRoomWithoutReserve(roots.dataRoot(), 0);
    // The change itself is done: the PC is told so.
    ASSERT_TRUE(set(property::kOpticalUnitSNR, std::string("OU87654321")));
    EXPECT_EQ(g_OpticalUnitSerialNumber.get(), "OU87654321");
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(testsupport::keptHistoryEntries(roots.dataRoot()).size(), 1u);

    FullRoot::lift();
    Hesk3Help::enter_kept_serviceHistory_operations(serviceProxy);
    const auto entries = history();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].m_opticalUnit_SNR, "OU87654321");
    EXPECT_EQ(entries[0].m_instrument_SNR, "");
}
