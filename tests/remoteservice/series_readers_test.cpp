// Every reader of a cell answer made of many parts, against the simulated
// cell on its pseudo-terminal with one part lost, late or repeated on the
// line, or with a value that is no number: the series is taken whole, or
// refused with nothing short, shifted or other than a number stored. The rows (what goes astray) are the same for every reader (the
// streamed answers' readers have rows of their own besides); each reader
// runs as the instrument runs it (the adapter, the production command over
// the PC link, the diagnosis, the report and the adjustment steps in a job).
//
// Long: a whole baseline is 811 exchanges (671 on the VIS edition); each
// reader's rows run as tests of their own (tests/own-process.txt).

#include "device/cell_rig.h"
#include "fi_rig.h"
#include "methods/step_play.h"
#include "methods/steps/MF_Adjustment.h"
#include "methods/steps/MF_Report.h"
#include "methods/steps/MF_Service_Diagnosis.h"
#include "support/edition.h"
#include "support/logcapture.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <regex>
#include <sstream>

namespace {

// What goes astray on the line between the cell and the program.
enum class Astray
{
    Nothing,
    FirstLost,
    MiddleLost,
    LastLost,
    // The middle reply is held until the next request and comes in one read
    // with that request's reply.
    MiddleLate,
    // The last reply is held until the next request: the reader runs again
    // and takes it in one read with the first reply of its next series.
    TwoInOneRead,
    // The middle reply, or the first package of a streamed answer, comes
    // twice: again behind the next frame (of a request series, behind the
    // next wavelength's reply).
    Repeated,
    // Of the streamed answers' readers only, run again and again in one run:
    // the first package lost twice, three times, and lost, late and lost.
    FirstLostTwice,
    FirstLostThrice,
    FirstLostLateLost,
    // The cell leaves the second package out of its answer, counting and
    // numbering the others without it.
    SecondLeftOut,
    // The middle reply or package comes with its last value no number ("x").
    Spoiled,
};

struct SeriesRow
{
    const char* name;
    Astray astray;
};

const SeriesRow kSeriesRows[] = {
    {"NothingLost", Astray::Nothing},        {"FirstLost", Astray::FirstLost},
    {"MiddleLost", Astray::MiddleLost},      {"LastLost", Astray::LastLost},
    {"MiddleLate", Astray::MiddleLate},      {"TwoInOneRead", Astray::TwoInOneRead},
    {"Repeated", Astray::Repeated},          {"Spoiled", Astray::Spoiled},
};

// The rows only the streamed answers' readers run.
const SeriesRow kStreamRows[] = {
    {"FirstLostTwice", Astray::FirstLostTwice},
    {"FirstLostThrice", Astray::FirstLostThrice},
    {"FirstLostLateLost", Astray::FirstLostLateLost},
    {"SecondLeftOut", Astray::SecondLeftOut},
};

void PrintTo(const SeriesRow& row, std::ostream* out)
{
    *out << row.name;
}

std::string seriesRowName(const ::testing::TestParamInfo<SeriesRow>& info)
{
    return info.param.name;
}

// The wavelengths (tenths of a nanometre) of a baseline series, one a nanometre.
std::vector<std::uint32_t> baselineSeries(std::uint32_t from, std::uint32_t to)
{
    std::vector<std::uint32_t> series;
    for (std::uint32_t wl = from; wl <= to; wl += 10)
        series.push_back(wl);
    return series;
}

// The simulated cell's fault key for the row of a series read one request a
// part ("RSBL" at each wavelength): the part is the request's parameter.
std::string requestFault(Astray astray, const std::string& code, const std::vector<std::uint32_t>& params)
{
    const auto part = [&](std::size_t i) { return code + ":" + std::to_string(params[i]); };
    switch (astray) {
    case Astray::Nothing:
        return "lose=";
    case Astray::FirstLost:
        return "lose=" + part(0);
    case Astray::MiddleLost:
        return "lose=" + part(params.size() / 2);
    case Astray::LastLost:
        return "lose=" + part(params.size() - 1);
    case Astray::MiddleLate:
        return "late=" + part(params.size() / 2);
    case Astray::TwoInOneRead:
        return "late=" + part(params.size() - 1);
    case Astray::Repeated:
        return "repeat=" + part(params.size() / 2);
    case Astray::Spoiled:
        return "spoil=" + part(params.size() / 2);
    default:
        break;
    }
    return "lose=";
}

// The same for an answer streamed in packages to one command ("CDKC"): the
// part is the frame; two parts in one read are the whole answer in one write.
// For the rows of the streamed answers' readers.
inline std::string streamFault(Astray astray, const std::string& code)
{
    switch (astray) {
    case Astray::Nothing:
        return "lose=";
    case Astray::FirstLost:
        return "lose=" + code + "@first";
    case Astray::MiddleLost:
        return "lose=" + code + "@middle";
    case Astray::LastLost:
        return "lose=" + code + "@last";
    case Astray::MiddleLate:
        return "late=" + code + "@middle";
    case Astray::TwoInOneRead:
        return "lose=\npace=0";
    case Astray::Repeated:
        return "repeat=" + code + "@first";
    case Astray::SecondLeftOut:
        return "omit=" + code + "@2";
    case Astray::Spoiled:
        return "spoil=" + code + "@middle";
    default:
        break;
    }
    return "lose=";
}

// The runs of a row of the streamed answers, each with its fault: one, or
// the first package lost again and again.
inline std::vector<std::string> streamRuns(Astray astray, const std::string& code)
{
    const std::string lost = streamFault(Astray::FirstLost, code);
    switch (astray) {
    case Astray::FirstLostTwice:
        return {lost, lost};
    case Astray::FirstLostThrice:
        return {lost, lost, lost};
    case Astray::FirstLostLateLost:
        return {lost, "late=" + code + "@first", lost};
    default:
        return {streamFault(astray, code)};
    }
}

// One run of a reader as the table judges it.
struct SeriesRead
{
    bool given = false;       // the reader told the series as read
    std::string answer;       // what it answered (the reply, the result, the popup)
    std::vector<std::uint32_t> wavelengths; // stored, in order, where the reader stores them
    std::vector<std::string> values;        // stored, in order
};

std::string describe(const SeriesRead& read)
{
    std::string text = read.answer + ", " + std::to_string(read.values.size()) + " values";
    if (!read.wavelengths.empty())
        text += " from " + std::to_string(read.wavelengths.front()) + " to " +
                std::to_string(read.wavelengths.back());
    // A short series in full: its wavelengths and values.
    if (!read.values.empty() && read.values.size() <= 8) {
        text += ":";
        for (std::size_t i = 0; i < read.values.size(); ++i)
            text += " " + (i < read.wavelengths.size() ? std::to_string(read.wavelengths[i]) + "=" : "") +
                    read.values[i];
    }
    return text;
}

// Refused: nothing stored and nothing told as read.
void expectRefused(const SeriesRead& read)
{
    std::printf("  -> %s\n", describe(read).c_str());
    EXPECT_FALSE(read.given) << describe(read);
    EXPECT_TRUE(read.values.empty()) << describe(read);
    EXPECT_TRUE(read.wavelengths.empty()) << describe(read);
}

// Whole: every wavelength's value, each under its own wavelength where the
// reader keeps them; the cell keeps a gain 0-7 a wavelength.
void expectWholeBaseline(const SeriesRead& read, const std::vector<std::uint32_t>& series, bool wavelengthsStored)
{
    std::printf("  -> %s\n", describe(read).c_str());
    EXPECT_TRUE(read.given) << describe(read);
    ASSERT_EQ(read.values.size(), series.size()) << describe(read);
    if (wavelengthsStored) {
        EXPECT_EQ(read.wavelengths, series);
    }
    for (const std::string& value : read.values)
        EXPECT_TRUE(std::regex_match(value, std::regex("[0-7]"))) << value;
}

// Runs a row: arms the cell's fault, reads, and judges the read whole when
// nothing went astray (or, for a stream, two packages came in one read),
// else refused. A request series whose last reply came late is read once
// more: the late reply comes in one read with the first of the next series,
// which is whole.
void runSeriesRow(Astray astray, bool stream, const std::string& fault,
                  const std::function<bool(const std::string&)>& cellControl,
                  const std::function<SeriesRead()>& read, const std::function<void(const SeriesRead&)>& expectWhole)
{
    ASSERT_TRUE(cellControl(fault));
    const SeriesRead first = read();
    if (astray == Astray::Nothing || (stream && (astray == Astray::TwoInOneRead || astray == Astray::Repeated)))
        expectWhole(first);
    else
        expectRefused(first);
    if (!stream && astray == Astray::TwoInOneRead)
        expectWhole(read());
}

// A baseline series' row.
void runBaselineRow(Astray astray, const std::vector<std::uint32_t>& series,
                    const std::function<bool(const std::string&)>& cellControl,
                    const std::function<SeriesRead()>& read, bool wavelengthsStored)
{
    runSeriesRow(astray, false, requestFault(astray, "RSBL", series), cellControl, read,
                 [&](const SeriesRead& got) { expectWholeBaseline(got, series, wavelengthsStored); });
}

SeriesRead fromAdapter(bool ok, const std::vector<device::component::IOpticalUnit::SwaveValue>& values)
{
    SeriesRead read;
    read.given = ok;
    read.answer = ok ? "true" : "false";
    for (const auto& value : values) {
        read.wavelengths.push_back(value._wavelength);
        read.values.push_back(value._value);
    }
    return read;
}

class SeriesTable : public ::testing::TestWithParam<SeriesRow>
{
};

// The system baseline between two wavelengths, through the cell adapter.
TEST_P(SeriesTable, BaselineRange)
{
    celltest::CellRig rig;
    ASSERT_TRUE(rig.adapter->openDriver());
    const auto series = baselineSeries(4990, 5030);
    runBaselineRow(
        GetParam().astray, series, [&](const std::string& lines) { return rig.control(lines); },
        [&] {
            std::vector<device::component::IOpticalUnit::SwaveValue> values;
            const bool ok = rig.adapter->readSysBaselineRange(values, 4990, 5030);
            return fromAdapter(ok, values);
        },
        true);
}

// A job that reads the whole baseline table (811 exchanges with the cell)
// runs for over a minute on a stalled machine.
constexpr int kWholeSeriesWaitMs = 4 * testsupport::kEventWaitMs;

// The whole system baseline of the UV edition, through the cell adapter.
TEST_P(SeriesTable, WholeBaseline)
{
    testsupport::EditionFor uv(2);
    celltest::CellRig rig;
    ASSERT_TRUE(rig.adapter->openDriver());
    runBaselineRow(
        GetParam().astray, baselineSeries(1900, 10000),
        [&](const std::string& lines) { return rig.control(lines); },
        [&] {
            std::vector<device::component::IOpticalUnit::SwaveValue> values;
            const bool ok = rig.adapter->readSysBaseline(values);
            return fromAdapter(ok, values);
        },
        true);
}

// A scan of the service diagnosis at the gains of the cell's baseline.
TEST_P(SeriesTable, DiagnosisGainTable)
{
    testsupport::EditionFor uv(2);
    steptest::StepRig rig;
    ASSERT_TRUE(rig.ready());
    MFServiceDiagnosisRecord record;
    record.m_diagType = eDiagType_Scan;
    record.m_diagScanMinWavelength = decfloat("500.0");
    record.m_diagScanMaxWavelength = decfloat("504.0");
    record.m_diagFilterPos = eDiagFilterPos_3;
    record.m_diagGainDetect = eDiagGainDetect_auto;
    method::Method diagnosis =
        testsupport::makeMethod("DIAG", "Diagnosis", eAnalysisTypeid_AnalysisType_OperationInitial);
    steptest::add<method::MF_Service_Diagnosis>(diagnosis)->getRecord() = record;

    runBaselineRow(
        GetParam().astray, baselineSeries(5000, 5040),
        [&](const std::string& lines) { return rig.cellControl(lines); },
        [&] {
            const std::size_t popupsBefore = rig.reactions.popups().size();
            testsupport::ScreenStandIn screen(rig.jobs());
            const steptest::Finished end = steptest::runToEnd(rig, diagnosis, 1, screen);
            EXPECT_TRUE(end.removed);
            SeriesRead read;
            const auto popups = rig.reactions.popups();
            read.given = end.status == "0" && popups.size() == popupsBefore;
            read.answer = "status " + end.status;
            if (popups.size() > popupsBefore)
                read.answer += ", popup " + std::to_string(popups.back().first) + "/" +
                               std::to_string(popups.back().second);
            // "500.0 nm,<filter>,<gain>,<energy>,<energy>" a wavelength.
            const QStringList lines = steptest::lastArgs(screen, "signalDiagResults").value(0).toStringList();
            for (const QString& line : lines) {
                const QStringList fields = line.split(',');
                read.wavelengths.push_back(
                    static_cast<std::uint32_t>(std::lround(fields.value(0).section(' ', 0, 0).toDouble() * 10)));
                read.values.push_back(fields.value(2).toStdString());
            }
            if (!read.given) {
                EXPECT_EQ(popups.back(), (std::pair<std::uint32_t, std::uint16_t>(40u, 146u)));
            }
            return read;
        },
        true);
}

// The remote service's system-baseline file: the report step of a
// system-baseline run without an adjustment's values reads the cell's table.
TEST_P(SeriesTable, ServiceBaselineFile)
{
    testsupport::EditionFor uv(2);
    steptest::StepRig rig;
    ASSERT_TRUE(rig.ready());
    method::Method report =
        testsupport::makeMethod("R-18", "Baseline", eAnalysisTypeid_AnalysisType_Systembaseline);
    steptest::add<method::MF_Report>(report);
    const std::string file = rig.cell.rig.roots().dataRoot() + "service/results/Systembaseline.xml";

    runBaselineRow(
        GetParam().astray, baselineSeries(1900, 10000),
        [&](const std::string& lines) { return rig.cellControl(lines); },
        [&] {
            std::remove(file.c_str());
            testsupport::ScreenStandIn screen(rig.jobs());
            screen.setServiceMode(true);
            const steptest::Finished end = steptest::runToEnd(rig, report, 1, screen, kWholeSeriesWaitMs);
            EXPECT_TRUE(end.removed);
            SeriesRead read;
            const std::string xml = testsupport::readFile(file);
            read.given = !xml.empty();
            read.answer = "status " + end.status + (xml.empty() ? ", no file" : ", file");
            const std::regex row("name=\"wavelength\"[^>]*>([0-9]+)<.*?name=\"systembaseline\"[^>]*>([^<]*)<");
            for (auto it = std::sregex_iterator(xml.begin(), xml.end(), row); it != std::sregex_iterator(); ++it) {
                read.wavelengths.push_back(static_cast<std::uint32_t>(std::stoul((*it)[1].str())) * 10);
                read.values.push_back((*it)[2].str());
            }
            return read;
        },
        true);
}

// The production's initial history entry (PFSHIE) over the PC link: a
// baseline read that failed leaves the entry's baseline text empty, with its
// log line, and the command still answers "A" for the stored entry.
template <const char* Edition> struct InitialEntrySeries : fitest::FiRig, ::testing::WithParamInterface<SeriesRow>
{
    InitialEntrySeries() { cell.edition = Edition; }

    void runRow()
    {
        const bool vis = std::string(Edition) == "vis";
        testsupport::EditionFor edition(vis ? 1 : 2);
        ASSERT_EQ(ask("YM"), "YMOK");
        runBaselineRow(
            GetParam().astray, baselineSeries(vis ? 3300 : 1900, 10000),
            [&](const std::string& lines) { return cellControl(lines); },
            [&] {
                testsupport::ChannelLogCapture always(core::log::log_channel_ALWAYS(), "pfshie");
                pc->send("PFSHIE\r\n");
                const std::string reply = readLine(300000);
                SeriesRead read;
                read.answer = reply.size() >= 2 ? reply.substr(0, reply.size() - 2) : "<none>";
                EXPECT_EQ(read.answer, "PFSHIE A");
                const auto entries = history();
                EXPECT_EQ(entries.size(), 1u);
                const std::string baseline = entries.empty() ? std::string() : entries.front().m_baseline_adjust_value;
                const bool failed = always.text().find("get System Baseline failed.") != std::string::npos;
                read.given = !baseline.empty() && !failed;
                if (failed)
                    read.answer += " (logged: get System Baseline failed.)";
                std::stringstream values(baseline);
                for (std::string value; std::getline(values, value, ',');)
                    read.values.push_back(value);
                return read;
            },
            false);
    }
};

constexpr char kUvEdition[] = "uv";
constexpr char kVisEdition[] = "vis";
using InitialEntrySeriesUv = InitialEntrySeries<kUvEdition>;
using InitialEntrySeriesVis = InitialEntrySeries<kVisEdition>;

TEST_P(InitialEntrySeriesUv, Baseline)
{
    runRow();
}

TEST_P(InitialEntrySeriesVis, Baseline)
{
    runRow();
}

// The two adjustments' answers streamed in packages ("CDKC", "CSBL"),
// through the adjustment step in a job on the real cell component, as the
// online adjustment screen runs it: what reaches the screen (the verdict,
// and the results it stores in the method and enters in the history) and
// the error popups. A failed adjustment still enters the history with the
// values that came: refused means told as failed, no dark current but the
// second package's (gains 4 to 7), and each baseline value under its own
// wavelength.
struct AdjustmentSeries : ::testing::TestWithParam<SeriesRow>
{
    SeriesRead adjust(steptest::StepRig& rig, bool darkCurrent)
    {
        method::Method adjustment =
            darkCurrent ? testsupport::makeMethod("Z01", "Dark current", eAnalysisTypeid_AnalysisType_Darkcurrent)
                        : testsupport::makeMethod("Y01", "System baseline", eAnalysisTypeid_AnalysisType_Systembaseline);
        MFAdjustmentRecord& record = steptest::add<method::MF_Adjustment>(adjustment)->getRecord();
        if (darkCurrent)
            record.m_adjustType = eAdjustment_Darkcurrent;
        const std::size_t popupsBefore = rig.reactions.popups().size();
        testsupport::ScreenStandIn screen(rig.jobs());
        const steptest::Finished end = steptest::runToEnd(rig, adjustment, 1, screen, kWholeSeriesWaitMs);
        EXPECT_TRUE(end.removed);
        SeriesRead read;
        read.given = steptest::lastArgs(screen, "signal_boolean_result").value(0).toBool();
        read.answer = read.given ? "Status OK" : "Status ERROR";
        const auto popups = rig.reactions.popups();
        for (std::size_t i = popupsBefore; i < popups.size(); ++i)
            read.answer += ", popup " + std::to_string(popups[i].first) + "/" + std::to_string(popups[i].second);
        const QVector<QString> results =
            steptest::lastArgs(screen, "signal_results").value(0).value<QVector<QString>>();
        for (const QString& result : results) {
            if (result.isEmpty())
                continue;
            if (darkCurrent) {
                for (const QString& value : result.split(','))
                    read.values.push_back(value.toStdString());
            } else {
                // "nm,value" a wavelength.
                read.wavelengths.push_back(static_cast<std::uint32_t>(result.section(',', 0, 0).toUInt() * 10));
                read.values.push_back(result.section(',', 1).toStdString());
            }
        }
        return read;
    }

    void runRow(bool darkCurrent)
    {
        testsupport::EditionFor uv(2);
        steptest::StepRig rig;
        ASSERT_TRUE(rig.ready());
        const Astray astray = GetParam().astray;
        const std::vector<std::string> runs = streamRuns(astray, darkCurrent ? "CDKC" : "CSBL");
        for (std::size_t run = 0; run < runs.size(); ++run) {
            SCOPED_TRACE("run " + std::to_string(run + 1) + ": " + runs[run]);
            ASSERT_TRUE(rig.cellControl(runs[run]));
            judge(adjust(rig, darkCurrent), darkCurrent);
            // The cell is ready for the next look at once: nothing of the
            // answer just refused is awaited.
            testsupport::ChannelLogCapture device(core::log::log_channel_DEVICE(), "cuvette", 0x000FFFFFu);
            bool ok = false;
            std::uint8_t position = 0;
            rig.cell.proxy->getCuvettePos(ok, position);
            EXPECT_TRUE(ok);
            EXPECT_NE(device.text().find("getcuvettepos to sleep? 0"), std::string::npos) << device.text();
        }
    }

    void judge(const SeriesRead& read, bool darkCurrent)
    {
        const Astray astray = GetParam().astray;
        std::printf("  -> %s\n", describe(read).c_str());
        // Whatever is kept is a value as the cell measured it.
        for (const std::string& value : read.values)
            EXPECT_TRUE(std::regex_match(value, std::regex("-?[0-9]+(\\.[0-9]+)?"))) << describe(read);
        const auto series = baselineSeries(1900, 10000);
        if (astray == Astray::Nothing || astray == Astray::TwoInOneRead || astray == Astray::Repeated) {
            EXPECT_EQ(read.answer, "Status OK");
            if (darkCurrent) {
                ASSERT_EQ(read.values.size(), 4u) << describe(read);
                // The cell's dark currents of gains 4 to 7: 240, doubling a gain.
                for (std::size_t i = 0; i < 4; ++i)
                    EXPECT_NEAR(std::atof(read.values[i].c_str()), 240.0 * (1 << i), 0.05 * 240.0 * (1 << i))
                        << describe(read);
            } else {
                EXPECT_EQ(read.wavelengths, series);
                EXPECT_EQ(read.values.size(), series.size());
            }
            return;
        }
        EXPECT_FALSE(read.given) << describe(read);
        if (darkCurrent) {
            EXPECT_TRUE(read.values.empty()) << describe(read);
        } else if (astray == Astray::SecondLeftOut) {
            // Each value that came under its own wavelength, the package left out missing.
            EXPECT_TRUE(std::includes(series.begin(), series.end(), read.wavelengths.begin(), read.wavelengths.end()))
                << describe(read);
            EXPECT_LT(read.wavelengths.size(), series.size()) << describe(read);
        } else {
            ASSERT_LE(read.wavelengths.size(), series.size());
            EXPECT_EQ(read.wavelengths, std::vector<std::uint32_t>(series.begin(), series.begin() + read.wavelengths.size()));
        }
        // An answer whose end never came ends with the watchdog's error; no
        // other fault stops the instrument.
        if (astray == Astray::LastLost) {
            EXPECT_NE(read.answer.find("popup 52/231"), std::string::npos) << describe(read);
        } else {
            EXPECT_EQ(read.answer.find("popup 52/231"), std::string::npos) << describe(read);
        }
    }
};

TEST_P(AdjustmentSeries, DarkCurrent)
{
    runRow(true);
}

TEST_P(AdjustmentSeries, SystemBaseline)
{
    runRow(false);
}

INSTANTIATE_TEST_SUITE_P(Rows, SeriesTable, ::testing::ValuesIn(kSeriesRows), seriesRowName);
INSTANTIATE_TEST_SUITE_P(Rows, InitialEntrySeriesUv, ::testing::ValuesIn(kSeriesRows), seriesRowName);
INSTANTIATE_TEST_SUITE_P(Rows, InitialEntrySeriesVis, ::testing::ValuesIn(kSeriesRows), seriesRowName);
INSTANTIATE_TEST_SUITE_P(Rows, AdjustmentSeries, ::testing::ValuesIn(kSeriesRows), seriesRowName);
INSTANTIATE_TEST_SUITE_P(StreamRows, AdjustmentSeries, ::testing::ValuesIn(kStreamRows), seriesRowName);

} // namespace
