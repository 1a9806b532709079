// The sub-board firmware update screen: reports from a thread of the task's
// own, the completion and the failure.

#include "core/reboot_request.h"
#include "setupmenu/setupmenu_rig.h"

#include "context/setupmenu/SetupFWUpdateContext.h"
#include "context/setupmenu/SubboardFw_Update_Context.h"
#include "context/shared/ContextHelper.h"
#include "core/shutdown_latch.h"
#include "support/foreign_lease.h"
#include "support/gui_wait.h"

namespace setupmenutest {

TEST_F(SetupMenuPages, SubboardProgressFinishesOnlyWithItsLastStepAndQuitsForAReboot)
{
    ASSERT_NO_FATAL_FAILURE(startEeprom());
    openSetup();
    auto* screen = new context::SubboardFw_Update_Context(navigator());
    navigator()->pushContext(screen);
    page = rig->waitFor("subboardFwUpdatePage");
    ASSERT_NE(page, nullptr);

    testsupport::runOnThread("SubboardFwUpdate", [&] { screen->set_fwPercent(1, 2); });
    EXPECT_TRUE(testsupport::waitUntil([&] { return shownText("subboardFwUpdatePercent") == "50%"; }));
    screenshot("SubboardFw_Update");
    // An image of a thousand packages: the step before the last is above
    // 0.999 of them, and still not the last.
    testsupport::runOnThread("SubboardFwUpdate", [&] { screen->set_fwPercent(1003, 1004); });
    EXPECT_TRUE(testsupport::waitUntil([&] { return shownText("subboardFwUpdatePercent") == "99%"; }));
    EXPECT_FALSE(core::shutdown_latch::raised());
    EXPECT_FALSE(core::reboot_request::asked());

    testsupport::runOnThread("SubboardFwUpdate", [&] { screen->set_fwPercent(1004, 1004); });
    EXPECT_TRUE(testsupport::runUntilQuit()) << "the event loop was not ended";
    EXPECT_TRUE(core::shutdown_latch::raised());
        EXPECT_TRUE(core::reboot_request::asked());
    std::uint32_t marker = 0;
    EXPECT_TRUE(ContextHelper::getUpgradeDateEepromData(serviceProxy, marker));
    EXPECT_EQ(marker, ContextHelper::kUpgradeTypeOpticalUnitFw);
    EXPECT_TRUE(testsupport::waitUntil([&] { return shownText("subboardFwUpdatePercent") == "100%"; }));
}

TEST_F(SetupMenuPages, SubboardFailureShowsThePopupAndReturnsToTheUpdateScreen)
{
    openSetup();
    auto* update = new context::SetupFWUpdateContext(navigator());
    navigator()->pushContext(update);
    auto* screen = new context::SubboardFw_Update_Context(navigator());
    navigator()->pushContext(screen);
    page = rig->waitFor("subboardFwUpdatePage");
    setup::SystemInfo::instance()->m_isFirmwareUpdating = 1;
    testsupport::runOnThread("SubboardFwUpdate", [&] { screen->fwUpdateFailed(); });
    EXPECT_TRUE(waitForPopup(translator::UVTranslator::current().getEResultType_FailStr()));
    EXPECT_EQ(top(), update);
    EXPECT_EQ(setup::SystemInfo::instance()->m_isFirmwareUpdating.load(), 0);
    EXPECT_FALSE(core::shutdown_latch::raised());
}

} // namespace setupmenutest
