// The production commands of the PC-software set from a production program
// on "ttyGadget", with the simulated EEPROM and measuring cell (UV edition).

#include "fi_rig.h"

#include "support/logcapture.h"

using fitest::FiRig;

TEST_F(FiRig, ProductionModeComesAndGoesWithYmAndYmq)
{
    int signals = 0;
    QObject::connect(
        &link(), &remoteservice::CommandSet::updateProductionState, &link(), [&] { ++signals; },
        Qt::DirectConnection);
    EXPECT_EQ(ask("YMQ"), "YMQ EL The instrument is not in production mode.");
    EXPECT_EQ(signals, 0);
    // Production-only commands are dropped outside the mode.
    for (const char* line : {"YR", "PF12", "PF105", "PF05", "PF05 X", "PFSHIE"})
        EXPECT_TRUE(unanswered(line)) << line;

    g_JobActivity = 2;
    EXPECT_EQ(ask("YM"), "YM EL The instrument is not in idle state.");
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(g_ApplicationMode, 0);
    g_JobActivity = 1;
    EXPECT_EQ(ask("YM"), "YMOK");
    EXPECT_EQ(ask("YM"), "YMOK");
    EXPECT_EQ(signals, 3);
    EXPECT_EQ(g_ApplicationMode, 1);

    testsupport::ChannelLogCapture always(core::log::log_channel_ALWAYS(), "yr");
    EXPECT_EQ(ask("YR"), "YROK");
    EXPECT_TRUE(periphtest::eventually([&] {
        return always.text().find("CommandSet::DataReceived reboot successful") != std::string::npos;
    })) << always.text();

    EXPECT_EQ(ask("YMQ"), "YMQOK");
    EXPECT_EQ(signals, 4);
    EXPECT_EQ(g_ApplicationMode, 0);
}

TEST_F(FiRig, IdentityFieldsAreWrittenIntoTheReadRecord)
{
    ASSERT_EQ(ask("YM"), "YMOK");
    EXPECT_EQ(ask("PF05 BOARD-2024-000017-X"), "PF05 A");
    EXPECT_EQ(ask("PF05"), "PF05 A BOARD-2024-00001");
    EXPECT_EQ(ask("PF09 SN-1234567890"), "PF09 A");
    EXPECT_EQ(ask("PF09"), "PF09 A SN-1234567");
    EXPECT_EQ(g_InstrumentSerialNumber.get(), "SN-1234567");
    EXPECT_EQ(ask("PF103 CPU-7"), "PF103 A");
    EXPECT_EQ(ask("PF103"), "PF103 A CPU-7");
    EXPECT_EQ(ask("PF08 1x"), "PF08 A");
    EXPECT_EQ(ask("PF08"), "PF08 A 1");
    // A type that begins with no digit is refused and changes nothing.
    const std::string typed = eeprom.chipBytes(0, 4096);
    for (const char* line : {"PF08 X", "PF08 -1", "PF08 nan"})
        EXPECT_EQ(ask(line), "PF08 EL Failed to write instrumentType") << line;
    EXPECT_EQ(eeprom.chipBytes(0, 4096), typed);
    EXPECT_EQ(ask("PF08"), "PF08 A 1");
    // Versions are written into the record but read from memory and from
    // the installed test-kit set.
    EXPECT_EQ(ask("PF06 1.2.3"), "PF06 A");
    EXPECT_EQ(eepromRecord().instrumentVersion, "1.2.3");
    EXPECT_EQ(ask("PF06"), "PF06 EL Failed to read InstrumentVersion");
    g_OpticalUnitFirmwareVersion = "OU-FW-9";
    EXPECT_EQ(ask("PF101"), "PF101 A OU-FW-9");
    g_OpticalUnitFirmwareVersion.clear();
    EXPECT_EQ(ask("PF102"), "PF102 EL Failed to read spectroVersion");
    ASSERT_TRUE(testsupport::writeFile(roots.dataRoot() + "uvspec/watertest/B2_kit.xml", "<a/>"));
    ASSERT_TRUE(testsupport::writeFile(roots.dataRoot() + "uvspec/watertest/A1_kit.xml", "<a/>"));
    EXPECT_EQ(ask("PF102"), "PF102 A A1");
    EXPECT_EQ(ask("PF105"), "PF105 A OU-0001");
    const device::component::EepromData stored = eepromRecord();
    EXPECT_EQ(stored.mainBoardId, "BOARD-2024-00001");
    EXPECT_EQ(stored.cpuVersion, "CPU-7");

    // With the EEPROM held elsewhere nothing is read or written.
    const std::string chip = eeprom.chipBytes(0, 4096);
    {
        fitest::ForeignLease<resource::EEPROMProxy_ExecuteSession> held(serviceProxy, "RES_EEPROM");
        ASSERT_TRUE(held.isActive());
        EXPECT_EQ(ask("PF05 OTHER"), "PF05 EL Failed to write mainboardID");
        EXPECT_EQ(ask("PF09"), "PF09 EL Failed to read instrument snr");
        EXPECT_EQ(ask("PF09 SN-2"), "PF09 EL Failed to write instrument snr");
        EXPECT_EQ(ask("PF12"), "PF12 EL Failed to write isFirstStart");
    }
    EXPECT_EQ(eeprom.chipBytes(0, 4096), chip);
    EXPECT_EQ(g_InstrumentSerialNumber.get(), "SN-1234567");
    g_InstrumentSerialNumber.clear();
}

// Long: the baseline takes one cell reading a nanometre (811 exchanges with
// the simulated cell), read once.
TEST_F(FiRig, FirstStartAndTheInitialHistoryEntry)
{
    auto slowAsk = [this](const std::string& line) {
        pc->send(line + "\r\n");
        const std::string reply = readLine(900000);
        return reply.size() >= 2 ? reply.substr(0, reply.size() - 2) : "<none>";
    };
    ASSERT_EQ(ask("YM"), "YMOK");
    g_InstrumentSerialNumber = "SN-77";
    EXPECT_EQ(slowAsk("PFSHIE"), "PFSHIE A");
    std::vector<InstrumentHistoryOperationRecord> entries = history();
    ASSERT_EQ(entries.size(), 1u);
    const InstrumentHistoryOperationRecord& first = entries.front();
    EXPECT_EQ(first.m_operation_type, eInstrumentHistoryOperationType_Initial);
    EXPECT_EQ(first.m_instrument_SNR, "SN-77");
    // The UV edition: lamp 2's last usage, no dark currents, a baseline
    // value a nanometre from 190 nm to 1000 nm.
    EXPECT_EQ(first.m_old_lampUsage, "3");
    EXPECT_EQ(first.m_new_lampUsage, "3");
    EXPECT_TRUE(first.m_darkCurrent_adjust_value.empty());
    const std::string& baseline = first.m_baseline_adjust_value;
    EXPECT_EQ(std::count(baseline.begin(), baseline.end(), ',') + 1, 811) << baseline.substr(0, 80);
    EXPECT_EQ(cellCommands("RSBL").front(), "RSBL<1900>");

    // PF12 arms the first start and puts the serial number into the entry.
    g_InstrumentSerialNumber = "SN-78";
    EXPECT_EQ(ask("PF12 0"), "PF12 A");
    EXPECT_TRUE(eepromRecord().firstStart);
    EXPECT_EQ(history().front().m_instrument_SNR, "SN-78");

    // The cell held by a job: the entry without measured texts, in place of
    // the one before (a repeated command replaces the entry, it adds none).
    {
        fitest::ForeignLease<resource::MeasureCellProxy_ExecuteSession> held(serviceProxy, "RES_MEASURECELL");
        ASSERT_TRUE(held.isActive());
        EXPECT_EQ(ask("PFSHIE"), "PFSHIE A");
        EXPECT_EQ(ask("PF105"), "PF105 EL Failed to read optical unit snr");
    }
    entries = history();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries.front().m_old_lampUsage.empty());
    EXPECT_TRUE(entries.front().m_baseline_adjust_value.empty());
    g_InstrumentSerialNumber.clear();
}
