// A firmware update's history entry at the start on a data root that holds
// the store: an entry the history refuses (the root full, or the history
// leased by a job) leaves the upgrade marker in the EEPROM, and the next
// start enters the update, once; so too the entries kept for the next start.

#include "context/shared/ContextHelper.h"
#include "hesk3/Hesk3Help.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "resource/objectstorage/objectstoragemanager.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "setup/OpticalUnitUpdate.h"
#include "setup/SystemInfo.h"
#include "setup/component/SetupDelegatePluginProxyProvider.h"
#include "support/eeprom_rig.h"
#include "support/foreign_lease.h"
#include "support/full_root.h"
#include "support/settingshandlers.h"
#include "support/stored_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using testsupport::FullRoot;

namespace {

// The EEPROM on the simulated microcontroller, the store in the data root.
class UpgradeRig : public periphtest::EepromRig
{
protected:
    void SetUp() override
    {
        EepromRig::SetUp();
        ASSERT_TRUE(objectstorage::objectstoragemanager::registerStorage(
            new objectstorage::objectstorageapp_sqlite(roots.dataRoot() + "database.sqlite", 1)));
        testsupport::registerSettingsHandlers();
        setupProvider.setResourceServiceProxy(serviceProxy);
        resource::InstrumentHistoryRecord_AddSession add;
        serviceProxy->requestSession(add);
        ASSERT_TRUE(add.isActive());
        InstrumentHistoryOperationRecord initial;
        initial.m_operation_type = eInstrumentHistoryOperationType_Initial;
        add.getRecord().OperationList.push_back(initial);
        ASSERT_TRUE(add.commit());
        serviceProxy->releaseSession(add);
    }
    void TearDown() override
    {
        info.stop();
        EepromRig::TearDown();
        objectstorage::objectstoragemanager::destroyInstance();
    }

    // A start: the system information, then the home screen's start-up
    // once the optical unit, running its firmware, has reported its version
    // (g_OpticalUnitFirmwareVersion).
    void startAndStop()
    {
        info.start(&setupProvider);
        setup::OpticalUnitUpdate::settleAtStart(serviceProxy, setup::OpticalUnitUpdate::FirmwareState::Runs,
                                                g_OpticalUnitFirmwareVersion.get());
        info.stop();
    }
    std::uint32_t marker()
    {
        std::uint32_t type = 99;
        EXPECT_TRUE(ContextHelper::getUpgradeDateEepromData(serviceProxy, type));
        return type;
    }

    setup::component::SetupDelegatePluginProxyProvider setupProvider{&handler};
    setup::SystemInfo info;
};

using FullRootUpgrade = testsupport::FullRootRig<UpgradeRig>;

} // namespace

TEST_F(FullRootUpgrade, AnEntryTheHistoryRefusesKeepsTheMarkerForTheNextStart)
{
    struct Refusal
    {
        const char* name;
        const char* version; // the optical unit's firmware after the update
        std::function<void(const std::function<void()>&)> during;
    };
    const Refusal refusals[] = {
        {"root full", "4.5",
         [this](const std::function<void()>& start) {
             FullRoot::leaveRoomWithoutReserve(roots.dataRoot(), 0);
             start();
             FullRoot::lift();
         }},
        {"history leased by a job", "4.6",
         [this](const std::function<void()>& start) {
             testsupport::ForeignLease<resource::InstrumentHistoryRecord_EditSession> job(
                 serviceProxy, "InstrumentHistory");
             ASSERT_TRUE(job.isActive());
             start();
         }},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        g_OpticalUnitFirmwareVersion = refusal.version;
        ASSERT_TRUE(
            ContextHelper::setUpgradeDateEepromData(serviceProxy, ContextHelper::kUpgradeTypeOpticalUnitFw));
        const std::size_t entries = testsupport::storedHistory(*serviceProxy).size();
        refusal.during([this] { startAndStop(); });
        EXPECT_EQ(marker(), ContextHelper::kUpgradeTypeOpticalUnitFw) << "kept for the next start";
        ASSERT_EQ(testsupport::storedHistory(*serviceProxy).size(), entries);

        startAndStop();
        const auto after = testsupport::storedHistory(*serviceProxy);
        ASSERT_EQ(after.size(), entries + 1);
        EXPECT_EQ(after.back().m_opticalUnit_FW, refusal.version);
        EXPECT_EQ(after.back().m_instrument_FW, "");
        EXPECT_EQ(marker(), ContextHelper::kUpgradeTypeNone);
        startAndStop();
        EXPECT_EQ(testsupport::storedHistory(*serviceProxy).size(), entries + 1) << "entered once";
    }
}

// Entries the history refused and kept for the next start (as the lamp reset
// and the remote service keep theirs) are entered by the start, oldest first
// and each once, also when an entry's file outlived its entry (a stop between
// the two); a file that reads as no entry goes, and an entry too long for a
// name is neither stored nor kept.
TEST_F(FullRootUpgrade, TheStartEntersTheEntriesKeptForItOnceAndOldestFirst)
{
    const auto kept = [this] { return testsupport::keptHistoryEntries(roots.dataRoot()); };
    const auto entry = [](std::time_t seconds, const std::string& snr) {
        InstrumentHistoryOperationRecord e;
        e.m_operation_datetime = core::datetime(&seconds);
        e.m_instrument_SNR = snr;
        return e;
    };
    const std::size_t before = testsupport::storedHistory(*serviceProxy).size();
    FullRoot::leaveRoomWithoutReserve(roots.dataRoot(), 0);
    ASSERT_TRUE(
        Hesk3Help::write_serviceHistory_operation_or_keep(serviceProxy, entry(1700000100, "later\n.")));
    ASSERT_TRUE(
        Hesk3Help::write_serviceHistory_operation_or_keep(serviceProxy, entry(1700000000, "earlier")));
    // Another change in the same second.
    InstrumentHistoryOperationRecord opticalUnit = entry(1700000000, "");
    opticalUnit.m_opticalUnit_SNR = "OU00000002";
    ASSERT_TRUE(Hesk3Help::write_serviceHistory_operation_or_keep(serviceProxy, opticalUnit));
    InstrumentHistoryOperationRecord baseline = entry(1700000200, "");
    baseline.m_operation_type = eInstrumentHistoryOperationType_BaselineAdjustment;
    baseline.m_baseline_adjust_value = std::string(200, '1');
    EXPECT_FALSE(Hesk3Help::write_serviceHistory_operation_or_keep(serviceProxy, baseline));
    FullRoot::lift();
    EXPECT_EQ(testsupport::storedHistory(*serviceProxy).size(), before);
    const std::vector<std::string> names = kept();
    ASSERT_EQ(names.size(), 3u);
    ASSERT_TRUE(testsupport::writeFile(roots.dataRoot() + "history_entry_0.17.zz", ""));

    startAndStop();
    const auto after = testsupport::storedHistory(*serviceProxy);
    ASSERT_EQ(after.size(), before + 3);
    EXPECT_EQ(after[before].m_operation_datetime.seconds(), 1700000000);
    EXPECT_EQ(after[before + 1].m_operation_datetime.seconds(), 1700000000);
    EXPECT_EQ(after[before].m_instrument_SNR + after[before + 1].m_instrument_SNR, "earlier");
    EXPECT_EQ(after[before].m_opticalUnit_SNR + after[before + 1].m_opticalUnit_SNR, "OU00000002");
    EXPECT_EQ(after[before + 2].m_instrument_SNR, "later\n.");
    EXPECT_EQ(after[before + 2].m_operation_datetime.seconds(), 1700000100);
    EXPECT_TRUE(kept().empty());

    // Left by a stop after their entry: entered no second time.
    for (const std::string& name : names)
        ASSERT_TRUE(testsupport::writeFile(roots.dataRoot() + name, ""));
    startAndStop();
    EXPECT_EQ(testsupport::storedHistory(*serviceProxy).size(), before + 3);
    EXPECT_TRUE(kept().empty());
}
