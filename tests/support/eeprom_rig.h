#pragma once
// The EEPROM on a host system: the simulated peripheral microcontroller with
// its erased 4096-byte chip under the temporary sysfs root, the chip device
// and the microcontroller component started, so that "RES_EEPROM" can be
// leased through the rig's serviceProxy. EepromParts adds them to any
// PeriphRig; EepromRig is a PeriphRig with them.

#include "support/periph_rig.h"

#include "device/component/peripherals/E2promVDD.h"
#include "device/component/peripherals/PeripheralUcVDD.h"

namespace periphtest {

struct EepromParts
{
    std::unique_ptr<Simulator> uc;
    std::unique_ptr<device::component::E2promVDDProxyProvider> chipProvider;
    std::unique_ptr<device::component::PeripheralUcVDDProxyProvider> ucProvider;
    std::unique_ptr<device::component::E2promVDD> chip;
    std::unique_ptr<device::component::PeripheralUcVDD> peripheral;
    std::unique_ptr<device::component::E2promVDDLifeCycleProxy> chipLife;
    std::unique_ptr<device::component::PeripheralUcVDDLifeCycleProxy> ucLife;
    std::string sysfsRoot;
    // The simulator's chip at start: "erased", "identity" or "first-start".
    std::string eeprom = "erased";
    // The edition of its identity record ("uv" or "vis").
    std::string edition = "uv";

    std::string eepromPath() const { return sysfsRoot + "bus/i2c/devices/0-0050/eeprom"; }
    std::string chipBytes(std::size_t offset, std::size_t n) const
    {
        return testsupport::readFile(eepromPath()).substr(offset, n);
    }
    void patchChip(std::size_t offset, const std::string& bytes)
    {
        std::string all = testsupport::readFile(eepromPath());
        all.replace(offset, bytes.size(), bytes);
        ASSERT_TRUE(testsupport::writeFile(eepromPath(), all));
    }

    void start(PeriphRig& rig)
    {
        sysfsRoot = rig.roots.sysfsRoot();
        uc = std::make_unique<Simulator>(rig.roots, "sim-peripheraluc", "ttyPeripheralUc",
                                         std::vector<std::string>{"--eeprom", eeprom, "--edition", edition});
        ASSERT_TRUE(uc->linked());
        ASSERT_EQ(4096u, testsupport::readFile(eepromPath()).size());
        rig.registerDrivers();
        chipProvider = rig.provider<device::component::E2promVDDProxyProvider>();
        ucProvider = rig.provider<device::component::PeripheralUcVDDProxyProvider>();
        chip = std::make_unique<device::component::E2promVDD>(chipProvider.get());
        peripheral = std::make_unique<device::component::PeripheralUcVDD>(ucProvider.get());
        chipLife = std::make_unique<device::component::E2promVDDLifeCycleProxy>(
            rig.scheduler("DriverManagerScheduler"), chip.get());
        ucLife = std::make_unique<device::component::PeripheralUcVDDLifeCycleProxy>(peripheral.get());
        ASSERT_TRUE(PeriphRig::passed(chipLife->systemStartInProgress()));
        ASSERT_TRUE(PeriphRig::passed(ucLife->systemStartInProgress()));
    }
    void stop()
    {
        if (ucLife)
            PeriphRig::passed(ucLife->systemShutdownInProgress());
        if (chipLife)
            PeriphRig::passed(chipLife->systemShutdown());
    }
};

struct EepromRig : PeriphRig, EepromParts
{
    void SetUp() override
    {
        PeriphRig::SetUp();
        start(*this);
    }
    void TearDown() override
    {
        stop();
        PeriphRig::TearDown();
    }
};

} // namespace periphtest
