// The initial entry of the instrument history against the simulated cell:
// the identity held in memory, the test-kit version, the system's initial
// date and the lamp usage of the edition's lamp; a cell leased elsewhere.

#include "fi_rig.h"

#include "core/io/folder_steps.h"
#include "hesk3/Hesk3Help.h"
#include "setup/LampChange.h"
#include "setup/SystemInfo.h"
#include "support/edition.h"
#include "support/logcapture.h"
#include "support/stored_history.h"

#include <sys/stat.h>

#include <ctime>

namespace {

struct InitialHistory : fitest::FiRig
{
    void SetUp() override
    {
        FiRig::SetUp();
        for (auto* text : {&g_InstrumentSerialNumber, &g_InstrumentFirmwareVersion,
                           &g_OpticalUnitSerialNumber, &g_OpticalUnitFirmwareVersion})
            saved.push_back(text->get());
        g_InstrumentSerialNumber = "SN-7";
        g_InstrumentFirmwareVersion = "2.10";
        g_OpticalUnitSerialNumber = "OU-9";
        g_OpticalUnitFirmwareVersion = "1.04";
    }
    void TearDown() override
    {
        g_InstrumentSerialNumber = saved[0];
        g_InstrumentFirmwareVersion = saved[1];
        g_OpticalUnitSerialNumber = saved[2];
        g_OpticalUnitFirmwareVersion = saved[3];
        FiRig::TearDown();
    }
    std::vector<InstrumentHistoryOperationRecord> history()
    {
        return testsupport::storedHistory(*serviceProxy);
    }

    testsupport::EditionFor edition;
    std::vector<std::string> saved;
};

} // namespace

TEST_F(InitialHistory, AnEmptyHistoryGetsTheInitialEntryWithTheLampUsageOfTheEdition)
{
    ASSERT_EQ(0, ::mkdir((roots.dataRoot() + "uvspec").c_str(), 0755));
    ASSERT_EQ(0, ::mkdir((roots.dataRoot() + "uvspec/watertest").c_str(), 0755));
    ASSERT_TRUE(testsupport::writeFile(roots.dataRoot() + "uvspec/watertest/TK20260101_norm.xml", "<x/>"));

    const struct
    {
        std::int32_t edition;
        const char* reported;
        const char* recorded;
    } cases[] = {
        {2, "4294967296", "2147483647"}, // flashes of the X lamp, capped
        {1, "1234", "1234"},             // hours of the T lamp
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Hesk3Help::empty_serviceHistory_for_production(serviceProxy));
        ASSERT_TRUE(cellControl(std::string("lamp-usage=") + c.reported));
        edition.set(c.edition);
        EXPECT_TRUE(Hesk3Help::check_intial_history_entry_exist(serviceProxy));
        const auto entries = history();
        ASSERT_EQ(1u, entries.size());
        const InstrumentHistoryOperationRecord& e = entries[0];
        EXPECT_EQ(eInstrumentHistoryOperationType_Initial, e.m_operation_type);
        EXPECT_EQ(c.recorded, e.m_old_lampUsage) << c.edition;
        EXPECT_EQ(c.recorded, e.m_new_lampUsage) << c.edition;
        EXPECT_EQ("SN-7", e.m_instrument_SNR);
        EXPECT_EQ("2.10", e.m_instrument_FW);
        EXPECT_EQ("OU-9", e.m_opticalUnit_SNR);
        EXPECT_EQ("1.04", e.m_opticalUnit_FW);
        EXPECT_EQ("TK20260101", e.m_tervalin_version);
        EXPECT_EQ(setup::SystemInfo::instance()->m_initialDate.toString(), e.m_operation_datetime.toString());
    }

    // With the cell leased by a running job the entry is still written,
    // without a lamp usage, and the answer tells that it lacks one.
    ASSERT_TRUE(Hesk3Help::empty_serviceHistory_for_production(serviceProxy));
    fitest::ForeignLease<resource::MeasureCellProxy_ExecuteSession> job(serviceProxy, "RES_MEASURECELL");
    ASSERT_TRUE(job.isActive());
    bool answer = true;
    const std::string log = testsupport::stdoutLogOf(
        core::log::log_channel_ALWAYS(),
        [&] {
            pclinktest::runOnThread(
                "HeskService", [&] { answer = Hesk3Help::check_intial_history_entry_exist(serviceProxy); });
        },
        core::log::kLevelErrorOrAny);
    EXPECT_FALSE(answer);
    EXPECT_NE(std::string::npos, log.find("Hesk3Help::check_intial_history_entry_exist(")) << log;
    EXPECT_NE(std::string::npos, log.find(") measurecellSession not active!")) << log;
    const auto entries = history();
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ("", entries[0].m_old_lampUsage);
    EXPECT_EQ("SN-7", entries[0].m_instrument_SNR);
}

// The production's initial entry (PFSHIE) with a reset of the X lamp left
// undecided, which the cell took: the reset is settled before the lamp's
// usage is read (the note gone, the old lamp's blank cleared, nothing kept
// for a later start), and the history, emptied for production after it,
// holds the initial entry alone, with the usage as the counters read now.
TEST_F(InitialHistory, TheProductionEntrySettlesALampChangeLeftUndecidedFirst)
{
    edition.set(2);
    addMethod(testsupport::withMeasuredBlank("101"));
    ASSERT_TRUE(
        core::io::write_time_mark(roots.dataRoot() + "lamp_change_due.2.r.l.3.456", std::time(nullptr)));
    // The baseline refused at its first value: no series of 811 reads.
    ASSERT_TRUE(cellControl("lamp-counters=1234,12,40,40\nspoil=RSBL:1900"));
    ASSERT_EQ(ask("YM"), "YMOK");
    EXPECT_EQ(ask("PFSHIE"), "PFSHIE A");
    EXPECT_FALSE(setup::LampChange::due());
    EXPECT_EQ(savedBlank("101"), "");
    EXPECT_TRUE(testsupport::keptHistoryEntries(roots.dataRoot()).empty());
    const auto entries = history();
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ(eInstrumentHistoryOperationType_Initial, entries[0].m_operation_type);
    EXPECT_EQ("40", entries[0].m_old_lampUsage);
    EXPECT_EQ("40", entries[0].m_new_lampUsage);
}
