// The instrument update's popup on the firmware update screen when the
// arming fails and its renames back fail on the medium (the shim's failing
// calls): it says that the user data is not back and how to get it back,
// with its OK button; the next start puts the data back. Grabs under
// screenshots/fullroot/.

#include "service/service_rig.h"
#include "setup/SystemRun.h"
#include "setup/UpdateArming.h"
#include "support/full_root.h"
#include "support/private_bus.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using testsupport::FullRoot;

using FullRootUpdatePopup = testsupport::FullRootRig<servicetest::ServicePages>;

TEST_F(FullRootUpdatePopup, AFailedArmingWhoseUserDataStaysAsideSaysSoAndTheNextStartPutsItBack)
{
    ASSERT_NO_FATAL_FAILURE(fwUpdateRecords());
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    const std::string record = fwUpdateBus.file("marks.txt");
    testsupport::PrivateBus bus(fwUpdateBus.path(),
                                {"--record", QString::fromStdString(record), "--fail-mark"});
    fwUpdateStickFile("zorazovedirer.raucb", "bundle");
    ASSERT_TRUE(testsupport::writeFile(fwUpdateDataFile("favorites/kept.txt"), "the user's"));
    // The medium fails every rename back once the mark was refused.
    setup::UpdateArming::setStepHookForTesting([](const std::string& step) {
        if (step == "marked")
            FullRoot::failCalls("rename", "*/update_arming/wipe/*", EIO, 0, FullRoot::kEvery);
    });
    openFwUpdate(eFirmwareUpdateTypeid_FirmwareUpdateType_Instrument);
    fwUpdateStart();
    ASSERT_TRUE(
        waitForPopup(tr.getPopupUpdateinstrumentContentStr() + '\n' + tr.getFwUpdateKeepUserDataStr()));
    tapPopupButton(tr.getBoolNoStr());
    ASSERT_TRUE(waitShown("verificationOkButton", 30000));
    EXPECT_TRUE(fwUpdateEnded());
    setup::UpdateArming::setStepHookForTesting(nullptr);
    FullRoot::failNone();
    EXPECT_EQ(find("verificationStateText")->property("text").toString(), tr.getUpdateUserDataNotBackStr());
    testsupport::settle();
    rig->screenshot("Setup_FWUpdate-userDataNotBack", "fullroot");
    EXPECT_EQ(testsupport::readFile(fwUpdateDataFile("update_arming/wipe/favorites/kept.txt")), "the user's");
    tap("verificationOkButton");
    EXPECT_TRUE(waitGone("fwVerificationPopup"));
    EXPECT_FALSE(core::reboot_request::asked());

    // The next start's files part (this rig has no EEPROM for the rest).
    std::string told;
    EXPECT_EQ(setup::settleUpdateArming(told), setup::StartSettled::goesOn) << told;
    EXPECT_EQ(testsupport::readFile(fwUpdateDataFile("favorites/kept.txt")), "the user's") << told;
    EXPECT_FALSE(fs::exists(fwUpdateDataFile("update_arming/wipe"))) << told;
}

} // namespace
