// The EEPROM through its proxies: the peripheral microcontroller (simulated)
// publishes "RES_EEPROM", whose delegate reaches the fake EEPROM file through
// the "E2PROM" device.

#include "support/eeprom_rig.h"

using namespace device::component;
using periphtest::EepromRig;
using periphtest::value;

namespace {

EepromData sampleRecord()
{
    EepromData r;
    r.mainBoardId = "MB-0042";
    r.instrumentSNR = "1234567890";
    r.instrumentType = 2;
    r.auxFlag = true;
    r.firstStart = true;
    r.enabledLanguages = 0x3FFF;
    r.instrumentVersion = "IV 1.1";
    r.opticalUnitVersion = "OU 2";
    r.spectroVersion = "SP 3";
    r.cpuVersion = "a CPU text longer than sixteen";
    r.auxValue = 77;
    return r;
}

} // namespace

TEST_F(EepromRig, IdentityRecordIsWrittenReadCachedAndReset)
{
    EXPECT_TRUE(periphtest::eventually([&] { return !peripheral->identification().empty(); }));
    EXPECT_EQ("PUC-SIM 1.0", peripheral->identification());

    DeviceLease<resource::EEPROMProxy_ExecuteSession> lease(serviceProxy.get(), "RES_EEPROM");
    ASSERT_TRUE(lease.isActive());
    auto eeprom = lease.proxy();

    // An erased chip holds no record.
    auto erased = value(eeprom->getEepromData());
    EXPECT_TRUE(erased.errInfo.equals(errorhandling::errEeprom, EepromDelegate::kSubNoRecord));

    const EepromData record = sampleRecord();
    EXPECT_TRUE(value(eeprom->setEepromData(record)).isOK());
    EXPECT_EQ("BR\x01MB-0042", chipBytes(0, 10));
    EXPECT_EQ(std::string("a CPU text longe"), chipBytes(87, 16)); // cut to its field

    EepromData expected = record;
    expected.cpuVersion = "a CPU text longe";
    // The copy answers while the chip is spoilt behind the delegate's back.
    patchChip(137, std::string(2, '\0'));
    auto cached = value(eeprom->getEepromData());
    EXPECT_TRUE(cached.errInfo.isOK());
    EXPECT_EQ(expected, cached.eepromData);

    // A reset empties the chip and drops the copy: the next read goes to the chip.
    EXPECT_TRUE(value(eeprom->resetEepromData()).isOK());
    EXPECT_EQ(std::string(139, '\0'), chipBytes(0, 139));
    EXPECT_TRUE(value(eeprom->getEepromData())
                    .errInfo.equals(errorhandling::errEeprom, EepromDelegate::kSubNoRecord));

    // Read back from the chip after a fresh write, the checksum guards it.
    EXPECT_TRUE(value(eeprom->setEepromData(record)).isOK());
    EXPECT_TRUE(value(eeprom->resetUpgradeData()));
    EXPECT_EQ(expected, value(eeprom->getEepromData()).eepromData);
}

TEST_F(EepromRig, SerialNumberAndLanguagesChangeOnlyTheirField)
{
    DeviceLease<resource::EEPROMProxy_ExecuteSession> lease(serviceProxy.get(), "RES_EEPROM");
    ASSERT_TRUE(lease.isActive());
    auto eeprom = lease.proxy();
    ASSERT_TRUE(value(eeprom->setEepromData(sampleRecord())).isOK());
    const std::string before = chipBytes(0, 139);

    for (const char* wrong : {"123456789", "12345678901", ""}) {
        SCOPED_TRACE(wrong);
        EXPECT_TRUE(value(eeprom->setSerialNumber(wrong))
                        .equals(errorhandling::errEeprom, EepromDelegate::kSubBadSerial));
        EXPECT_EQ(before, chipBytes(0, 139));
    }
    EXPECT_TRUE(value(eeprom->setSerialNumber("ABCDEFGHIJ")).isOK());
    EXPECT_TRUE(value(eeprom->setEnabledLanguages(5)).isOK());
    auto read = value(eeprom->getEepromData());
    EepromData expected = sampleRecord();
    expected.cpuVersion = "a CPU text longe";
    expected.instrumentSNR = "ABCDEFGHIJ";
    expected.enabledLanguages = 5;
    EXPECT_EQ(expected, read.eepromData);
    EXPECT_EQ(5u, value(eeprom->getEnabledLanguages()).enabledLanguages);
    EXPECT_TRUE(value(eeprom->setEdidData({})).isOK());
}

TEST_F(EepromRig, UpgradeMarkerDateAndHistoryKeepTheirChecks)
{
    DeviceLease<resource::EEPROMProxy_ExecuteSession> lease(serviceProxy.get(), "RES_EEPROM");
    ASSERT_TRUE(lease.isActive());
    auto eeprom = lease.proxy();
    std::uint8_t type = 9;
    bool ok = true;

    // An erased chip (0xFF) fails the marker's check.
    eeprom->readUpgradeData(type, ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(value(eeprom->writeUpgradeData(2)));
    EXPECT_EQ(std::string("\x02\x42\x20", 3), chipBytes(768, 3)); // CRC-16/XMODEM of 0x02, low byte first
    eeprom->readUpgradeData(type, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(2, type);
    EXPECT_TRUE(value(eeprom->resetUpgradeData()));
    eeprom->readUpgradeData(type, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(0, type);
    patchChip(768, "\x01");
    eeprom->readUpgradeData(type, ok);
    EXPECT_FALSE(ok);

    const std::time_t seconds = 1700000000;
    const core::datetime date(&seconds);
    core::datetime readDate(false);
    EXPECT_TRUE(value(eeprom->writeInitialDate(date)));
    eeprom->readInitialDate(readDate, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(1700000000, readDate.seconds());
    EXPECT_TRUE(value(eeprom->resetInitialDate()));
    eeprom->readInitialDate(readDate, ok);
    EXPECT_FALSE(ok); // nothing stored

    std::vector<ServiceHistoryEntry> entries;
    for (int i = 0; i < 42; ++i) {
        const std::time_t at = 1600000000 + i;
        const core::datetime when(&at);
        entries.push_back({"entry " + std::to_string(i) + std::string(40, 'x'), when});
    }
    EXPECT_TRUE(value(eeprom->writeServiceHistory(entries)));
    std::vector<ServiceHistoryEntry> stored(3);
    eeprom->readServiceHistory(stored, ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(40u, stored.size()); // the last forty, texts cut to 31 characters
    EXPECT_EQ(entries[2].text.substr(0, 31), stored.front().text);
    EXPECT_EQ(1600000041, stored.back().date.seconds());
    EXPECT_TRUE(value(eeprom->resetServiceHistoryData()));
    eeprom->readServiceHistory(stored, ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(stored.empty());
}

TEST_F(EepromRig, ChipRangeDeviceLeasesAndUnboundProxies)
{
    {
        DeviceLease<resource::E2promProxy_ExecuteSession> lease(serviceProxy.get(), "E2PROM");
        ASSERT_TRUE(lease.isActive());
        EXPECT_TRUE(value(lease.proxy()->read(4000, 96)).success);
        EXPECT_EQ(96u, value(lease.proxy()->read(4000, 96)).data.size());
        EXPECT_FALSE(value(lease.proxy()->read(4000, 97)).success);
        EXPECT_FALSE(value(lease.proxy()->write(4095, {1, 2})));
        EXPECT_TRUE(value(lease.proxy()->reset()));

        // While the chip is leased here, the EEPROM delegate cannot reach it.
        std::thread other([&] {
            DeviceLease<resource::EEPROMProxy_ExecuteSession> eeprom(serviceProxy.get(), "RES_EEPROM");
            ASSERT_TRUE(eeprom.isActive());
            auto r = value(eeprom.proxy()->getEepromData());
            EXPECT_TRUE(r.errInfo.equals(errorhandling::errEeprom, EepromDelegate::kSubNotReachable));
        });
        other.join();
    }

    // A proxy that was never bound answers at once, with an error.
    EEPROMProxy unbound;
    auto answer = unbound.getEepromData();
    EXPECT_TRUE(answer.isReady());
    EXPECT_TRUE(value(answer).errInfo.isError());
    EXPECT_FALSE(value(unbound.reset()));
    bool ok = true;
    std::uint8_t type = 0;
    unbound.readUpgradeData(type, ok);
    EXPECT_FALSE(ok);

    // After shutdown the device is gone.
    passed(ucLife->systemShutdownInProgress());
    DeviceLease<resource::EEPROMProxy_ExecuteSession> late(serviceProxy.get(), "RES_EEPROM");
    EXPECT_FALSE(late.isActive());
}
