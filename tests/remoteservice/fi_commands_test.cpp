// The final-inspection commands from a test station on "ttyGadget": frames
// compared byte for byte, the mode gate, the identity record in the
// simulated EEPROM, the clock, and the device commands on the simulated
// measuring cell.

#include "fi_rig.h"

#include "core/io/folder_steps.h"
#include "methods/helper/MethodHelper.h"
#include "setup/LampChange.h"
#include "support/logcapture.h"
#include "support/stored_history.h"

#include <cstring>
#include <ctime>

using fitest::FiRig;
using fitest::Frame;

using namespace std::string_literals;

TEST_F(FiRig, FramesOfTheModeCommands)
{
    // Outside the mode "@RUDF" answers "<-1>": the whole frame, CRC included.
    pc->send("@RUDF\r\n");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (received.size() < 20 && std::chrono::steady_clock::now() < deadline)
        received += pc->receive(64, 200);
    EXPECT_EQ(received, "\x40\x52\x55\x44\x46\x01\x00\x01\x00\x04\x00\x00\x00\x3C\x2D\x31\x3E\x7F\x68\x0A"s);
    received.clear();

    EXPECT_FALSE(eepromRecord().firstStart);
    pc->send("@GTFA\r\n");
    const Frame entered = readFrame();
    EXPECT_EQ(entered.code, "@GTFA");
    EXPECT_TRUE(entered.crcOk);
    EXPECT_EQ(entered.payload, "<1>");
    EXPECT_EQ(g_ApplicationMode, 1);
    EXPECT_TRUE(eepromRecord().firstStart);

    // In the mode "@RUDF" looks for the USB test file.
    EXPECT_EQ(fi("@RUDF"), "<-1>");
    ASSERT_TRUE(testsupport::writeFile(setup::SystemInfo::instance()->getUsbTestFilePath(), "x"));
    EXPECT_EQ(fi("@RUDF"), "<1>");

    EXPECT_EQ(fi("@RTUS"), "<1>");
    EXPECT_EQ(g_ApplicationMode, 0);
    // An unknown code is no final-inspection command at all.
    EXPECT_TRUE(silent("@ZZZZ"));
}

TEST_F(FiRig, OutsideTheModeDevicesAndWritesAreRefused)
{
    g_ApplicationMode = 5;
    const std::string chip = eeprom.chipBytes(0, 4096);
    const std::size_t cellLines = cellCommands("").size();
    const struct
    {
        const char* command;
        const char* answer; // nullptr: nothing
    } cases[] = {
        {"@TCLS", "<-1>"},
        {"@SSEN<700>", "<700,,>"},
        {"@SSBK<650abc>", "<650,>"},
        {"@SSSP<500,0.1234>", "<500,>"},
        {"@RFLS", "<0>"},
        {"@RSLS", "<-1>"},
        {"@RDVC", "<>"},
        {"@RDKC", "<>"},
        {"@GTWL<5000>", "<-1>"},
        {"@RTLS", nullptr},
        {"@RGAN", nullptr},
        {"@MBLK<405,505>", nullptr},
        {"@STIM<29,2,2032,23,59,59>", nullptr},
        {"@WEPR<MB-01,SN00000042,,V2,V3,V4,,2,0,77>", "<-1>"},
        {"@WSNR<SN1>", "<-1>"},
        {"@RSEE", "<-1>"},
        {"@RBOT", "<-1>"},
    };
    for (const auto& c : cases) {
        if (c.answer != nullptr)
            EXPECT_EQ(fi(c.command), c.answer) << c.command;
        else
            EXPECT_TRUE(silent(c.command)) << c.command;
    }
    // Nothing reached the cell or the EEPROM; reads stay open.
    EXPECT_EQ(cellCommands("").size(), cellLines);
    EXPECT_EQ(eeprom.chipBytes(0, 4096), chip);
    EXPECT_EQ(fi("@RSNR"), "<          >");
    EXPECT_EQ(fi("@REPR"), "<,          ,,,,,,0,0,0>");
}

TEST_F(FiRig, IdentityRecordInTheMode)
{
    testsupport::ChannelLogCapture always(core::log::log_channel_ALWAYS(), "fi-eeprom");
    ASSERT_EQ(fi("@GTFA"), "<1>");
    EXPECT_EQ(fi("@WEPR<MB-01,SN00000042,,V2,V3,V4,,2,0,77>"), "<1>");
    EXPECT_EQ(fi("@REPR"), "<MB-01,SN00000042,,V2,V3,V4,,2,0,77>");
    EXPECT_NE(always.text().find("read eeprom data successful"), std::string::npos);

    // Nine parts: refused, nothing written.
    const std::string chip = eeprom.chipBytes(0, 4096);
    EXPECT_EQ(fi("@WEPR<A,B,C,D,E,F,G,1,1>"), "<-1>");
    EXPECT_EQ(eeprom.chipBytes(0, 4096), chip);

    // Texts cut to what the record keeps, numbers from their first digits;
    // the fields "@WEPR" does not carry stay as stored.
    device::component::EepromData before = eepromRecord();
    EXPECT_EQ(fi("@WEPR<ABCDEFGHIJKLMNOPQRST,12345678901,I,O,S,C,,42,1,123456>"), "<1>");
    device::component::EepromData after = eepromRecord();
    EXPECT_EQ(after.mainBoardId, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(after.instrumentSNR, "1234567890");
    EXPECT_EQ(after.instrumentType, 4);
    EXPECT_TRUE(after.firstStart);
    EXPECT_EQ(after.auxValue, 1234u);
    EXPECT_EQ(after.enabledLanguages, before.enabledLanguages);
    EXPECT_EQ(after.auxFlag, before.auxFlag);

    EXPECT_EQ(fi("@WSNR<SN-123456789X>"), "<1>");
    EXPECT_EQ(fi("@RSNR"), "<SN-1234567>");

    // After the reset the chip holds no record to read.
    EXPECT_EQ(fi("@RSEE"), "<1>");
    EXPECT_EQ(fi("@RSNR"), "<-1>");

    // Outside the target build "reboot" is withheld and counts as done.
    EXPECT_EQ(fi("@RBOT"), "<1>");
    EXPECT_NE(always.text().find("reboot successful"), std::string::npos) << always.text();
}

TEST_F(FiRig, IdentityCommandsWithTheEepromHeldElsewhere)
{
    g_ApplicationMode = 1;
    fitest::ForeignLease<resource::EEPROMProxy_ExecuteSession> held(serviceProxy, "RES_EEPROM");
    ASSERT_TRUE(held.isActive());
    EXPECT_EQ(fi("@REPR"), "<-1>");
    EXPECT_EQ(fi("@RSNR"), "<-1>");
    EXPECT_EQ(fi("@WSNR<X>"), "<-1>");
    // The mode is entered all the same.
    g_ApplicationMode = 0;
    EXPECT_EQ(fi("@GTFA"), "<1>");
    EXPECT_EQ(g_ApplicationMode, 1);
}

TEST_F(FiRig, ClockIsSetOnlyWithAValidDateInTheMode)
{
    testsupport::ChannelLogCapture core(core::log::log_channel_CORE(), "fi-clock");
    ASSERT_EQ(fi("@GTFA"), "<1>");
    EXPECT_EQ(fi("@STIM<29,2,2032,23,59,59>"), "<1>");
    EXPECT_EQ(generalSettings().m_datetime, core::datetime(2032, 2, 29, 23, 59, 59));
    EXPECT_NE(core.text().find("withheld: hwclock"), std::string::npos) << core.text();
    for (const char* bad :
         {"@STIM<31,4,2030,1,1,1>", "@STIM<1,1,2020,1,1,1>", "@STIM<1,1,2030,24,0,0>", "@STIM<1,1,2030,1,1>",
          "@STIM<x,1,2030,1,1,1>", "@STIM<1,,2030,1,1,1>", "@STIM<1,1,2030,1,nan,1>"})
        EXPECT_EQ(fi(bad), "<-1>") << bad;
    EXPECT_EQ(generalSettings().m_datetime, core::datetime(2032, 2, 29, 23, 59, 59));
}

TEST_F(FiRig, DeviceCommandsOnTheSimulatedCell)
{
    ASSERT_EQ(fi("@GTFA"), "<1>");
    const struct
    {
        const char* command;
        const char* answer;
    } cases[] = {
        {"@RDVC", "<UA01,BRL-OU,2.1.3,HW-B,1024,8,3,20230109,CH1,CH2,SIM,0>"},
        {"@RPSN", "<OU-0001>"},
        {"@WPSN<OU-4711>", "<1>"},
        {"@RPSN", "<OU-4711>"},
        {"@WOEM<ACME,rest>", "<1>"},
        {"@ROEM", "<ACME>"},
        // The T lamp belongs to the VIS edition: refused without a cell exchange.
        {"@OITL<1>", "<-1>"},
        {"@TCLS", "<-1>"},
        {"@OIXL<0>", "<1>"},
        {"@RXLS", "<0,456,3>"},
        {"@XCLS", "<1>"},
        {"@RXLS", "<0,0,0>"},
        {"@GGAN<261>", "<1>"},
        {"@RGAN", "<5>"},
        {"@GTWL<5000>", "<1>"},
        {"@RDWL", "<5000>"},
        {"@GFLW<3>", "<1>"},
        {"@RFLW", "<3>"},
        {"@GFLW<9>", "<-1>"},
        {"@PFLW", "<1>"},
        {"@RFLW", "<0>"},
        {"@PGRT", "<1>"},
        {"@CAWL", "<1>"},
        {"@GMFL<-20>", "<1>"},
        {"@RFLS", "<1>"},
        {"@RWLS", "<1>"},
        {"@SBCT<7>", "<1>"},
        {"@RSCT", "<1>"},
        {"@RSLS", "<1>"},
        {"@SSPA<0,1>", "<1>"},
        {"@SSEP<2,1>", "<1>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fi(c.command), c.answer) << c.command;
    EXPECT_TRUE(cellCommands("OITL").empty());
    EXPECT_TRUE(silent("@RTLS"));
    // Dark currents: one value per part of the cell's text.
    const std::string dark = fi("@RDKC");
    EXPECT_EQ(dark.front(), '<');
    EXPECT_NE(dark, "<>");
    // A reply with a value that is no number lists none (never a 0 for it).
    ASSERT_TRUE(cellControl("spoil=RDKC"));
    EXPECT_EQ(fi("@RDKC"), "<>");
    EXPECT_NE(fi("@RDKC"), "<>");
    // Nor one with a value beyond the 32 bits the list is written in.
    ASSERT_TRUE(cellControl("spoil=RDKC#1=4294967296"));
    EXPECT_EQ(fi("@RDKC"), "<>");
    // A wavelength the cell gives with a sign, beyond 32 bits or as no
    // number is none: nothing is answered (never <4294967295> for -1).
    const std::string wavelength = fi("@RDWL");
    EXPECT_EQ(wavelength, "<5460>"); // where the calibration left the grating
    for (const char* spoil : {"RDWL=-1", "RDWL=4294967296", "RDWL"}) {
        ASSERT_TRUE(cellControl(std::string("spoil=") + spoil));
        EXPECT_TRUE(silent("@RDWL")) << spoil;
    }
    EXPECT_EQ(fi("@RDWL"), wavelength);
    EXPECT_EQ(fi("@CDKC"), "<1>");

    // The cell held by a job: every device command fails at once.
    fitest::ForeignLease<resource::MeasureCellProxy_ExecuteSession> held(serviceProxy, "RES_MEASURECELL");
    ASSERT_TRUE(held.isActive());
    EXPECT_EQ(fi("@RPSN"), "<>");
    EXPECT_EQ(fi("@GTWL<5000>"), "<-1>");
    EXPECT_EQ(fi("@RSLS"), "<-1>");
    EXPECT_TRUE(silent("@RDWL"));
}

namespace {

// A command that takes a number, and how it refuses a field that is none.
struct NoNumberRow
{
    const char* command; // "%" stands for the field
    const char* answer;  // nullptr: nothing
    const char* beyond;  // a number outside the field's range
    bool emptyIsField;   // false for lists, which drop empty parts
};

// Each row's command with a field that is none or lies beyond the range it
// is handed on in: refused with the row's answer, and the cell hears
// nothing of it.
template <std::size_t N> void expectRefusedBeforeTheCell(FiRig& rig, const NoNumberRow (&rows)[N])
{
    for (const NoNumberRow& c : rows) {
        for (const std::string bad : {"x", "nan", "inf", "", "beyond"}) {
            if (bad.empty() && !c.emptyIsField)
                continue;
            std::string line = c.command;
            line.replace(line.find('%'), 1, bad == "beyond" ? c.beyond : bad);
            const std::size_t heard = rig.cellCommands("").size();
            if (c.answer != nullptr)
                EXPECT_EQ(rig.fi(line), c.answer) << line;
            else
                EXPECT_TRUE(rig.silent(line)) << line;
            EXPECT_EQ(rig.cellCommands("").size(), heard)
                << line << " reached the cell: " << rig.cellCommands("").back();
        }
    }
}

// The VIS edition's cell, whose lamp is the T lamp.
struct FiRigVis : FiRig
{
    FiRigVis() { cell.edition = "vis"; }
};

} // namespace

// Every command that takes a number, with a field that is none or lies
// beyond the range it is handed on in: refused with the command's own
// failure answer, and the cell hears nothing of it.
TEST_F(FiRig, AFieldThatIsNoNumberRefusesItsCommandAndNothingGoesToTheCell)
{
    ASSERT_EQ(fi("@GTFA"), "<1>");
    ASSERT_EQ(fi("@GGAN<3>"), "<1>");
    ASSERT_EQ(fi("@GTWL<5000>"), "<1>");
    const NoNumberRow commands[] = {
        {"@GGAN<%>", "<-1>", "4294967296", true},
        {"@SBCT<%>", "<-1>", "-2147483649", true},
        {"@GFLW<%>", "<-1>", "-3", true},
        {"@GTWL<%>", "<-1>", "-5000", true},
        {"@GMFL<%>", "<-1>", "2147483648", true},
        {"@GMWL<%,20>", "<-1>", "-2147483649", true},
        {"@OIXL<%>", "<-1>", "99999999999", true},
        {"@SSPA<%,1>", "<-1>", "-1", true},
        {"@SSPA<0,%>", "<-1>", "-1", true},
        {"@SSEP<%,1>", "<-1>", "-2", true},
        {"@SSEP<2,%>", "<-1>", "4294967296", true},
        {"@SSBK<%>", "<,>", "-5460", true},
        {"@SSEN<%>", "<,,>", "-5460", true},
        {"@SSSP<%,0.5>", "<,>", "-5460", true},
        {"@SSSP<5460,%>", "<5460,>", "1e3", true},
        {"@MBLK<405,%>", nullptr, "-505", false},
        {"@MENG<%,5460>", nullptr, "99999999999", true},
        {"@MENG<3,5460,%>", nullptr, "-1", false},
        {"@MSPL<%,5460,0.5,0.5>", nullptr, "2147483648", true},
        {"@MSPL<0,%,0.5,0.5>", nullptr, "-5460", true},
        {"@MSPL<0,5460,%,0.5>", nullptr, "0x10", true},
        {"@MSPL<0,5460,0.5,%>", nullptr, "1e-3", true},
        {"@SBLK<4000,4100,%,0>", nullptr, "2147483648", true},
        {"@SBLK<4000,4100,20,%>", nullptr, "-1", true},
    };
    expectRefusedBeforeTheCell(*this, commands);
    // A field left out is none either, nor a list part or a scan's field
    // with text after its digits.
    const struct
    {
        const char* line;
        const char* answer; // nullptr: nothing
    } incomplete[] = {
        {"@SSPA<0>", "<-1>"},
        {"@SSEP<2>", "<-1>"},
        {"@SSSP<5460>", "<5460,>"},
        {"@MSPL<0,5460,0.5>", nullptr},
        {"@MSPL<0,5460>", nullptr},
        {"@MBLK<405,505nm>", nullptr},
        {"@SBLK<4000,4100x,20,0>", nullptr},
    };
    for (const auto& c : incomplete) {
        const std::size_t heard = cellCommands("").size();
        if (c.answer != nullptr)
            EXPECT_EQ(fi(c.line), c.answer) << c.line;
        else
            EXPECT_TRUE(silent(c.line)) << c.line;
        EXPECT_EQ(cellCommands("").size(), heard) << c.line;
    }
    // The cell kept what it was set to.
    EXPECT_EQ(fi("@RGAN"), "<3>");
    EXPECT_EQ(fi("@RDWL"), "<5000>");
    // The leading number of a field is still read as the station's software
    // has always written it, and the low 8 bits of a gain go on.
    EXPECT_EQ(fi("@GGAN<261>"), "<1>");
    EXPECT_EQ(fi("@RGAN"), "<5>");
    EXPECT_EQ(fi("@SSBK<650abc>").rfind("<650,", 0), 0u);
}

// The T lamp, on the VIS edition's cell: a field that is no number
// switches it neither on nor off.
TEST_F(FiRigVis, ATLampFieldThatIsNoNumberLeavesTheLampAsItIs)
{
    ASSERT_EQ(fi("@GTFA"), "<1>");
    ASSERT_EQ(fi("@OITL<1>"), "<1>");
    const NoNumberRow lamp[] = {
        {"@OITL<%>", "<-1>", "99999999999", true},
    };
    expectRefusedBeforeTheCell(*this, lamp);
    EXPECT_EQ(fi("@RTLS").rfind("<1,", 0), 0u) << "still on";
}

// The identity record's numbers: a type that is no digit, a flag other than
// 0 or 1, a last number that is none or negative refuse the record, and the
// EEPROM stays as it was.
TEST_F(FiRig, AnIdentityRecordWithANumberThatIsNoneIsNotWritten)
{
    ASSERT_EQ(fi("@GTFA"), "<1>");
    ASSERT_EQ(fi("@WEPR<MB-01,SN00000042,,V2,V3,V4,,2,0,77>"), "<1>");
    const std::string chip = eeprom.chipBytes(0, 4096);
    for (const char* line : {"@WEPR<MB-02,SN1,,V2,V3,V4,,x,0,77>", "@WEPR<MB-02,SN1,,V2,V3,V4,,,0,77>",
                             "@WEPR<MB-02,SN1,,V2,V3,V4,,-1,0,77>", "@WEPR<MB-02,SN1,,V2,V3,V4,,2,nan,77>",
                             "@WEPR<MB-02,SN1,,V2,V3,V4,,2,7,77>", "@WEPR<MB-02,SN1,,V2,V3,V4,,2,0,inf>",
                             "@WEPR<MB-02,SN1,,V2,V3,V4,,2,0,>", "@WEPR<MB-02,SN1,,V2,V3,V4,,2,0,-1>"})
        EXPECT_EQ(fi(line), "<-1>") << line;
    EXPECT_EQ(eeprom.chipBytes(0, 4096), chip);
    EXPECT_EQ(fi("@REPR"), "<MB-01,SN00000042,,V2,V3,V4,,2,0,77>");
}

// "@XCLS" is the lamp change of the screens and the remote service: answered
// as the X lamp's counters read back against those before it show it (a
// reset after a total write held from the cell fails, one taken without a
// word is done, one that changes no counter is done), and, a production
// command, recorded nowhere: no history entry.
TEST_F(FiRig, TheLampResetIsAnsweredAsTheCountersReadBackShowItAndRecordsNothing)
{
    ASSERT_EQ(fi("@GTFA"), "<1>");
    const std::size_t entries = testsupport::storedHistory(*serviceProxy).size();
    // A PC's write of 500 left undecided, which the cell never took: the
    // reset settles it first, by the counters it names, and drops it.
    ASSERT_TRUE(
        core::io::write_time_mark(roots.dataRoot() + "lamp_change_due.2.500.t.3.456", std::time(nullptr)));
    ASSERT_TRUE(setup::LampChange::due());
    const struct
    {
        const char* counters; // the X lamp's before: total, usage since the last reset
        const char* cell;     // the reset held from the cell, taken without a word; none: answered
        const char* answer;
        const char* after; // the counters "@RXLS" answers after it
    } rows[] = {
        {"456,3", nullptr, "<1>", ",0,0>"},
        {"1234,0", "ignore=XCLS", "<-1>", ",1234,0>"},
        {"1234,0", "silent-ack=XCLS", "<1>", ",0,0>"},
        {"0,0", "ignore=XCLS", "<1>", ",0,0>"},
        {"0,12", nullptr, "<1>", ",0,0>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.counters) + (row.cell != nullptr ? row.cell : ""));
        ASSERT_TRUE(cellControl(std::string("lamp-counters=1234,12,") + row.counters));
        if (row.cell != nullptr) {
            ASSERT_TRUE(cellControl(row.cell));
        }
        EXPECT_EQ(fi("@XCLS"), row.answer);
        ASSERT_TRUE(cellControl("silent-ack=\nignore="));
        const std::string status = fi("@RXLS");
        EXPECT_TRUE(status.size() > std::strlen(row.after) &&
                    status.compare(status.size() - std::strlen(row.after), std::string::npos, row.after) == 0)
            << status;
    }
    EXPECT_EQ(testsupport::storedHistory(*serviceProxy).size(), entries);
    EXPECT_FALSE(setup::LampChange::due());
}

// A reset of the X lamp left undecided, which the cell took (the lamp has
// burned 40 flashes since): the station's read of the lamp settles it first,
// as a start would, and answers the counters as they are; the note goes and
// the records it names are made once: a reset with its entry ("l") clears
// the old lamp's blank and enters the usage since the last reset, the final
// inspection's own reset ("n") records nothing and keeps the blank.
TEST_F(FiRig, TheLampReadSettlesAChangeLeftUndecidedBeforeItAnswers)
{
    ASSERT_EQ(fi("@GTFA"), "<1>");
    const struct
    {
        const char* letter;
        const char* method; // a method with a measured blank, stored for the row
        bool recorded;
    } rows[] = {
        {"l", "101", true},
        {"n", "102", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.letter);
        addMethod(testsupport::withMeasuredBlank(row.method));
        const std::size_t entries = history().size();
        ASSERT_TRUE(core::io::write_time_mark(
            roots.dataRoot() + "lamp_change_due.2.r." + row.letter + ".3.456", std::time(nullptr)));
        ASSERT_TRUE(cellControl("lamp-counters=1234,12,40,40"));
        for (int read = 0; read < 2; ++read) {
            const std::string status = fi("@RXLS");
            EXPECT_TRUE(status.size() > 7 &&
                        status.compare(status.size() - 7, std::string::npos, ",40,40>") == 0)
                << status;
        }
        EXPECT_FALSE(setup::LampChange::due());
        const auto after = history();
        ASSERT_EQ(after.size(), entries + (row.recorded ? 1 : 0));
        if (row.recorded) {
            EXPECT_EQ(after.back().m_operation_type, eInstrumentHistoryOperationType_General);
            EXPECT_EQ(after.back().m_old_lampUsage, "3");
            EXPECT_EQ(after.back().m_new_lampUsage, "0");
        }
        EXPECT_EQ(savedBlank(row.method), row.recorded ? "" : "546.0,0.1,2;");
    }
}
