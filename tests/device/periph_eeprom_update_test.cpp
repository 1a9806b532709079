// The firmware update's EEPROM side over the real EEPROM component: the
// arming's records read and written through the resource service, and the
// model built as the setup screen builds it (with the screens' proxy
// provider) marks the factory reset and the upgrade in the chip.

#include "../setup/update_rig.h"
#include "core/reboot_request.h"
#include "core/shutdown_latch.h"
#include "support/eeprom_rig.h"

#include "context/shared/ContextHelper.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "methods/helper/MethodHelper.h"
#include "model/FwVerificationPopupInteractionModel.h"
#include "setup/SystemInfo.h"
#include "setup/UpdateArming.h"

#include <QDir>

namespace {

using device::component::EepromData;

class FirmwareUpdateEepromTest : public periphtest::EepromRig
{
protected:
    void SetUp() override
    {
        EepromRig::SetUp();
        hmiProvider.setResourceServiceProxy(serviceProxy);
    }
    static EepromData identity()
    {
        EepromData record;
        record.mainBoardId = "MB-1";
        record.instrumentSNR = "9876543210";
        record.instrumentType = 2;
        record.instrumentVersion = "1.1.04";
        return record;
    }
    std::uint32_t upgradeMarker()
    {
        std::uint32_t type = 99;
        EXPECT_TRUE(ContextHelper::getUpgradeDateEepromData(serviceProxy, type));
        return type;
    }

    hmi::component::ProjectHmiPluginProxyProvider hmiProvider{&handler};
};

} // namespace

TEST_F(FirmwareUpdateEepromTest, TheArmingsRecordsReadAndWriteOnlyTheirOwnFields)
{
    setup::ResourceArmingEeprom eeprom([this] { return serviceProxy; });
    // Erased chip: the record cannot be read and nothing is written.
    const std::string erased = chipBytes(0, 139);
    bool on = false;
    EXPECT_FALSE(eeprom.readFirstStart(on));
    EXPECT_FALSE(eeprom.writeFirstStart(true));
    EXPECT_EQ(erased, chipBytes(0, 139));

    ASSERT_TRUE(MethodHelper::setEepromData(serviceProxy, identity()).isOK());
    EXPECT_TRUE(eeprom.writeFirstStart(true));
    EepromData expected = identity();
    expected.firstStart = true;
    EepromData stored;
    ASSERT_TRUE(MethodHelper::getEepromData(serviceProxy, stored).isOK());
    EXPECT_EQ(expected, stored);
    EXPECT_TRUE(eeprom.readFirstStart(on) && on);
    EXPECT_TRUE(eeprom.writeFirstStart(false));
    EXPECT_TRUE(eeprom.readFirstStart(on) && !on);

    std::uint32_t type = 99;
    EXPECT_TRUE(eeprom.writeUpgradeEntry(1));
    EXPECT_EQ(1u, upgradeMarker());
    EXPECT_TRUE(eeprom.readUpgradeEntry(type));
    EXPECT_EQ(1u, type);

    // Without a resource service no EEPROM is reached.
    setup::ResourceArmingEeprom unwired([] { return nullptr; });
    EXPECT_FALSE(unwired.readFirstStart(on));
    EXPECT_FALSE(unwired.writeFirstStart(true));
    EXPECT_FALSE(unwired.readUpgradeEntry(type));
    EXPECT_FALSE(unwired.writeUpgradeEntry(1));
}

TEST_F(FirmwareUpdateEepromTest, TheSetupScreensModelMarksResetAndUpgradeInTheChip)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    testsupport::TempDir usb;
    updatetest::PrivateBus bus(usb.path(), {"--compatible", "KovaPlusVUVIZ"});
    const std::string stick = usb.path() + "stick";
    QDir().mkpath(QString::fromStdString(stick));
    testsupport::writeFile(stick + "/zorazovedirer.raucb", "bundle");
    setup::SystemInfo::instance()->setRootPath(stick);
    core::reboot_request::withdrawForTesting();
    core::shutdown_latch::lowerForTesting();

    ASSERT_TRUE(MethodHelper::setEepromData(serviceProxy, identity()).isOK());
    ASSERT_TRUE(ContextHelper::resetUpgradeDateEepromData(serviceProxy));

    model::FwVerificationPopupInteractionModel popup(&hmiProvider, false, QString(), QString());
    popup.setQuitDelayMs(10);
    const bool quit = updatetest::runUntilQuitOrFailed(app, popup);
    setup::SystemInfo::instance()->setRootPath("");
    core::reboot_request::withdrawForTesting();
    core::shutdown_latch::lowerForTesting();

    EXPECT_TRUE(quit);
    EXPECT_TRUE(popup.isVerificationSuccess());
    EepromData stored;
    ASSERT_TRUE(MethodHelper::getEepromData(serviceProxy, stored).isOK());
    EXPECT_TRUE(stored.firstStart);
    EXPECT_EQ("9876543210", stored.instrumentSNR);
    EXPECT_EQ(1u, upgradeMarker());
}
