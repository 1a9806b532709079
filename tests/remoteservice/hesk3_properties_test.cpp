// The remote-service plug-in's property table on an instrument of the host:
// the simulated cell of either edition, the simulated EEPROM and a store with
// the settings, the instrument history and the service methods.

#include "context/shared/ContextHelper.h"
#include "device/SerialDriverLinux.h"
#include "device/component/DeviceResource.h"
#include "hesk3_instrument_rig.h"
#include "methods/steps/MF_Adjustment.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_FilterInitialization.h"
#include "methods/steps/MF_GratingInitialization.h"
#include "methods/steps/MF_LightSourceInitialization.h"
#include "remoteservice/hesk3/HeskPropertyPaths.h"
#include "remoteservice/hesk3/HeskServiceDelegate.h"
#include "remoteservice/hesk3/HeskServiceProxy.h"
#include "remoteservice/hesk3/HeskServiceProxyProvider.h"
#include "setup/LampChange.h"
#include "support/PtyFixture.h"
#include "support/hesk3_peer.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <cstdlib>

using hesk3::component::HeskServicePlugin;
namespace property = hesk3::component::property;
using CellLease = device::component::DeviceLease<resource::MeasureCellProxy_ExecuteSession>;

namespace {

struct UvInstrument : hesk3test::InstrumentRig
{
    UvInstrument() : InstrumentRig("uv") {}
};

struct VisInstrument : hesk3test::InstrumentRig
{
    VisInstrument() : InstrumentRig("vis") {}
};

template <typename Step> std::shared_ptr<Step> step()
{
    return std::make_shared<Step>();
}

std::shared_ptr<method::MF_Adjustment> adjustment(const std::string& time, EResultType result)
{
    auto s = step<method::MF_Adjustment>();
    s->getRecord().m_measurementDoneTime = time;
    s->getRecord().m_result = result;
    return s;
}

std::string hesk3Log(const std::function<void()>& body)
{
    return testsupport::stdoutLogOf(core::log::log_channel_HESK3(), body);
}

} // namespace

TEST(HeskProperties, TheTableListsItsTwentyThreePathsInByteOrderAfterWhatTheListHeld)
{
    HeskServicePlugin plugin(nullptr);
    std::vector<std::string> names = {"OrvCore.Version"};
    ASSERT_TRUE(plugin.getListOfProperties(names));
    const std::vector<std::string> expected = {
        "OrvCore.Version",
        "Service.LastServiceDate",
        "Service.NextServiceDate",
        "Setup.Device.Barcode",
        "Setup.Device.BaselineAdjustment",
        "Setup.Device.CurrentGain",
        "Setup.Device.CurrentReferenceEnergy",
        "Setup.Device.CurrentSampleEnergy",
        "Setup.Device.CurrentWavelength",
        "Setup.Device.DarkCurrentAdjustment",
        "Setup.Device.FilterInitialization",
        "Setup.Device.FilterPosition",
        "Setup.Device.GratingInitialization",
        "Setup.Device.InstrumentFW",
        "Setup.Device.InstrumentSNR",
        "Setup.Device.InstrumentType",
        "Setup.Device.LampUsage",
        "Setup.Device.LidStatus",
        "Setup.Device.LightSourceInitialization",
        "Setup.Device.OSVersion",
        "Setup.Device.OpticalUnitFW",
        "Setup.Device.OpticalUnitSNR",
        "Setup.Device.SampleHolderPosition",
        "Setup.Device.WavelengthCalibration",
    };
    EXPECT_EQ(expected, names);

    // Before service mode every entry holds its initial value.
    qdhesk3::PropertyValue value = std::string("unchanged");
    EXPECT_TRUE(plugin.getProperty(property::kOSVersion, value));
    EXPECT_EQ(qdhesk3::PropertyValue(std::string()), value);
    EXPECT_TRUE(plugin.getProperty(property::kCurrentGain, value));
    EXPECT_EQ(qdhesk3::PropertyValue(std::int32_t{0}), value);
    value = 5.0;
    EXPECT_FALSE(plugin.getProperty("Setup.Device.Unknown", value));
    EXPECT_EQ(qdhesk3::PropertyValue(5.0), value) << "an unknown path leaves the value";
}

TEST(HeskProperties, EnergyRepliesGiveTwoNumbersOnlyAroundOneComma)
{
    struct
    {
        const char* reply;
        bool parsed;
        std::int32_t sample, reference;
    } const cases[] = {
        {"1234,5678", true, 1234, 5678},
        {"1234,", true, 1234, 0},
        {",77", true, 0, 77},
        {"12.5,3", true, 0, 3},
        {"1234", false, -1, -1},
        {"1,2,3", false, -1, -1},
        {"", false, -1, -1},
    };
    for (const auto& c : cases) {
        std::int32_t sample = -1, reference = -1;
        EXPECT_EQ(c.parsed, HeskServicePlugin::parseEnergy(c.reply, sample, reference)) << c.reply;
        EXPECT_EQ(c.sample, sample) << c.reply;
        EXPECT_EQ(c.reference, reference) << c.reply;
    }
}

// The simulated cell answers the energies of the beams through air without
// noise: hundredths of its lamp's counts at 546.0 nm, doubled with each step
// of the gain.
TEST_F(UvInstrument, EnergiesAreTheCellsLiveReadingAtItsGain)
{
    ASSERT_TRUE(enter("anna"));
    ASSERT_TRUE(cell.control("sample=air"));
    const struct
    {
        std::uint8_t gain;
        const char* sample;
        const char* reference;
    } readings[] = {{3, "4087878", "3883484"}, {4, "8175757", "7766969"}, {0, "510985", "485436"}};
    for (const auto& r : readings) {
        {
            CellLease lease(serviceProxy.get(), "RES_MEASURECELL");
            ASSERT_TRUE(lease.isActive());
            bool set = false;
            lease.proxy()->setGain(r.gain, set);
            ASSERT_TRUE(set) << int(r.gain);
        }
        EXPECT_EQ(r.sample, get(property::kCurrentSampleEnergy)) << int(r.gain);
        EXPECT_EQ(r.reference, get(property::kCurrentReferenceEnergy)) << int(r.gain);
    }
}

TEST_F(UvInstrument, EnteringServiceModeReadsTheIdentityTheStoredStatesAndTheCell)
{
    auto filter = step<method::MF_FilterInitialization>();
    filter->getRecord().m_filterInitialState = eFinished;
    storeMethod("X01", filter);
    auto grating = step<method::MF_GratingInitialization>();
    grating->getRecord().m_gratingInitialState = eFailed;
    storeMethod("X02", grating);
    auto light = step<method::MF_LightSourceInitialization>();
    light->getRecord().m_lightSourceInitialState = eLow;
    storeMethod("X04", light); // X03 is missing
    storeMethod("Y01", adjustment("2025-01-02 03:04:05", eRESULT_OUT_RANGE));
    storeMethod("Z01", adjustment("2025-01-01 00:00:00", eRESULT_OK));
    g_InstrumentSerialNumber = "SN0000000123";
    g_InstrumentFirmwareVersion = "1.1.04";
    ASSERT_TRUE(cell.control("position=3\nlid=1"));

    const std::string log = hesk3Log([&] { ASSERT_TRUE(enter("anna")); });
    EXPECT_NE(std::string::npos, log.find("HeskServicePlugin::getInstrumentSerialNumber(")) << log;
    EXPECT_NE(std::string::npos, log.find(") Trim InstrumentSNR")) << log;
    EXPECT_EQ("SN0000000123", g_InstrumentSerialNumber.get()) << "the stored number stays whole";

    const std::pair<const char*, std::string> expected[] = {
        {property::kInstrumentType, "KovaUV"},
        {property::kInstrumentSNR, "SN00000001"},
        {property::kInstrumentFW, "1.1.04"},
        {property::kOSVersion, "2.0"},
        {property::kOpticalUnitSNR, "OU00000001"},
        {property::kFilterInitialization, "1"},
        {property::kGratingInitialization, "0"},
        {property::kWavelengthCalibration, "0"},
        {property::kLightSourceInitialization, "2"},
        {property::kLampUsage, "456"}, // the X lamp's flashes
        {property::kCurrentGain, "3"},
        {property::kBarcode, "0"},
        {property::kDarkCurrentAdjustment, ""}, // VIS only
        {property::kBaselineAdjustment, "2025-01-02 03:04:05;0"},
        {property::kLidStatus, "0"},
        {property::kSampleHolderPosition, "13 mm"},
        {property::kFilterPosition, "0"},
        {property::kCurrentWavelength, "546.0 nm"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(e.second, get(e.first)) << e.first;
    EXPECT_FALSE(cell.commands("RXLS").empty());
    EXPECT_TRUE(cell.commands("RTLS").empty());

    // No service log and no initial date: the last service is now.
    const core::datetime now;
    const core::datetime last(get(property::kLastServiceDate));
    EXPECT_LE(std::llabs(last.seconds() - now.seconds()), 120) << get(property::kLastServiceDate);
    EXPECT_EQ(ContextHelper::addDaysToDate(last, 365).toString(), get(property::kNextServiceDate));
}

TEST_F(UvInstrument, LiveEntriesAreReadOnEveryRequestTheOthersKeepTheirValue)
{
    ASSERT_TRUE(enter("anna"));
    ASSERT_TRUE(cell.control("position=2\nlid=0"));
    const std::string holder = get(property::kSampleHolderPosition);
    EXPECT_EQ("\xC3\x98"
              "16 mm",
              holder);
    EXPECT_EQ(7u, holder.size());
    EXPECT_EQ("1", get(property::kLidStatus)) << "open";
    ASSERT_TRUE(cell.control("position=9"));
    EXPECT_EQ("none", get(property::kSampleHolderPosition));
    {
        CellLease lease(serviceProxy.get(), "RES_MEASURECELL");
        ASSERT_TRUE(lease.isActive());
        errorhandling::ErrInfo moved;
        ASSERT_TRUE(lease.proxy()->switchWavelength(5461).get(moved, 60000));
        ASSERT_TRUE(moved.isOK());
    }
    EXPECT_EQ("546.1 nm", get(property::kCurrentWavelength));

    const std::size_t energyReads = cell.commands("RENG").size();
    get(property::kCurrentSampleEnergy);
    get(property::kCurrentReferenceEnergy);
    EXPECT_EQ(energyReads + 2, cell.commands("RENG").size());

    // Gain and lamp usage come from entering service mode only.
    const std::size_t gainReads = cell.commands("RGAN").size(), lampReads = cell.commands("RXLS").size();
    EXPECT_EQ("3", get(property::kCurrentGain));
    EXPECT_EQ("456", get(property::kLampUsage));
    EXPECT_EQ(gainReads, cell.commands("RGAN").size());
    EXPECT_EQ(lampReads, cell.commands("RXLS").size());

    // The cell leased elsewhere: the lid reads open, the holder "none", the
    // wavelength keeps what it last read.
    testsupport::ForeignLease<resource::MeasureCellProxy_ExecuteSession> held(serviceProxy,
                                                                              "RES_MEASURECELL");
    ASSERT_TRUE(held.isActive());
    ASSERT_TRUE(cell.control("lid=1"));
    const std::string log = hesk3Log([&] {
        EXPECT_EQ("1", get(property::kLidStatus));
        EXPECT_EQ("none", get(property::kSampleHolderPosition));
        EXPECT_EQ("546.1 nm", get(property::kCurrentWavelength));
    });
    EXPECT_EQ(3u, testsupport::countOf(log, ") request resource failed!")) << log;
}

TEST_F(VisInstrument, TheDarkCurrentAdjustmentIsReadLiveOnAVisInstrumentOnly)
{
    ASSERT_TRUE(enter("anna"));
    EXPECT_EQ("", get(property::kDarkCurrentAdjustment)) << "no Z01: the empty text";
    EXPECT_EQ("KovaVIS", get(property::kInstrumentType));
    EXPECT_EQ("1234", get(property::kLampUsage)) << "the T lamp's hours";
    storeMethod("Z01", adjustment("2025-03-04 05:06:07", eRESULT_OK));
    EXPECT_EQ("2025-03-04 05:06:07;1", get(property::kDarkCurrentAdjustment));

    namedEdition.set(2);
    storeMethod("Y01", adjustment("", eRESULT_Unknown));
    EXPECT_EQ("2025-03-04 05:06:07;1", get(property::kDarkCurrentAdjustment)) << "not read on UV";
    EXPECT_EQ(";0", get(property::kBaselineAdjustment));
}

TEST_F(UvInstrument, ReadOnlyPathsAndWrongKindsAreRefusedWithTheirLine)
{
    ASSERT_TRUE(enter("anna"));
    const std::string before = get(property::kInstrumentSNR);
    struct
    {
        const char* path;
        qdhesk3::PropertyValue value;
    } const refused[] = {
        {property::kInstrumentFW, std::string("9.9")},
        {property::kCurrentGain, std::int32_t{5}},
        {property::kLampUsage, std::string("0")},
        {property::kLampUsage, 0.0},
        {property::kInstrumentSNR, std::int32_t{1234567890}},
        {property::kNextServiceDate, std::int32_t{365}},
        {"Setup.Device.Unknown", std::string("x")},
    };
    for (const auto& r : refused) {
        const std::string log = hesk3Log([&] { EXPECT_FALSE(set(r.path, r.value)) << r.path; });
        EXPECT_NE(std::string::npos, log.find(std::string(") Set property(") + r.path + ") failed.")) << log;
    }
    EXPECT_EQ(before, get(property::kInstrumentSNR));
    EXPECT_TRUE(cell.commands("XCLS").empty()) << "the lamp was not touched";
    EXPECT_TRUE(history().empty());
}

TEST_F(UvInstrument, SerialNumbersReachTheEepromAndTheCellBeforeMemoryAndHistory)
{
    ASSERT_TRUE(enter("anna"));
    for (const char* wrong : {"123456789", "12345678901", ""}) {
        EXPECT_FALSE(set(property::kInstrumentSNR, std::string(wrong))) << wrong;
        EXPECT_FALSE(set(property::kOpticalUnitSNR, std::string(wrong))) << wrong;
    }
    EXPECT_TRUE(history().empty());
    EXPECT_TRUE(cell.commands("WPSN").empty());

    ASSERT_TRUE(set(property::kInstrumentSNR, std::string("KV12345678")));
    device::component::EepromData identity;
    ASSERT_TRUE(MethodHelper::getEepromData(serviceProxy, identity).isOK());
    EXPECT_EQ("KV12345678", identity.instrumentSNR);
    EXPECT_EQ("KV12345678", g_InstrumentSerialNumber.get());
    EXPECT_EQ("KV12345678", get(property::kInstrumentSNR));

    ASSERT_TRUE(set(property::kOpticalUnitSNR, std::string("OU87654321")));
    EXPECT_EQ(std::vector<std::string>{"WPSN<OU87654321>"}, cell.commands("WPSN"));
    EXPECT_EQ("OU87654321", g_OpticalUnitSerialNumber.get());
    const auto entries = history();
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ("KV12345678", entries[0].m_instrument_SNR);
    EXPECT_EQ("", entries[0].m_opticalUnit_SNR);
    EXPECT_EQ("OU87654321", entries[1].m_opticalUnit_SNR);
    EXPECT_EQ(eInstrumentHistoryOperationType_General, entries[1].m_operation_type);

    // Neither the EEPROM nor the cell take a number: nothing changes.
    {
        testsupport::ForeignLease<resource::EEPROMProxy_ExecuteSession> held(serviceProxy, "RES_EEPROM");
        const std::string log =
            hesk3Log([&] { EXPECT_FALSE(set(property::kInstrumentSNR, std::string("XX00000000"))); });
        EXPECT_NE(std::string::npos, log.find(")Get production proxy error.")) << log;
    }
    ASSERT_TRUE(cell.control("mode=busy"));
    EXPECT_FALSE(set(property::kOpticalUnitSNR, std::string("XX00000000")));
    ASSERT_TRUE(cell.control("mode=normal"));
    EXPECT_EQ("KV12345678", g_InstrumentSerialNumber.get());
    EXPECT_EQ("OU87654321", g_OpticalUnitSerialNumber.get());
    EXPECT_EQ("OU87654321", get(property::kOpticalUnitSNR));
    EXPECT_EQ(2u, history().size());
    ASSERT_TRUE(MethodHelper::getEepromData(serviceProxy, identity).isOK());
    EXPECT_EQ("KV12345678", identity.instrumentSNR);
}

// Stores a method of that name whose blank is not to be measured again.
void storeAKeptBlank(hesk3test::InstrumentRig& rig, const std::string& methodId)
{
    auto blank = step<method::MF_Blank>();
    blank->getRecord().m_remeasureBlank = false;
    rig.storeMethod(methodId, blank);
}

// The stored method's blank is to be measured again; 0 when it cannot be
// read, 1 when cleared, -1 when kept.
int blankCleared(hesk3test::InstrumentRig& rig, const std::string& methodId)
{
    resource::MethodReadSession stored(methodId);
    rig.serviceProxy->requestSession(stored);
    if (!stored.isActive())
        return 0;
    std::shared_ptr<method::MFNode> found;
    int cleared = 0;
    if (MethodHelper::findMFByType(stored.getMethod(), method::MF_Blank::kTypeId, found) >= 0)
        cleared = std::static_pointer_cast<method::MF_Blank>(found)->getRecord().m_remeasureBlank ? 1 : -1;
    rig.serviceProxy->releaseSession(stored);
    return cleared;
}

TEST_F(UvInstrument, ALampResetClearsTheStoredBlanksAndIsRecorded)
{
    storeAKeptBlank(*this, "101");
    ASSERT_TRUE(enter("anna"));

    const std::string log = hesk3Log([&] { EXPECT_FALSE(set(property::kLampUsage, std::int32_t{-1})); });
    EXPECT_NE(std::string::npos, log.find(") set lampUsage -1 for VIS exceeds min value.")) << log;
    EXPECT_TRUE(cell.commands("RXLS").size() == 1u) << "the cell was not leased";

    ASSERT_TRUE(set(property::kLampUsage, std::int32_t{0}));
    EXPECT_EQ(1u, cell.commands("XCLS").size());
    EXPECT_TRUE(cell.commands("TCLS").empty());
    EXPECT_EQ("0", get(property::kLampUsage));
    EXPECT_EQ(blankCleared(*this, "101"), 1);

    // The X lamp knows no upper limit.
    ASSERT_TRUE(set(property::kLampUsage, std::int32_t{100001}));
    EXPECT_EQ(std::vector<std::string>{"WXUA<100001>"}, cell.commands("WXUA"));
    const auto entries = history();
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ("456", entries[0].m_old_lampUsage);
    EXPECT_EQ("0", entries[0].m_new_lampUsage);
    EXPECT_EQ("0", entries[1].m_old_lampUsage);
    EXPECT_EQ("100001", entries[1].m_new_lampUsage);
}

// The PC's lamp write whose counters already show part of it, or all of it:
// answered as the X lamp's counters read back against those before it show
// it, and recorded only then; a write that changes no counter is done with
// no entry and the blanks kept.
TEST_F(UvInstrument, ALampWriteIsAnsweredAsTheCountersReadBackShowIt)
{
    ASSERT_TRUE(enter("anna"));
    const struct
    {
        const char* name;
        const char* counters; // the X lamp's before the write: total, usage since the last reset
        std::int32_t value;
        const char* cell; // the write held from the cell, taken without a word; none: answered
        bool answer;
        const char* entered; // the entry's old usage; none: no entry
        std::uint64_t totalAfter;
    } rows[] = {
        {"a reset after a total write, held", "1234,0", 0, "ignore=XCLS", false, nullptr, 1234},
        {"a reset after a total write, taken silently", "1234,0", 0, "silent-ack=XCLS", true, "1234", 0},
        {"a reset after a reset, held", "0,0", 0, "ignore=XCLS", true, nullptr, 0},
        {"a reset after a total write", "1234,0", 0, nullptr, true, "1234", 0},
        {"a write of the total it has, held", "1234,3", 1234, "ignore=WXUA", true, nullptr, 1234},
        {"a write of the total it has", "1234,3", 1234, nullptr, true, nullptr, 1234},
    };
    int id = 101;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A method of its own whose blank is not to be measured again.
        const std::string methodId = std::to_string(id++);
        storeAKeptBlank(*this, methodId);
        ASSERT_TRUE(cell.control(std::string("lamp-counters=1234,12,") + row.counters));
        const std::size_t before = history().size();
        if (row.cell != nullptr) {
            ASSERT_TRUE(cell.control(row.cell));
        }
        EXPECT_EQ(set(property::kLampUsage, row.value), row.answer);
        ASSERT_TRUE(cell.control("silent-ack=\nignore="));
        CellLease lease(serviceProxy.get(), "RES_MEASURECELL");
        device::component::IOpticalUnit::SlampStatus status;
        ASSERT_TRUE(lease.isActive() && lease.proxy()->getXLampStatus(status));
        EXPECT_EQ(status._totalUsage, row.totalAfter);
        const auto entries = history();
        ASSERT_EQ(entries.size(), before + (row.entered != nullptr ? 1 : 0));
        if (row.entered != nullptr) {
            EXPECT_EQ(entries.back().m_old_lampUsage, row.entered);
            EXPECT_EQ(entries.back().m_new_lampUsage, std::to_string(row.value));
        }
        EXPECT_EQ(blankCleared(*this, methodId), row.entered != nullptr ? 1 : -1)
            << "the blanks cleared only with a change the counters show";
    }
}

// A PC's lamp reset left undecided (the read after it lost, the command
// taken or never reaching the cell), then the lamp burned on past the
// counters read before it: entering service mode again reads the lamp's
// counters, which settle it as a start would: an entry and the blanks
// cleared only where the cell took it, and no note left either way.
void anUndecidedResetIsSettledByTheNextReadOfTheLamp(hesk3test::InstrumentRig& rig,
                                                     const std::string& counters, const std::string& lamp,
                                                     std::uint64_t total, std::uint64_t burn)
{
    const std::string reset = lamp == "T" ? "TCLS" : "XCLS", read = lamp == "T" ? "RTLS" : "RXLS";
    const struct
    {
        const char* name;
        std::string cell;
        bool taken;
    } rows[] = {
        {"taken", "silent-ack=" + reset + "\nignore=" + read, true},
        {"never reaching the cell", "ignore=" + reset + "," + read, false},
    };
    int id = 101;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string methodId = std::to_string(id++);
        storeAKeptBlank(rig, methodId);
        ASSERT_TRUE(rig.cell.control("lamp-counters=" + counters));
        ASSERT_TRUE(rig.enter("anna"));
        const std::size_t before = rig.history().size();
        // Told once the reset has read the counters before it.
        setup::LampChange::steps.set([&](const std::string& step) {
            if (step == "read") {
                ASSERT_TRUE(rig.cell.control(row.cell));
            }
        });
        EXPECT_FALSE(rig.set(property::kLampUsage, std::int32_t{0})) << "undecided is told as not done";
        setup::LampChange::steps.set(nullptr);
        ASSERT_TRUE(setup::LampChange::due());
        ASSERT_TRUE(rig.cell.control("silent-ack=\nignore=\nburn=" + std::to_string(burn)));

        ASSERT_TRUE(rig.enter("anna"));
        EXPECT_FALSE(setup::LampChange::due()) << "the note is left for the next start";
        EXPECT_EQ(rig.get(property::kLampUsage), std::to_string(row.taken ? burn : total + burn));
        const auto entries = rig.history();
        ASSERT_EQ(entries.size(), before + (row.taken ? 1 : 0));
        if (row.taken) {
            EXPECT_EQ(entries.back().m_old_lampUsage, std::to_string(total));
            EXPECT_EQ(entries.back().m_new_lampUsage, "0");
        }
        EXPECT_EQ(blankCleared(rig, methodId), row.taken ? 1 : -1)
            << "the old lamp's blanks cleared exactly when the cell took the reset";
    }
}

// The X lamp counts flashes: 1300 between the reset and the next read.
TEST_F(UvInstrument, AnUndecidedResetIsSettledByTheNextReadOfTheXLamp)
{
    anUndecidedResetIsSettledByTheNextReadOfTheLamp(*this, "1234,12,1234,3", "X", 1234, 1300);
}

TEST_F(VisInstrument, AnUndecidedResetIsSettledByTheNextReadOfTheTLamp)
{
    anUndecidedResetIsSettledByTheNextReadOfTheLamp(*this, "10,4,456,3", "T", 10, 12);
}

TEST_F(VisInstrument, TheTLampIsResetAndSetUpToOneHundredThousandHours)
{
    ASSERT_TRUE(enter("anna"));
    ASSERT_TRUE(set(property::kLampUsage, std::int32_t{0}));
    EXPECT_EQ(1u, cell.commands("TCLS").size());
    EXPECT_TRUE(cell.commands("XCLS").empty());
    ASSERT_TRUE(set(property::kLampUsage, std::int32_t{100000}));
    const std::string log = hesk3Log([&] { EXPECT_FALSE(set(property::kLampUsage, std::int32_t{100001})); });
    EXPECT_NE(std::string::npos, log.find(") set lampUsage 100001 for VIS exceeds max value.")) << log;
    EXPECT_NE(std::string::npos, log.find(") set lampUsage error.")) << log;
    EXPECT_EQ(std::vector<std::string>{"WTUA<100000>"}, cell.commands("WTUA"));
    EXPECT_EQ("100000", get(property::kLampUsage));
    EXPECT_EQ(2u, history().size());

    // The cell leased elsewhere: refused, nothing recorded.
    testsupport::ForeignLease<resource::MeasureCellProxy_ExecuteSession> held(serviceProxy,
                                                                              "RES_MEASURECELL");
    EXPECT_FALSE(set(property::kLampUsage, std::int32_t{5}));
    EXPECT_EQ(2u, history().size());
}

TEST_F(UvInstrument, TheNextServiceDateSetsTheServiceLifeFromTheLastService)
{
    setup::SystemInfo& info = *setup::SystemInfo::instance();
    info.setServiceHistory({{"earlier", core::datetime(2024, 3, 1, 10, 0, 0)}}, true);
    ASSERT_TRUE(enter("anna"));
    EXPECT_EQ("2024-03-01 10:00:00", get(property::kLastServiceDate));
    EXPECT_EQ("2025-03-01 10:00:00", get(property::kNextServiceDate)) << "365 days later";

    ASSERT_TRUE(set(property::kNextServiceDate, std::string("2025-03-01")));
    EXPECT_EQ("2025-03-01", get(property::kNextServiceDate)) << "the written text";
    EXPECT_EQ(365, record<resource::ServiceSettingRecord_EditSession>("ServiceSetting").m_serviceLife);
    EXPECT_EQ(365, info.m_serviceLife);
    ASSERT_TRUE(set(property::kNextServiceDate, std::string("2024-02-01 23:59:59")));
    EXPECT_EQ(-29, record<resource::ServiceSettingRecord_EditSession>("ServiceSetting").m_serviceLife);

    for (const char* wrong : {"", "tomorrow", "2025-02-30", "2025-13-01", "2025-3-1", "2025-03-01 24:00:00",
                              "2025-03-01T10:00:00", "2124-01-01"}) {
        EXPECT_FALSE(set(property::kNextServiceDate, std::string(wrong))) << wrong;
        EXPECT_EQ(-29, info.m_serviceLife) << wrong;
    }
    EXPECT_EQ(-29, record<resource::ServiceSettingRecord_EditSession>("ServiceSetting").m_serviceLife);
    EXPECT_EQ("2024-02-01 23:59:59", get(property::kNextServiceDate));
}

TEST_F(UvInstrument, RecordingAServiceAddsToTheServiceLogOfFortyEntriesAtMost)
{
    ASSERT_TRUE(enter("anna"));
    setup::SystemInfo& info = *setup::SystemInfo::instance();
    std::list<setup::ServiceHistoryItem> full;
    for (int i = 0; i < 39; ++i)
        full.push_back({"u" + std::to_string(i), core::datetime(2020, 1, 1 + i, 0, 0, 0)});
    info.setServiceHistory(full, true);

    const std::string log = testsupport::stdoutLogOf(core::log::log_channel_ALWAYS(), [&] {
        EXPECT_TRUE(set(property::kLastServiceDate, std::string("ignored")));
    });
    EXPECT_NE(std::string::npos, log.find("---temp---HeskServicePlugin::writeServiceLog(")) << log;
    auto entries = info.serviceHistory();
    ASSERT_EQ(40u, entries.size());
    EXPECT_EQ("anna", entries.back().text);
    EXPECT_EQ(entries.back().date.toString(), get(property::kLastServiceDate));
    std::list<setup::ServiceHistoryItem> stored;
    ASSERT_TRUE(MethodHelper::getServiceHistoryEepromData(serviceProxy, stored));
    ASSERT_EQ(40u, stored.size());
    EXPECT_EQ("anna", stored.back().text);

    // Full: the oldest goes; outside service mode the user is empty.
    onRequestThread([&] {
        plugin->onLeaveService();
        EXPECT_TRUE(plugin->setLastServiceDate());
    });
    entries = info.serviceHistory();
    ASSERT_EQ(40u, entries.size());
    EXPECT_EQ("u1", entries.front().text);
    EXPECT_EQ("", entries.back().text);

    // The EEPROM refuses: the log and the cached date go back.
    const std::string cached = get(property::kLastServiceDate);
    {
        testsupport::ForeignLease<resource::EEPROMProxy_ExecuteSession> held(serviceProxy, "RES_EEPROM");
        EXPECT_FALSE(set(property::kLastServiceDate, std::string("x")));
    }
    EXPECT_EQ(entries.size(), info.serviceHistory().size());
    EXPECT_EQ("", info.serviceHistory().back().text);
    EXPECT_EQ("u1", info.serviceHistory().front().text);
    EXPECT_EQ(cached, get(property::kLastServiceDate));
}

namespace {

// The PC on the remote-protocol line of the instrument: the delegate with
// the real plug-in, opened on a pseudo-terminal whose master side the test
// PC drives.
struct RemotePc : UvInstrument
{
    std::unique_ptr<devicetest::PtyDevice> pty;
    hesk3::component::HeskServiceProxyProvider linkProvider{nullptr};
    hesk3::component::HeskServiceDelegate delegate{&linkProvider};
    std::shared_ptr<hesk3::component::HeskServiceProxy> link =
        std::make_shared<hesk3::component::HeskServiceProxy>(&delegate);
    std::optional<testsupport::Hesk3Peer> pc;

    void SetUp() override
    {
        UvInstrument::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(
            testsupport::writeFile(roots.dataRoot() + "hesk3.ini", "[Hesk3]\nProofConstant=0x2468ACE1\n"));
        pty = std::make_unique<devicetest::PtyDevice>(roots.devRoot(), "ttyHesk3");
        bool accepted = false;
        registry->registerDriver(accepted, new device::SerialDriverLinux("ttyHesk3"));
        ASSERT_TRUE(accepted);
        linkProvider.setDriverRegistryProxy(registry);
        delegate.addPlugin(plugin.get());
        bool ok = false;
        link->open("ttyHesk3", ok);
        ASSERT_TRUE(ok);
        pc.emplace(testsupport::Hesk3Peer::overPty(*pty, 0x2468ACE1));
    }
    void TearDown() override
    {
        link->close();
        delegate.removePlugin(plugin.get());
        UvInstrument::TearDown();
    }

    qdhesk3::MResponse ask(const std::function<void(qdhesk3::MRequest&)>& build)
    {
        qdhesk3::MRequest r;
        build(r);
        return pc->request(r);
    }
    qdhesk3::MGetPropertyResponse getOverWire(const std::string& path)
    {
        return ask([&](qdhesk3::MRequest& r) {
                   r.mutable_getpropertyrequest()->set_session(pc->proof());
                   r.mutable_getpropertyrequest()->set_path(path);
               })
            .getpropertyresponse();
    }
    bool setOverWire(const std::string& path, const std::function<void(qdhesk3::MProperty&)>& value)
    {
        return ask([&](qdhesk3::MRequest& r) {
                   r.mutable_setpropertyrequest()->set_session(pc->proof());
                   r.mutable_setpropertyrequest()->set_path(path);
                   value(*r.mutable_setpropertyrequest()->mutable_property());
               })
            .setpropertyresponse()
            .success();
    }
};

} // namespace

TEST_F(RemotePc, ReadsAndWritesThePropertiesOverTheLine)
{
    ASSERT_TRUE(pc->openSession());
    ASSERT_TRUE(pc->enterService("anna"));
    const auto listed = ask([&](qdhesk3::MRequest& r) {
                            r.mutable_getlistofpropertiesrequest()->set_session(pc->proof());
                        }).getlistofpropertiesrespose();
    ASSERT_TRUE(listed.success());
    std::vector<std::string> ours;
    for (const std::string& name : listed.properties())
        if (name.rfind("Setup.", 0) == 0 || name.rfind("Service.", 0) == 0)
            ours.push_back(name);
    EXPECT_EQ(23u, ours.size()) << listed.ShortDebugString();

    EXPECT_EQ("property { value_string: \"546.0 nm\" } success: true",
              getOverWire(property::kCurrentWavelength).ShortDebugString());
    EXPECT_EQ("property { value_int32: 456 } success: true",
              getOverWire(property::kLampUsage).ShortDebugString());
    EXPECT_EQ("property { value_string: \"KovaUV\" } success: true",
              getOverWire(property::kInstrumentType).ShortDebugString());

    EXPECT_TRUE(setOverWire(property::kInstrumentSNR,
                            [](qdhesk3::MProperty& p) { p.set_value_string("KV00000042"); }));
    device::component::EepromData identity;
    ASSERT_TRUE(MethodHelper::getEepromData(serviceProxy, identity).isOK());
    EXPECT_EQ("KV00000042", identity.instrumentSNR);
    EXPECT_FALSE(
        setOverWire(property::kInstrumentFW, [](qdhesk3::MProperty& p) { p.set_value_string("9"); }));
    // No value at all is the integer 0: the lamp counter is reset.
    EXPECT_TRUE(setOverWire(property::kLampUsage, [](qdhesk3::MProperty&) {}));
    EXPECT_EQ(1u, cell.commands("XCLS").size());
    EXPECT_FALSE(setOverWire(property::kLampUsage, [](qdhesk3::MProperty& p) { p.set_value_double(1.0); }));
    EXPECT_TRUE(
        setOverWire(property::kLastServiceDate, [](qdhesk3::MProperty& p) { p.set_value_string(""); }));
    EXPECT_EQ("anna", setup::SystemInfo::instance()->serviceHistory().back().text);
}
