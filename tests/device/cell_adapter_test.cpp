#include "FakeSerialDriver.h"
#include "cell_rig.h"
#include "support/logcapture.h"

#include "core/shutdown_latch.h"
#include "device/MeasureCellFrame.h"
#include "device/component/cell/InstrumentDeviceInfo.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <future>
#include <optional>

using celltest::CellRig;
using celltest::firstAck;
using celltest::firstAnswer;
using celltest::pollUntil;
using device::component::IOpticalUnit;
using device::component::MeasureCellVDDAdapter;

namespace {

using Adapter = MeasureCellVDDAdapter;

// Collects a multi-package answer with a list reader until `enough` records came.
template <typename Record>
std::vector<Record> collect(std::function<bool(errorhandling::ErrInfo&, std::vector<Record>&)> read,
                            std::size_t enough)
{
    std::vector<Record> all;
    pollUntil([&] {
        errorhandling::ErrInfo err;
        std::vector<Record> part;
        if (!read(err, part))
            return true;
        if (err.isOK())
            all.insert(all.end(), part.begin(), part.end());
        return all.size() >= enough;
    });
    return all;
}

// A streamed answer read to its end: the wavelengths of what it handed on,
// and whether it was refused (the cell's answer invalid).
struct StreamRead
{
    std::vector<uint32_t> wavelengths;
    bool refused = false;
};
template <typename Record>
StreamRead readToEnd(Adapter& a, std::function<bool(errorhandling::ErrInfo&, std::vector<Record>&)> read)
{
    StreamRead got;
    a.startDataMonitor();
    const bool ended = pollUntil([&] {
        errorhandling::ErrInfo err;
        std::vector<Record> part;
        const bool more = read(err, part);
        for (const Record& record : part)
            got.wavelengths.push_back(record._wavelength);
        got.refused = got.refused || err.getGroup() == errorhandling::errCellInvalidCommand;
        return !more;
    });
    a.stopDataMonitor();
    EXPECT_TRUE(ended);
    return got;
}

} // namespace

TEST(CellAdapter, SendsTheExactRequestOfEachOperation)
{
    CellRig rig;
    Adapter& a = *rig.adapter;
    ASSERT_TRUE(a.openDriver());
    EXPECT_TRUE(a.openDriver()); // already open: nothing touched
    struct Case
    {
        std::function<bool()> op;
        const char* request;
        // The read that follows it in the same exchange, if any.
        const char* readAfter = nullptr;
    };
    // The requests that read their acknowledgement come first: the cell
    // answers in order, so an earlier request's answer still to come (the
    // energy check takes 600 ms) would land in their reading window.
    const std::vector<Case> cases = {
        {[&] { return a.switchLamp(1, 1); }, "OITL<0>"},
        {[&] { return a.switchLamp(2, 0); }, "OIXL<1>"},
        {[&] { return a.writeTLampUsage(-2); }, "WTUA<-2>", "RTLS"},
        {[&] { return a.rotateFilterMoto(5); }, "GMFL<5>"},
        {[&] { return a.rotateFilterMoto(-5); }, "GMFL<18446744073709551611>"},
        {[&] { return a.rotateGratingMoto(-1); }, "GMWL<18446744073709551615>"},
        {[&] {
             return a.photometric(1, {5460}, {{5460, "3", "51234.5"}}) == 0;
         },
         "MSPL<1,5460,3,51234.5>"},
        {[&] {
             return a.sendscanblank({{4000, "a", "b"}});
         },
         "WBLK<4000,b>"},
        {[&] { return a.lightSourceEngeryCheck(2); }, "CHKE<3>"},
        {[&] { return a.lightSourceEngeryCheck(1); }, "CHKE<2>"},
        {[&] {
             return a.measureEnergy(-1, {4000, 5460});
         },
         "MENG<18446744073709551615,4000,5460>"},
        {[&] {
             return a.scanSampleSingleWL({4000, "a", "0.5"});
         },
         "SSSP<4000,0.5>"},
        {[&] { return a.scanBaselineSingleWL(4055); }, "SSBK<4055>"},
        {[&] { return a.singleModeEnergyScanParamSet(7, 3); }, "SSEP<7,3>"},
        {[&] {
             return a.calibblank({4000, 5460}) == 0;
         },
         "MBLK<4000,5460>"},
        {[&] { return a.connect(); }, "CONN"},
        {[&] { return a.scanblank(3300, 3400, 10, 1) == 0; }, "SBLK<3300,3400,10,1>"},
        {[&] { return a.scan(1, 2000, 8000, 10, 3, 1) == 0; }, "SSPL<2000,8000,10,3,1,1>"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.op()) << c.request;
        EXPECT_TRUE(pollUntil(
            [&] {
                const std::vector<std::string> sent = rig.commands();
                const std::size_t last = c.readAfter != nullptr ? 2 : 1;
                return sent.size() >= last && sent[sent.size() - last] == c.request &&
                       (c.readAfter == nullptr || sent.back() == c.readAfter);
            },
            5000))
            << c.request;
    }

    // Refused before anything is sent.
    const std::size_t sent = rig.commands().size();
    EXPECT_FALSE(a.lightSourceEngeryCheck(3));
    EXPECT_EQ(a.photometric(1, {4000, 5000}, {{4000, "1", "2"}}), Adapter::kSendRefused);
    std::vector<IOpticalUnit::SwaveValue> none;
    EXPECT_FALSE(a.readSysBaselineRange(none, 5000, 4990));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(rig.commands().size(), sent);
}

TEST(CellAdapter, ReadsValuesAndDeviceInformation)
{
    CellRig rig("normal", "vis");
    Adapter& a = *rig.adapter;
    ASSERT_TRUE(a.openDriver());

    IOpticalUnit::SdeviceInfo info;
    ASSERT_TRUE(a.getDeviceInfo(info));
    EXPECT_EQ(info._deviceCode, "VA01");
    EXPECT_EQ(info._instrumentType, 1u);
    EXPECT_EQ(info._number5, 1024u);
    EXPECT_EQ(info._field12, "0");
    EXPECT_EQ(device::component::g_instrumentDeviceInfo.reportedType(), 1u);

    IOpticalUnit::SlampStatus lamp;
    ASSERT_TRUE(a.getLampStatus(1, lamp));
    EXPECT_EQ(lamp._onoffStatus, 1);
    EXPECT_EQ(lamp._totalUsage, 1234u);
    EXPECT_TRUE(a.resetLampUsage(1));
    ASSERT_TRUE(a.getLampStatus(1, lamp));
    EXPECT_EQ(lamp._totalUsage, 0u);

    EXPECT_TRUE(a.writePSN("SN-77"));
    std::string text;
    ASSERT_TRUE(a.readPSN(text));
    EXPECT_EQ(text, "SN-77");

    EXPECT_TRUE(a.setgain(5));
    uint8_t gain = 0;
    ASSERT_TRUE(a.getGain(gain));
    EXPECT_EQ(gain, 5);

    ASSERT_TRUE(a.switchWavelength(4055));
    EXPECT_EQ(firstAck(a), true);
    int wavelength = 0;
    ASSERT_TRUE(a.getCurrentWavelength(wavelength));
    EXPECT_EQ(wavelength, 4055);

    ASSERT_TRUE(rig.control("position=3"));
    uint8_t position = 0;
    ASSERT_TRUE(a.getcuvettepos(position));
    EXPECT_EQ(position, 3);

    std::vector<IOpticalUnit::SwaveValue> baseline;
    ASSERT_TRUE(a.readSysBaselineRange(baseline, 4000, 4050));
    ASSERT_EQ(baseline.size(), 6u);
    EXPECT_EQ(baseline.front()._wavelength, 4000u);
    EXPECT_EQ(baseline.back()._wavelength, 4050u);
    EXPECT_EQ(rig.lastCommand(), "RSBL<4050>");
    // A shutdown ends the sweep: nothing more is read.
    a.cutForShutdown();
    baseline.clear();
    EXPECT_FALSE(a.readSysBaselineRange(baseline, 4000, 4050));
    a.clearCutForStart();
    EXPECT_TRUE(baseline.empty());

    // The energy: blank and reference channel as whole numbers, growing with
    // the gain; at 500 nm gain 3 is the first above the diagnosis threshold.
    ASSERT_TRUE(a.switchWavelength(5000));
    EXPECT_EQ(firstAck(a), true);
    const auto energyAt = [&](uint8_t g) {
        std::pair<long, long> channels{-1, -1};
        std::string energy;
        int used = 0;
        EXPECT_TRUE(a.setgain(g));
        EXPECT_TRUE(a.getEnergy(energy));
        EXPECT_EQ(std::sscanf(energy.c_str(), "%ld,%ld%n", &channels.first, &channels.second, &used), 2)
            << energy;
        EXPECT_EQ(static_cast<std::size_t>(used), energy.size()) << energy;
        return channels;
    };
    const auto gain2 = energyAt(2);
    const auto gain3 = energyAt(3);
    EXPECT_LT(gain2.first, 2000000);
    EXPECT_GT(gain3.first, 2000000);
    EXPECT_GT(gain3.second, gain2.second);
    EXPECT_GT(gain3.first, gain3.second);

    // A refused command is no acknowledgement.
    ASSERT_TRUE(a.rotateFilterMoto(0));
    EXPECT_EQ(firstAck(a), true);
    ASSERT_TRUE(a.switchFilterDisc(9));
    EXPECT_EQ(firstAck(a), false);
}

// A reply with a value that is no number ("x" in place of its last value,
// the frame well formed) is refused and hands nothing on; the next read of
// it, well formed, is taken.
TEST(CellAdapter, RepliesWithAValueThatIsNoNumberAreRefused)
{
    CellRig rig;
    Adapter& a = *rig.adapter;
    ASSERT_TRUE(a.openDriver());
    using Read = std::function<std::pair<bool, std::string>()>; // taken, what was handed on
    const Read gain = [&] {
        uint8_t value = 42;
        const bool ok = a.getGain(value);
        return std::make_pair(ok, std::to_string(value));
    };
    const Read wavelength = [&] {
        int value = -1;
        const bool ok = a.getCurrentWavelength(value);
        return std::make_pair(ok, std::to_string(value));
    };
    const Read filter = [&] {
        int value = -1;
        const bool ok = a.getFilterPos(value);
        return std::make_pair(ok, std::to_string(value));
    };
    const Read lamp = [&] {
        IOpticalUnit::SlampStatus status;
        status._onoffStatus = 42;
        status._totalUsage = status._lastUsage = 42;
        const bool ok = a.getLampStatus(1, status);
        return std::make_pair(ok, std::to_string(status._onoffStatus) + "," +
                                      std::to_string(status._totalUsage) + "," +
                                      std::to_string(status._lastUsage));
    };
    const Read dark = [&] {
        std::string text;
        const bool ok = a.getDarkCurrent(text);
        return std::make_pair(ok, text);
    };
    const Read energy = [&] {
        std::string text;
        const bool ok = a.getEnergy(text);
        return std::make_pair(ok, text);
    };
    const Read holder = [&] {
        uint8_t position = 42;
        const bool ok = a.getcuvettepos(position);
        return std::make_pair(ok, std::to_string(position));
    };
    // The numbers of the device information, what the reader handed on and
    // what the instrument description holds.
    const Read identity = [&] {
        IOpticalUnit::SdeviceInfo info;
        info._field5 = info._field6 = info._field7 = "kept";
        const bool ok = a.getDeviceInfo(info);
        const IOpticalUnit::SdeviceInfo held = device::component::g_instrumentDeviceInfo.get();
        return std::make_pair(ok, info._field5 + "," + info._field6 + "," + info._field7 + " held " +
                                      held._field5 + "," + held._field6 + "," + held._field7);
    };
    // A read that is to be taken: asked again while a stalled line let its
    // reply come after the read's wait (the next command drops it).
    const auto taken = [](const Read& read) {
        auto result = read();
        for (int again = 0; again < 5 && !result.first; ++again)
            result = read();
        return result;
    };
    const auto before = taken(identity);
    ASSERT_TRUE(before.first);
    const std::string heldBefore = before.second.substr(before.second.find(" held "));
    const std::string untouchedIdentity = "kept,kept,kept" + heldBefore;
    // Each reply rewritten with a good checksum: its last value, or the one
    // numbered, no number ("x") or the text given. A number beyond the type
    // it is handed on in (a byte for the gain, the lamp's state and the
    // holder position, 32 bits for the wavelength and the device
    // information's fields 5 and 6; a wavelength has no sign) is refused as
    // one that is none.
    const struct
    {
        const char* spoil;
        const Read& read;
        std::string untouched; // empty: only no "x" handed on
    } reads[] = {
        {"RGAN", gain, "42"},
        {"RGAN=300", gain, "42"},
        {"RGAN=-1", gain, "42"},
        {"RDWL", wavelength, "-1"},
        {"RDWL=99999999999", wavelength, "-1"},
        {"RDWL=-1", wavelength, "-1"},
        {"RDWL=4294967296", wavelength, "-1"},
        {"RDWL=", wavelength, "-1"},
        {"RFLW", filter, "-1"},
        {"RTLS", lamp, "42,42,42"},
        {"RTLS#1=300", lamp, "42,42,42"},
        {"RTLS#2=-5", lamp, "42,42,42"},
        {"RDKC", dark, ""},
        {"RENG", energy, ""},
        {"RSCT", holder, "42"},
        {"RSCT=257", holder, "42"},
        {"RSCT=-1", holder, "42"},
        {"RSCT=", holder, "42"},
        {"RDVC#5", identity, untouchedIdentity},
        {"RDVC#5=-1", identity, untouchedIdentity},
        {"RDVC#6=4294967296", identity, untouchedIdentity},
        {"RDVC#7=300", identity, untouchedIdentity},
        {"RDVC#7=", identity, untouchedIdentity},
    };
    for (const auto& r : reads) {
        ASSERT_TRUE(rig.control(std::string("spoil=") + r.spoil)) << r.spoil;
        const auto spoilt = r.read();
        std::printf("  %s spoilt -> %s, %s\n", r.spoil, spoilt.first ? "taken" : "refused",
                    spoilt.second.c_str());
        EXPECT_FALSE(spoilt.first) << r.spoil << ": " << spoilt.second;
        EXPECT_EQ(spoilt.second.find('x'), std::string::npos) << r.spoil << ": " << spoilt.second;
        if (!r.untouched.empty()) {
            EXPECT_EQ(spoilt.second, r.untouched) << r.spoil;
        }
        const auto next = taken(r.read);
        EXPECT_TRUE(next.first) << r.spoil;
        EXPECT_EQ(next.second.find('x'), std::string::npos) << r.spoil << ": " << next.second;
    }
    // The largest numbers of their types are taken (the reply rewritten
    // again while a stalled line let it come too late).
    const auto rewritten = [&](const char* spoil, const Read& read) {
        std::pair<bool, std::string> result;
        for (int again = 0; again < 5 && !result.first; ++again) {
            EXPECT_TRUE(rig.control(std::string("spoil=") + spoil));
            result = read();
        }
        return result;
    };
    EXPECT_EQ(rewritten("RSCT=255", holder), std::make_pair(true, std::string("255")));
    EXPECT_EQ(rewritten("RDWL=2147483647", wavelength), std::make_pair(true, std::string("2147483647")));
    EXPECT_EQ(rewritten("RDVC#6=4294967295", identity).second.substr(0, 21), "1024,4294967295,3 hel");
}

// A streamed record whose wavelength is not a whole number of 32 bits (no
// number, empty, negative, beyond 32 bits, text after its digits) refuses
// its answer whole: nothing of it is handed on, and the next answer is
// taken whole.
TEST(CellAdapter, AStreamedRecordWithAWavelengthThatIsNoneRefusesItsAnswer)
{
    CellRig rig;
    Adapter& a = *rig.adapter;
    IOpticalUnit::SdeviceInfo identity; // the edition the baseline is read by
    ASSERT_TRUE(a.openDriver() && a.getDeviceInfo(identity));
    ASSERT_TRUE(rig.control("pace=0")); // a stream's packages in one write
    using Blanks = std::vector<IOpticalUnit::SwaveBlank>;
    using Values = std::vector<IOpticalUnit::SwaveValue>;
    using Energies = std::vector<IOpticalUnit::SwaveEnergy>;
    std::vector<uint32_t> baseline;
    for (uint32_t wl = 1900; wl <= 10000; wl += 10)
        baseline.push_back(wl);
    const struct
    {
        const char* code;
        std::function<bool()> start;
        std::function<StreamRead()> read;
        std::vector<uint32_t> whole;
    } streams[] = {
        {"MBLK",
         [&] {
             return a.calibblank({4000, 5460}) == 0;
         },
         [&] {
             return readToEnd<IOpticalUnit::SwaveBlank>(
                 a, [&](errorhandling::ErrInfo& e, Blanks& v) { return a.readBlankList(e, v, false); });
         },
         {4000, 5460}},
        {"MSPL",
         [&] {
             return a.photometric(1, {4000, 5460}, {{4000, "3", "1000"}, {5460, "3", "1000"}}) == 0;
         },
         [&] {
             return readToEnd<IOpticalUnit::SwaveValue>(
                 a, [&](errorhandling::ErrInfo& e, Values& v) { return a.getRunningRawValue(e, v); });
         },
         {4000, 5460}},
        {"MENG",
         [&] {
             return a.measureEnergy(3, {4000, 5460});
         },
         [&] {
             return readToEnd<IOpticalUnit::SwaveEnergy>(
                 a, [&](errorhandling::ErrInfo& e, Energies& v) { return a.readEnergyList(e, v); });
         },
         {4000, 5460}},
        {"CSBL", [&] { return a.sysbaselinecalibration(); },
         [&] {
             return readToEnd<IOpticalUnit::SwaveValue>(a, [&](errorhandling::ErrInfo& e, Values& v) {
                 bool succeeded = false;
                 return a.getRunningSysbase(e, v, succeeded);
             });
         },
         baseline},
    };
    for (const auto& s : streams) {
        for (const char* spoilt : {"x", "", "-10", "4294967296", "40a0"}) {
            const std::string fault = std::string(s.code) + "@1#1=" + spoilt;
            ASSERT_TRUE(rig.control("spoil=" + fault)) << fault;
            ASSERT_TRUE(s.start()) << fault;
            const StreamRead refused = s.read();
            EXPECT_TRUE(refused.refused) << fault;
            EXPECT_TRUE(refused.wavelengths.empty())
                << fault << ": " << refused.wavelengths.size() << " handed on";
            ASSERT_TRUE(s.start()) << fault;
            const StreamRead next = s.read();
            EXPECT_FALSE(next.refused) << fault;
            EXPECT_EQ(next.wavelengths, s.whole) << fault;
        }
    }
}

TEST(CellAdapter, CollectsBlanksSamplesScansAndCalibrations)
{
    CellRig rig;
    Adapter& a = *rig.adapter;
    ASSERT_TRUE(a.openDriver());
    IOpticalUnit::SdeviceInfo info;
    ASSERT_TRUE(a.getDeviceInfo(info));

    // Blank at two wavelengths, then the sample against it: the simulated
    // sample absorbs 0.05 + 0.8 at 546 nm and about 0.05 at 400 nm.
    ASSERT_EQ(a.calibblank({4000, 5460}), 0u);
    a.startDataMonitor();
    const std::vector<IOpticalUnit::SwaveBlank> blanks = collect<IOpticalUnit::SwaveBlank>(
        [&](errorhandling::ErrInfo& e, std::vector<IOpticalUnit::SwaveBlank>& v) {
            return a.readBlankList(e, v, false);
        },
        2);
    a.stopDataMonitor();
    ASSERT_EQ(blanks.size(), 2u);
    EXPECT_EQ(blanks[0]._wavelength, 4000u);
    EXPECT_EQ(blanks[1]._wavelength, 5460u);
    EXPECT_GT(std::atof(blanks[1]._referBlank.c_str()), 1000.0);

    ASSERT_EQ(a.photometric(1, {4000, 5460}, blanks), 0u);
    a.startDataMonitor();
    const std::vector<IOpticalUnit::SwaveValue> values = collect<IOpticalUnit::SwaveValue>(
        [&](errorhandling::ErrInfo& e, std::vector<IOpticalUnit::SwaveValue>& v) {
            return a.getRunningRawValue(e, v);
        },
        2);
    a.stopDataMonitor();
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[1]._wavelength, 5460u);
    EXPECT_NEAR(std::atof(values[0]._value.c_str()), 0.05, 0.01);
    EXPECT_NEAR(std::atof(values[1]._value.c_str()), 0.85, 0.01);

    ASSERT_EQ(a.scan(1, 5000, 5500, 10, 3, 1), 0u);
    a.startDataMonitor();
    const std::vector<IOpticalUnit::SwaveValue> spectrum = collect<IOpticalUnit::SwaveValue>(
        [&](errorhandling::ErrInfo& e, std::vector<IOpticalUnit::SwaveValue>& v) {
            return a.getRunningRawValue(e, v);
        },
        51);
    a.stopDataMonitor();
    ASSERT_EQ(spectrum.size(), 51u);
    EXPECT_EQ(spectrum.front()._wavelength, 5000u);
    EXPECT_EQ(spectrum.back()._wavelength, 5500u);

    ASSERT_TRUE(a.measureEnergy(3, {4000}));
    a.startDataMonitor();
    const std::vector<IOpticalUnit::SwaveEnergy> energies = collect<IOpticalUnit::SwaveEnergy>(
        [&](errorhandling::ErrInfo& e, std::vector<IOpticalUnit::SwaveEnergy>& v) {
            return a.readEnergyList(e, v);
        },
        1);
    a.stopDataMonitor();
    ASSERT_EQ(energies.size(), 1u);
    EXPECT_FALSE(energies[0]._referEnergy.empty());

    // System baseline over the UV edition's range: values, then the
    // completion word, then the end.
    ASSERT_TRUE(a.sysbaselinecalibration());
    a.startDataMonitor();
    std::vector<IOpticalUnit::SwaveValue> baseline;
    bool succeeded = false;
    bool ended = pollUntil([&] {
        errorhandling::ErrInfo err;
        bool done = false;
        const bool more = a.getRunningSysbase(err, baseline, done);
        if (done)
            succeeded = true;
        return !more;
    });
    a.stopDataMonitor();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(succeeded);
    ASSERT_EQ(baseline.size(), 811u);
    EXPECT_EQ(baseline.front()._wavelength, 1900u);
    EXPECT_EQ(baseline.back()._wavelength, 10000u);
}

TEST(CellAdapter, RejectsRepliesWithBadChecksums)
{
    CellRig rig("garbled-crc");
    Adapter& a = *rig.adapter;
    ASSERT_TRUE(a.openDriver());
    uint8_t gain = 42;
    EXPECT_FALSE(a.getGain(gain));
    EXPECT_EQ(gain, 42);
    IOpticalUnit::SdeviceInfo info;
    EXPECT_FALSE(a.getDeviceInfo(info));
    ASSERT_TRUE(a.connect());
    EXPECT_EQ(firstAck(a), false);

    ASSERT_EQ(a.calibblank({4000}), 0u);
    a.startDataMonitor();
    errorhandling::ErrInfo err;
    EXPECT_TRUE(pollUntil([&] {
        std::vector<IOpticalUnit::SwaveBlank> part;
        err.clear();
        return !a.readBlankList(err, part, false);
    }));
    a.stopDataMonitor();
    EXPECT_TRUE(err.equals(errorhandling::errCellInvalidCommand, 96));
}

TEST(CellAdapter, SilentCell)
{
    CellRig rig("silent");
    Adapter& a = *rig.adapter;
    ASSERT_TRUE(a.openDriver());
    // Reads of a value fail instead of reporting a stale one.
    uint8_t gain = 42;
    EXPECT_FALSE(a.getGain(gain));
    EXPECT_EQ(gain, 42);
    int wavelength = -7;
    EXPECT_FALSE(a.getCurrentWavelength(wavelength));
    EXPECT_EQ(wavelength, -7);
    int position = -7;
    EXPECT_FALSE(a.getFilterPos(position));
    IOpticalUnit::SdeviceInfo info;
    EXPECT_FALSE(a.getDeviceInfo(info));
    std::string text = "old";
    EXPECT_FALSE(a.readPSN(text));
    EXPECT_EQ(text, "old");
    EXPECT_FALSE(a.writePSN("x"));
    // A plain command is acknowledged by silence.
    ASSERT_TRUE(a.connect());
    bool noReply = false;
    EXPECT_TRUE(a.readAckReply(noReply));
    EXPECT_TRUE(noReply);
    EXPECT_TRUE(a.switchLamp(1, 1));
    // Running values: nothing yet, keep polling; that is no error to log,
    // as it comes at every poll.
    ASSERT_EQ(a.calibblank({4000}), 0u);
    errorhandling::ErrInfo err;
    std::vector<IOpticalUnit::SwaveBlank> part;
    {
        testsupport::ChannelLogCapture errors(core::log::log_channel_ERRORHANDLING(), "nothingyet",
                                              0x000FFFFFu);
        EXPECT_TRUE(a.readBlankList(err, part, false));
        core::log::logger_manager::instance()->shutdown(false);
        EXPECT_EQ(errors.text().find("Grp=47"), std::string::npos) << errors.text();
    }
    EXPECT_TRUE(err.equals(errorhandling::errIgnoreCommand, 97));
    EXPECT_TRUE(part.empty());
    // A silent stop counts as stopped once the line is flushed.
    EXPECT_TRUE(a.stopMeasure());
    uint8_t cuvette = 9;
    EXPECT_FALSE(a.getcuvettepos(cuvette));
    EXPECT_EQ(cuvette, 9);
}

// The shutdown ends a call under way with a silent cell: its pause is a wait
// the cut ends (the cuvette position's reads give up at once), every reply
// read after the cut ends as cut without reading the line out, and a stop
// still goes out.
TEST(CellAdapter, TheShutdownCutsAPauseUnderWayAndEveryReplyRead)
{
    CellRig rig("silent");
    Adapter& a = *rig.adapter;
    ASSERT_TRUE(a.openDriver());
    const std::size_t waits = core::shutdown_latch::watchCountForTesting();
    auto read = std::async(std::launch::async, [&a] {
        uint8_t position = 9;
        bool busy = false;
        return a.getcuvettepos(position, busy);
    });
    ASSERT_TRUE(testsupport::eventually([&] { return core::shutdown_latch::watchCountForTesting() > waits; }))
        << "the call's pause is no wait the shutdown cuts";
    a.cutForShutdown();
    ASSERT_EQ(read.wait_for(std::chrono::milliseconds(testsupport::kEventWaitMs)), std::future_status::ready);
    EXPECT_FALSE(read.get());

    ASSERT_TRUE(a.sendSimpleCommand(Adapter::kRGAN));
    char buffer[device::MeasureCellProtocol::kReplyBufferSize] = {};
    EXPECT_EQ(a.receiveReply(buffer), device::MeasureCellProtocol::eReplyCut);
    a.stopMeasure();
    EXPECT_TRUE(pollUntil([&] { return rig.lastCommand() == "STPM"; }));
    const std::vector<std::string> sent = rig.commands();
    EXPECT_EQ(std::vector<std::string>(sent.end() - std::min<std::size_t>(sent.size(), 2), sent.end()),
              (std::vector<std::string>{"RGAN", "STPM"}));
}

// Whatever the program wrote leaves the line before a flush may drop it, on
// a line that keeps written bytes in a send queue until they have gone out:
// neither the next command's flush nor the flush after a stop's unanswered
// reply takes a command with it.
TEST(CellAdapter, ACommandLeavesTheLineBeforeAnyFlush)
{
    device::component::DriverManager manager;
    manager.loadConfiguration(testsupport::sourcePath("resources/config/devices_simulator_linux.xml"));
    const auto registry =
        std::make_shared<device::component::DriverManagerDriverRegistryProxy>(nullptr, &manager);
    auto* line = new devicetest::FakeSerialDriver("ttyCell");
    line->holdOutput = true;
    bool accepted = false;
    registry->registerDriver(accepted, line);
    ASSERT_TRUE(accepted);
    Adapter a(registry);
    ASSERT_TRUE(a.openDriver());
    ASSERT_TRUE(a.sendSimpleCommand(Adapter::kRGAN));
    ASSERT_TRUE(a.switchWavelength(4055));
    // The stop's reply read cut short: the reply is incomplete, the line flushed.
    a.cutForShutdown();
    EXPECT_TRUE(a.stopMeasure());
    EXPECT_TRUE(a.cancle());
    EXPECT_EQ(line->discarded(), "");
    EXPECT_EQ(line->written() + line->unsent(), "RGAN\nGTWL<4055>\nSTPM\nCLOP\n");
}

// A lamp counter's command goes to the cell only before the end began; once
// written, its answer and the lamp's counters after it are read also when
// the end begins meanwhile (the lamp change it belongs to holds the end), so
// that what the cell did is known.
TEST(CellAdapter, ALampCountersCommandIsNotBegunAtTheEndAndReadToItsAnswerOnceWritten)
{
    // The cell's line answers each counter command as told; the end begins
    // as the command is written.
    struct EndingLine : devicetest::FakeSerialDriver
    {
        using FakeSerialDriver::FakeSerialDriver;
        std::string answer;
        bool write(const void* data, std::uint32_t count, std::uint32_t& written) override
        {
            const std::string bytes(static_cast<const char*>(data), count);
            const bool ok = FakeSerialDriver::write(data, count, written);
            for (const char* code : {"TCLS", "XCLS", "WTUA", "WXUA"})
                if (bytes.rfind(code, 0) == 0) {
                    core::shutdown_latch::raise("test: the end begins as the counter is written");
                    receive(device::cellframe::buildReply(code, 1, 1, answer));
                }
            return ok;
        }
    };
    using Answer = IOpticalUnit::LampCounterAnswer;
    struct Row
    {
        const char* name;
        bool endBefore; // the end began before the call
        const char* answer;
        std::int64_t value;
        Answer expected;
        const char* written;
    };
    const Row rows[] = {
        {"reset, the end begun", true, "<1>", -1, Answer::NotSent, ""},
        {"write, the end begun", true, "<1>", 500, Answer::NotSent, ""},
        // Written: its answer read, and the counters after it, which decide;
        // the line answers no read of them, each is made again a few times.
        {"reset taken as the end begins", false, "<1>", -1, Answer::Done, "TCLS\nRTLS\nRTLS\nRTLS\n"},
        {"reset refused as the end begins", false, "<0>", -1, Answer::Refused, "TCLS\nRTLS\nRTLS\nRTLS\n"},
        {"write taken as the end begins", false, "<1>", 500, Answer::Done, "WTUA<500>\nRTLS\nRTLS\nRTLS\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        device::component::DriverManager manager;
        manager.loadConfiguration(testsupport::sourcePath("resources/config/devices_simulator_linux.xml"));
        const auto registry =
            std::make_shared<device::component::DriverManagerDriverRegistryProxy>(nullptr, &manager);
        auto* line = new EndingLine("ttyCell");
        line->answer = row.answer;
        bool accepted = false;
        registry->registerDriver(accepted, line);
        ASSERT_TRUE(accepted);
        Adapter a(registry);
        ASSERT_TRUE(a.openDriver());
        if (row.endBefore)
            core::shutdown_latch::raise("test: the end has begun");
        EXPECT_EQ(a.writeLampCounter(1, row.value).answer, row.expected);
        EXPECT_EQ(line->written(), row.written);
        core::shutdown_latch::lowerForTesting();
    }
}

TEST(CellAdapter, BusyCellAndBrokenStreams)
{
    {
        CellRig rig("busy");
        Adapter& a = *rig.adapter;
        ASSERT_TRUE(a.openDriver());
        ASSERT_TRUE(a.switchWavelength(5000));
        EXPECT_EQ(firstAck(a), false);
        device::MeasureCellCommandInfo lampOn{Adapter::kOITL, {"0"}, 2};
        ASSERT_EQ(a.sendcommunicate(lampOn), 0u);
        EXPECT_EQ(firstAck(a), false);
        // The refusal of a lamp's status ("<0>") is no status of three fields.
        IOpticalUnit::SlampStatus lamp;
        EXPECT_FALSE(a.getLampStatus(1, lamp));
        EXPECT_TRUE(a.stopMeasure());
    }
    {
        CellRig rig("stop-mid-stream");
        Adapter& a = *rig.adapter;
        ASSERT_TRUE(a.openDriver());
        ASSERT_EQ(a.calibblank({4000, 4500, 5000, 5500}), 0u);
        a.startDataMonitor();
        // Half of the answer comes, then nothing new.
        const std::vector<IOpticalUnit::SwaveBlank> got = collect<IOpticalUnit::SwaveBlank>(
            [&](errorhandling::ErrInfo& e, std::vector<IOpticalUnit::SwaveBlank>& v) {
                return a.readBlankList(e, v, false);
            },
            2);
        EXPECT_EQ(got.size(), 2u);
        errorhandling::ErrInfo last;
        std::vector<IOpticalUnit::SwaveBlank> none;
        EXPECT_TRUE(a.readBlankList(last, none, false));
        EXPECT_TRUE(last.equals(errorhandling::errIgnoreCommand, 97));
        a.stopDataMonitor();
        // The cell that stopped answering is stopped; whatever it still sends
        // of the stream or of the stop is not taken for the gain.
        EXPECT_TRUE(a.stopMeasure());
        ASSERT_TRUE(a.sendSimpleCommand(Adapter::kRGAN));
        std::string gain;
        EXPECT_EQ(firstAnswer([&](bool& noReply) { return a.readTextReplyOrSilence(gain, noReply); }), true);
        EXPECT_EQ(gain, "3");
    }
}

// A stopped stream's last packages may still be on their way when the stop
// is done: the cell empties its send queue late, behind the next command,
// and answers it behind them. The next command takes its own answer with
// its own reading: an acknowledgement by silence only once the tail is over,
// a refusal as a refusal, and a measurement of the same kind without the
// stopped one's packages.
TEST(CellAdapter, CommandAfterAStopTakesItsOwnAnswerBehindTheStreamsLateTail)
{
    using Blank = IOpticalUnit::SwaveBlank;
    // The first answer, however late it comes: a stalled simulator may
    // answer after the reading window of the adapter's own requests.
    const auto firstText = [](Adapter& a, std::string& text) {
        return firstAnswer([&](bool& noReply) { return a.readTextReplyOrSilence(text, noReply); });
    };
    const auto readBlanks = [](Adapter& a, std::size_t enough) {
        return collect<Blank>(
            [&](errorhandling::ErrInfo& e, std::vector<Blank>& v) { return a.readBlankList(e, v, false); },
            enough);
    };
    struct Command
    {
        const char* name;
        std::function<void(CellRig&, Adapter&)> run;
    };
    const std::vector<Command> commands = {
        {"gain request",
         [](CellRig&, Adapter& a) {
             uint8_t gain = 0;
             EXPECT_TRUE(a.getGain(gain));
             EXPECT_EQ(gain, 3);
         }},
        // The cell takes the lamp switch without answering: the silence after
        // the tail is its acknowledgement, and the cell's state shows it.
        {"lamp switch acknowledged by silence",
         [&](CellRig& rig, Adapter& a) {
             ASSERT_TRUE(rig.control("silent-ack=OITL"));
             EXPECT_TRUE(a.switchLamp(1, 0));
             ASSERT_TRUE(a.sendSimpleCommand(Adapter::kRTLS));
             std::string lamp;
             EXPECT_EQ(firstText(a, lamp), true);
             EXPECT_EQ(lamp, "0,1234,12");
         }},
        {"lamp switch refused",
         [](CellRig& rig, Adapter& a) {
             ASSERT_TRUE(rig.control("mode=busy"));
             EXPECT_FALSE(a.switchLamp(1, 0));
         }},
        // The move takes its time: the answer is read as the cell thread reads it.
        {"wavelength switch",
         [](CellRig&, Adapter& a) {
             ASSERT_TRUE(a.switchWavelength(4055));
             EXPECT_EQ(firstAck(a), true);
         }},
        // The same kind of measurement at once: the tail of the stopped one
        // (its later packages) is no part of its answer.
        {"blank measurement again",
         [&](CellRig& rig, Adapter& a) {
             ASSERT_TRUE(rig.control("pace=20"));
             ASSERT_EQ(a.calibblank({4100, 4300, 4500}), 0u);
             a.startDataMonitor();
             const std::vector<Blank> blanks = readBlanks(a, 3);
             a.stopDataMonitor();
             ASSERT_EQ(blanks.size(), 3u);
             EXPECT_EQ(blanks[0]._wavelength, 4100u);
             EXPECT_EQ(blanks[2]._wavelength, 4500u);
         }},
    };
    std::vector<uint32_t> wavelengths;
    for (uint32_t wl = 4000; wl < 8000; wl += 200)
        wavelengths.push_back(wl);
    // How long the tail takes behind the next command's flush: at once, within
    // one quiet window, and longer than one.
    for (int tailMs : {0, 100, 300, 1000, 3000}) {
        for (const Command& c : commands) {
            SCOPED_TRACE(std::string(c.name) + ", tail over " + std::to_string(tailMs) + " ms");
            CellRig rig;
            Adapter& a = *rig.adapter;
            ASSERT_TRUE(a.openDriver());
            // The first package at once, the others a minute later: the stop
            // finds them unsent.
            ASSERT_TRUE(rig.control("pace=60000\ntail=" + std::to_string(tailMs)));
            ASSERT_EQ(a.calibblank(wavelengths), 0u);
            a.startDataMonitor();
            const auto first = readBlanks(a, 1);
            ASSERT_EQ(first.size(), 1u);
            EXPECT_TRUE(a.stopMeasure());
            c.run(rig, a);
        }
    }
}
