// A firmware update's history entry at the start on a data root that holds
// the store: an entry the history refuses (the root full, or the history
// leased by a job) leaves the upgrade marker in the EEPROM, and the next
// start enters the update, once.

#include "context/shared/ContextHelper.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "resource/objectstorage/objectstoragemanager.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "setup/SystemInfo.h"
#include "setup/component/SetupDelegatePluginProxyProvider.h"
#include "support/eeprom_rig.h"
#include "support/foreign_lease.h"
#include "support/full_root.h"
#include "support/settingshandlers.h"
#include "support/stored_history.h"

#include <gtest/gtest.h>

#include <functional>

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

    void startAndStop()
    {
        info.start(&setupProvider);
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
