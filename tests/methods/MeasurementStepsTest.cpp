// The measuring steps (photometric, scan, coded test) measure samples in jobs against the
// simulated cell, whose sample has
// A(nm) = 0.05 + 0.8 e^-((nm-546)/40)^2 + 0.3 e^-((nm-260)/25)^2;
// the recording stand-in plays the screens. The value rules are checked on
// their own.

#include "importexport/FactoryMethods.h"
#include "methods/MeasuringRun.h"
#include "methods/helper/MethodHelper.h"
#include "methods/step_play.h"
#include "methods/steps/MF_Calculation.h"
#include "methods/steps/MF_Color.h"
#include "methods/steps/MF_PeakValley.h"
#include "methods/steps/MF_PerformanceTest.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_Quantification.h"
#include "methods/steps/MF_Scan.h"
#include "methods/steps/MF_Service.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <pugixml.hpp>

#include <cmath>
#include <functional>
#include <map>

using namespace steptest;
using testsupport::ScreenStandIn;

namespace {

double roundedTo(double value, int places)
{
    const double scale = std::pow(10.0, places);
    return std::round(value * scale) / scale;
}

// A scan method over the range (nm) with a peak and valley search over it.
method::Method scanMethod(const std::string& id, const char* lower, const char* upper, const char* step)
{
    method::Method m = testsupport::makeMethod(id, "Scan " + id, eAnalysisTypeid_AnalysisType_Scan);
    add<method::MF_OpticalPath>(m)->getRecord().m_cuvettePosition = eCuvettePosition_10mm;
    MFWavePathRecord& wave = add<method::MF_WavePath>(m)->getRecord();
    wave.m_minWavelength = decfloat(lower);
    wave.m_maxWavelength = decfloat(upper);
    wave.m_step = decfloat(step);
    add<method::MF_Blank>(m);
    MFPeakValleyRecord& search = add<method::MF_PeakValley>(m)->getRecord();
    search.m_peakvalleyType = ePeakValleyType_Both;
    search.m_minDetect = decfloat(lower);
    search.m_maxDetect = decfloat(upper);
    add<method::MF_Scan>(m);
    return m;
}

} // namespace

TEST(MeasuringValues, CorrectedLimitedAndRoundedTexts)
{
    using method::measuring::convertValue;
    using method::measuring::ValueRules;
    const auto rules = [](int unit, bool correction, const char* a = "0", const char* t = "0") {
        ValueRules r;
        r.unit = unit;
        r.correctionStep = correction;
        r.absorbanceCorr = decfloat(a);
        r.transmittanceCorr = decfloat(t);
        return r;
    };
    const struct
    {
        ValueRules rules;
        const char* text;
        const char* result;
    } cases[] = {
        {rules(1, false), "0.85049", "0.850"},
        {rules(1, false), "0.8505", "0.850"}, // half even
        {rules(1, false), "7.2", "5.000"},
        {rules(1, false), "-4", "-3.000"},
        {rules(1, false), "-0.0001", "0.000"},
        {rules(1, false), "E12", "NaN"},
        {rules(1, true, "0.050"), "0.8504", "0.800"},
        {rules(1, true, "0.050"), "none", "NaN"},
        {rules(2, false), "14.125", "14.12"},
        {rules(2, false), "0.0001", "0.00"},
        {rules(2, true, "0", "50.00"), "14.13", "28.26"},
        {rules(2, true, "0", "0.00"), "14.13", "100000.00"},
        {rules(3, false), "0.8504/14.127", "0.850 / 14.13"},
        {rules(3, false), "0.8504", "0.850 / NaN"},
        {rules(3, false), "/14.127", "NaN / 14.13"},
        {rules(9, false), "raw", "raw"},
        // How a text reads: blanks and a sign, an exponent, what is no number.
        {rules(1, false), " \t+0.8504 ", "0.850"},
        {rules(1, false), ".5", "0.500"},
        {rules(1, false), "2.", "2.000"},
        {rules(1, false), "25E-1", "2.500"},
        {rules(1, false), "inf", "5.000"},
        {rules(1, false), "1e400", "NaN"},
        {rules(1, false), "+-1", "NaN"},
        {rules(1, false), "1.2.3", "NaN"},
        {rules(1, false), ".", "NaN"},
        {rules(1, false), " ", "NaN"},
        {rules(1, false), "0.00000000000000000000000000000000000000000012", "0.000"},
        {rules(2, false), "12345678901234567890123456789", "100000.00"},
    };
    for (const auto& c : cases) {
        const auto converted = convertValue(c.rules, c.text);
        EXPECT_EQ(converted.result, c.result) << c.text << " unit " << c.rules.unit;
        if (c.rules.unit == 1 || c.rules.unit == 2)
            EXPECT_EQ(converted.value.toString(), c.result) << c.text;
        else
            EXPECT_TRUE(converted.value.isNaN()) << c.text;
    }
}

TEST(PhotometricStep, MeasuresInEachUnitAgainstTheSavedBlank)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=1"));
    const double a = modelAbsorbance(546.0);
    const double t = 100.0 * std::pow(10.0, -a);
    const struct
    {
        int unit;
        const char* key;
        std::uint16_t unitWord;
    } units[] = {{1, "AbsorbanceResults", 1}, {2, "TransmittanceResults", 2}, {3, "BothResults", 0}};
    for (const auto& u : units) {
        method::Method m = photometricMethod("10" + std::to_string(u.unit),
                                             eAnalysisTypeid_AnalysisType_Photometric, {"546.0"});
        add<method::MF_Photometric>(m)->getRecord().m_unit = static_cast<EUnit>(u.unit);
        ScreenStandIn screen(rig.jobs());
        playMeasuringScreen(screen);
        const JobRun run = runMethod(rig, m, screen);
        EXPECT_EQ(run.status, "0") << u.key;
        const Stored stored = storedList(rig, run.job, u.key);
        ASSERT_EQ(stored.values.size(), 1u) << u.key;
        EXPECT_EQ(stored.unit, u.unitWord);
        const std::string& text = stored.values[0];
        if (u.unit == 1) {
            EXPECT_NEAR(std::stod(text), 0.850, 0.002) << text;
        }
        if (u.unit == 2) {
            EXPECT_NEAR(std::stod(text), t, 0.05) << text;
        }
        if (u.unit == 3) {
            const auto bar = text.find(" / ");
            ASSERT_NE(bar, std::string::npos) << text;
            EXPECT_NEAR(std::stod(text.substr(0, bar)), a, 0.002) << text;
            EXPECT_NEAR(std::stod(text.substr(bar + 3)), t, 0.05) << text;
            EXPECT_EQ(lastArgs(screen, "update_wavelength_A_value_1").value(0).toString().toStdString(),
                      text.substr(0, bar));
        }
        EXPECT_EQ(rig.run.savedValues({"S1"}, "Unit", nullptr, run.job),
                  std::vector<std::string>{std::to_string(u.unit)});
        EXPECT_FALSE(lastArgs(screen, "signal_stopButtonEnable").value(0).toBool());
    }
    const auto sent = rig.cellCommands("MSPL");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].rfind("MSPL<1,5460,", 0), 0u) << sent[0];
    EXPECT_EQ(sent[2].rfind("MSPL<3,5460,", 0), 0u) << sent[2];
    EXPECT_TRUE(rig.reactions.popups().empty());
}

TEST(PhotometricStep, CorrectsAtTheCorrectionWavelength)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=1"));
    method::Method m =
        photometricMethod("111", eAnalysisTypeid_AnalysisType_Photometric, {"600.0", "546.0"}, "840.0");
    add<method::MF_Photometric>(m);
    ScreenStandIn screen(rig.jobs());
    playMeasuringScreen(screen);
    const JobRun run = runMethod(rig, m, screen);
    EXPECT_EQ(run.status, "0");
    const auto sent = rig.cellCommands("MSPL");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_LT(sent[0].find("8400"), sent[0].find("5460")) << sent[0];
    EXPECT_LT(sent[0].find("5460"), sent[0].find("6000")) << sent[0];

    const double correction = roundedTo(modelAbsorbance(840.0), 3);
    const Stored stored = storedList(rig, run.job, "AbsorbanceResults");
    ASSERT_EQ(stored.values.size(), 2u);
    EXPECT_NEAR(std::stod(stored.values[0]), roundedTo(modelAbsorbance(546.0), 3) - correction, 0.002);
    EXPECT_NEAR(std::stod(stored.values[1]), roundedTo(modelAbsorbance(600.0), 3) - correction, 0.002);
    const auto corr = rig.run.savedValues({"S1"}, "AbsorbanceCorr", nullptr, run.job);
    ASSERT_EQ(corr.size(), 1u);
    EXPECT_NEAR(std::stod(corr[0]), correction, 0.002);
    EXPECT_EQ(lastArgs(screen, "update_lamada_A_value").value(0).toString().toStdString(), corr[0]);
    EXPECT_EQ(lastArgs(screen, "update_wavelength_A_value_2").value(0).toString().toStdString(),
              stored.values[1]);
}

TEST(PhotometricStep, SeriesCountTheirRunsUpToThePlannedNumber)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=1"));
    const struct
    {
        const char* id;
        int type;
        std::int16_t duration;
        std::int16_t interval;
        std::size_t runs;
    } series[] = {{"121", eAnalysisTypeid_AnalysisType_PhotometricDrift, 7, 2, 3},
                  {"122", eAnalysisTypeid_AnalysisType_PhotometricNoise, 2, 0, 2},
                  {"123", eAnalysisTypeid_AnalysisType_Color, 0, 0, 3}};
    std::size_t sent = 0;
    for (const auto& s : series) {
        method::Method m = photometricMethod(s.id, s.type, {"546.0"});
        if (s.type == eAnalysisTypeid_AnalysisType_Color) {
            add<method::MF_Color>(m); // scale 1, measured three times
        } else {
            MFPerformanceTestRecord& test = add<method::MF_PerformanceTest>(m)->getRecord();
            test.m_duration = s.duration;
            test.m_interval = s.interval;
        }
        add<method::MF_Photometric>(m);
        ScreenStandIn screen(rig.jobs());
        playMeasuringScreen(screen);
        const JobRun run = runMethod(rig, m, screen);
        EXPECT_EQ(run.status, "0") << s.id;
        EXPECT_EQ(storedList(rig, run.job, "AbsorbanceResults").values.size(), s.runs) << s.id;
        EXPECT_EQ(countOf(screen, "signal_measurement_finished"), s.runs - 1) << s.id;
        EXPECT_EQ(rig.cellCommands("MSPL").size(), sent + s.runs) << s.id;
        sent = rig.cellCommands("MSPL").size();
    }

    // A drift without interval plans no measurement: refused before the cell is asked.
    method::Method m = photometricMethod("124", eAnalysisTypeid_AnalysisType_PhotometricDrift, {"546.0"});
    add<method::MF_PerformanceTest>(m)->getRecord().m_duration = 60;
    add<method::MF_Photometric>(m);
    ScreenStandIn screen(rig.jobs());
    playMeasuringScreen(screen);
    const JobRun run = runMethod(rig, m, screen);
    EXPECT_EQ(run.status, "1");
    EXPECT_EQ(rig.cellCommands("MSPL").size(), sent);
    const auto popups = rig.reactions.popups();
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().first, 43u);
    EXPECT_EQ(lastArgs(screen, "signal_analysis_finished").value(0).toBool(), true);
}

namespace {

// An exported results file read back: the rack element, and per slot
// element, in order, the first value of each group.
struct ExportedRack
{
    explicit ExportedRack(const std::string& path)
    {
        if (!document.load_file(path.c_str()))
            return;
        rack = document.child("orv-db").child("rack");
        for (pugi::xml_node slot : rack.children("slot")) {
            std::map<std::string, std::string> groups;
            for (pugi::xml_node group : slot.children("group"))
                groups[group.attribute("id").value()] = group.first_child().child_value("val");
            slots.push_back(std::move(groups));
        }
    }
    pugi::xml_document document;
    pugi::xml_node rack;
    std::vector<std::map<std::string, std::string>> slots;
};

} // namespace

TEST(PhotometricStep, AFinishedSeriesIsExportedSampleBySampleWithItsStatistics)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=1"));
    method::Method m = photometricMethod("101", eAnalysisTypeid_AnalysisType_Photometric, {"546.0"});
    add<method::MF_Photometric>(m);
    add<method::MF_EndOfMethod>(m);
    ASSERT_TRUE(rig.storeMethod(m));
    ScreenStandIn screen(rig.jobs());
    playMeasuringScreen(screen);
    const Finished end = runToEnd(rig, m, 2, screen);
    ASSERT_TRUE(end.removed);
    ASSERT_EQ(end.status, "0");

    testsupport::TempDir dir;
    ASSERT_TRUE(rig.run.withSavedRack([&](result::ResultRack& rack) {
        // The series in the context of a job: its own rack, the samples in
        // the list's order, which need not be the rack's.
        sample::SampleList series;
        series.addSample(std::make_unique<sample::Sample>("S2"));
        series.addSample(std::make_unique<sample::Sample>("S1"));
        job::JobExecutionContext ctx;
        ctx.addResultRack(&rack, std::string());
        ctx.setSamples(&series);
        MethodHelper::addSlotResultDecimal(ctx, "Statistics", "AbsorbanceMean", decfloat("0.850"), 1, 0);
        // The cell measured both samples alike: a note tells their slots apart.
        MethodHelper::addSlotResultString(ctx, "S1", "Note", "first", 0, 0);
        MethodHelper::addSlotResultString(ctx, "S2", "Note", "second", 0, 0);
        const result::ResultHelper stored(&rack);
        ASSERT_TRUE(MethodHelper::exportResultsToFile(ctx, dir.file("series.xml")));

        const ExportedRack exported(dir.file("series.xml"));
        const auto& slots = exported.slots;
        ASSERT_EQ(slots.size(), 3u);
        EXPECT_EQ(std::string(exported.rack.attribute("analysisType").value()), "1");
        EXPECT_TRUE(exported.rack.child("method").empty()) << "results only";
        const char* names[] = {"S2", "S1"};
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(names[i]);
            const std::string absorbance = stored.getResultText(names[i], "AbsorbanceResults");
            ASSERT_FALSE(absorbance.empty());
            EXPECT_EQ(slots[i].at("AbsorbanceResults"), absorbance);
            EXPECT_EQ(slots[i].at("MethodID"), "101");
        }
        EXPECT_EQ(slots[0].at("Note"), "second");
        EXPECT_EQ(slots[1].at("Note"), "first");
        EXPECT_EQ(slots[2], (std::map<std::string, std::string>{{"AbsorbanceMean", "0.850"}}));

        // Without a sample list only the statistics; without the rack, or
        // where no file can be written, nothing.
        ctx.setSamples(nullptr);
        ASSERT_TRUE(MethodHelper::exportResultsToFile(ctx, dir.file("statistics.xml")));
        EXPECT_EQ(ExportedRack(dir.file("statistics.xml")).slots.size(), 1u);
        EXPECT_FALSE(MethodHelper::exportResultsToFile(ctx, dir.file("missing/series.xml")));
        ctx.removeResultRack(std::string());
        EXPECT_FALSE(MethodHelper::exportResultsToFile(ctx, dir.file("none.xml")));
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir.file("none.xml"))));
    }));
}

// Long: each failing run is given up after the cell's watchdog's 20 s
// without progress (a silent cell with its time-out, a stream stopped part
// way refused as an answer that did not come whole); one rig serves the
// three runs, the cell answering well again between them.
TEST(MeasuringSteps, ACellThatFailsMidRunStopsTheCellAndKeepsNoResults)
{
    // The cell fails from the measurement on: its mode is switched before the
    // screen lets the measurement start (after the blank).
    const struct
    {
        const char* mode;
        const char* start; // the code of the run the cell fails in
        bool running;      // the cell's operation still runs when the step sees the error
    } cases[] = {
        {"silent", "MSPL", true}, {"stop-mid-stream", "MSPL", true}, {"stop-mid-stream", "SSPL", true}};
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=1"));
    for (const auto& c : cases) {
        const std::string what = std::string(c.start) + " " + c.mode;
        const std::size_t popupsBefore = rig.reactions.popups().size();
        const bool scan = std::string(c.start) != "MSPL";
        const std::string id = std::to_string(131 + (&c - cases));
        method::Method m =
            scan ? scanMethod(id, "500.0", "600.0", "1.0")
                 : photometricMethod(id, eAnalysisTypeid_AnalysisType_Photometric, {"546.0", "600.0"});
        if (!scan)
            add<method::MF_Photometric>(m);
        ScreenStandIn screen(rig.jobs());
        bool switched = false;
        playMeasuringScreen(screen, [&] {
            if (!switched)
                switched = rig.cellControl(std::string("mode=") + c.mode);
        });
        const JobRun run = runMethod(rig, m, screen);
        EXPECT_TRUE(switched) << what;
        EXPECT_EQ(run.status, "1") << what;
        EXPECT_GT(rig.reactions.popups().size(), popupsBefore) << what;
        EXPECT_TRUE(storedList(rig, run.job, "AbsorbanceResults").values.empty()) << what;
        EXPECT_TRUE(storedList(rig, run.job, "Wavelengths").values.empty()) << what;
        EXPECT_EQ(rig.run.savedValues({"S1"}, "PeaksStat", nullptr, run.job), std::vector<std::string>{"-"})
            << what;
        const auto commands = rig.cell.rig.commands();
        const auto started = std::find_if(commands.rbegin(), commands.rend(), [&](const std::string& line) {
            return line.rfind(c.start, 0) == 0;
        });
        ASSERT_NE(started, commands.rend()) << what;
        if (c.running) {
            EXPECT_TRUE(std::any_of(commands.rbegin(), started,
                                    [](const std::string& line) { return line.rfind("STPM", 0) == 0; }))
                << what << ": the cell is stopped after the run";
        }
        // The next run starts on a cell that answers well and is idle.
        ASSERT_TRUE(rig.cellControl("mode=normal")) << what;
        ASSERT_TRUE(periphtest::eventually(
            [&] { return rig.cell.cell->delegate()->state() == device::component::eMeasureCellStateIdle; },
            60000))
            << what;
    }
}

// A batch of values the steps take (photometric, coded test, scan): one
// value that is no number refuses the whole batch, and the operation's end
// with it; nothing of it is handed on.
TEST(MeasuringValues, ABatchWithAValueThatIsNoNumberIsRefusedWhole)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    const struct
    {
        std::vector<std::string> values;
        bool taken;
    } cases[] = {
        {{"0.850", "-0.012"}, true},
        {{"0.1234/75.12"}, true},
        {{"0.850", "x"}, false},
        {{"nan"}, false},
        {{"inf"}, false},
        {{"1e3"}, false},
        {{" 0.5"}, false},
        {{"0.1/x"}, false},
        {{""}, false},
    };
    job::JobExecutionContext ctx;
    method::StepWait wait(ctx);
    for (const auto& c : cases) {
        const std::string what = ::testing::PrintToString(c.values);
        measuring::RunFutures run;
        run.start(wait, core::future<errorhandling::ErrInfo>(),
                  core::future<device::component::MeasureCellProxy::SresultObtained>());
        device::component::MeasureCellProxy::SresultObtained batch;
        for (std::size_t i = 0; i < c.values.size(); ++i)
            batch._values.push_back({static_cast<std::uint32_t>(5460 + i), c.values[i]});
        batch._last = true;
        ASSERT_TRUE(run.values.set(batch));
        ASSERT_TRUE(run.run.set(errorhandling::ErrInfo()));
        std::vector<std::string> taken;
        const auto take = [&](const device::component::MeasureCellProxy::SwaveValue& v) {
            taken.push_back(v._value);
        };
        EXPECT_EQ(run.takeBatch(wait, *rig.cell.proxy, take), c.taken) << what;
        EXPECT_EQ(taken, c.taken ? c.values : std::vector<std::string>()) << what;
        EXPECT_EQ(run.valuesOver(), false) << what;
        const errorhandling::ErrInfo end = run.takeEnd(wait, *rig.cell.proxy, take, 1);
        EXPECT_EQ(end.isError(), !c.taken) << what;
        if (!c.taken) {
            EXPECT_TRUE(end.equals(errorhandling::errCellInvalidCommand, 94)) << what;
        }
    }
}

namespace {

// A measurement whose answer the cell's adapter refuses, in the flow of a
// method: the fault the simulated cell is given, the method, and the
// screen's flags (a standard of a calibration curve).
struct RefusedFlow
{
    const char* what;
    const char* fault;
    std::function<method::Method()> method;
    std::function<void(ScreenStandIn&)> screen = {};
    // Measured again, a flow whose run ends with a status of its own (a
    // standard ends its method; a performance test judges a bench its
    // blank of the same holder makes no good one) stores that many values;
    // 0: the others, whose run ends well.
    std::size_t againValues = 0;
};

method::Method photometricOf(const char* id)
{
    method::Method m = photometricMethod(id, eAnalysisTypeid_AnalysisType_Photometric, {"546.0", "600.0"});
    add<method::MF_Photometric>(m);
    return m;
}

// A quantification by calibration curve at 546.0 nm corrected at 840.0 nm
// (an answer in two packages), as its standards are measured: the online
// screen measures a standard (its flag).
method::Method curveOf(const char* id)
{
    method::Method m = photometricMethod(id, eAnalysisTypeid_AnalysisType_Quantification, {"546.0"}, "840.0");
    stepOf<method::MF_WavePath>(m)->getRecord().m_lamdaMeasure = decfloat("546.0");
    MFQuantificationRecord& q = add<method::MF_Quantification>(m)->getRecord();
    q.m_datapoint_1 = "1,,0.200";
    add<method::MF_Photometric>(m)->getRecord().m_unit = eUnitid_Unit_absorbance;
    add<method::MF_Calculation>(m)->getRecord().m_calculationType = eCalculationType_curve;
    return m;
}

const auto kStandard = [](ScreenStandIn& screen) { screen.setCurveParamMeasure(true); };

// The factory's performance test of that id.
method::Method performanceOf(const char* id)
{
    for (const auto& m : importexport::serviceMethods()) {
        std::string methodId;
        if (MethodHelper::getMethodId(*m, methodId) && methodId == id)
            return *m;
    }
    ADD_FAILURE() << id;
    return method::Method();
}

// Each flow fails the measurement it reaches, and that alone: the job ends
// with the step's error, the only popup asked for tells a refused answer (a
// failed measurement to try again, never a hardware error that wants a
// restart), the screen hears that the measurement failed and that its
// analysis ended (no stop nobody made, no screen left measuring), nothing
// is stored or shown, no saved blank is written and nothing that is no
// number is sent to the cell. The same method measured again then is
// measured whole.
void failEachAlone(const std::vector<RefusedFlow>& flows, const std::string& edition = "uv")
{
    StepRig rig("normal", edition);
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=1"));
    for (const RefusedFlow& c : flows) {
        const std::size_t popupsBefore = rig.reactions.popups().size();
        const std::size_t commandsBefore = rig.cell.rig.commands().size();
        ASSERT_TRUE(rig.cellControl(c.fault)) << c.what;
        ScreenStandIn screen(rig.jobs());
        if (c.screen)
            c.screen(screen);
        playMeasuringScreen(screen);
        const JobRun run = runMethod(rig, c.method(), screen);
        const auto popups = rig.reactions.popups();
        std::printf("  %s (%s): status %s, %zu popups\n", c.what, c.fault, run.status.c_str(),
                    popups.size() - popupsBefore);
        EXPECT_EQ(run.status, "1") << c.what;
        ASSERT_GT(popups.size(), popupsBefore) << c.what;
        for (std::size_t i = popupsBefore; i < popups.size(); ++i) {
            errorhandling::ErrInfo told;
            told.SetErrInfo(popups[i].first, popups[i].second);
            EXPECT_TRUE(told.isRefusedAnswer())
                << c.what << ": popup " << popups[i].first << "/" << popups[i].second;
        }
        // Failed first, then the end: the screen goes to its result.
        const std::vector<std::string> names = screen.signalNames();
        const auto failed = std::find(names.begin(), names.end(), "signal_analysis_failed");
        EXPECT_NE(failed, names.end()) << c.what;
        EXPECT_NE(std::find(failed, names.end(), "signal_analysis_finished"), names.end()) << c.what;
        for (const char* key : {"AbsorbanceResults", "TransmittanceResults", "BothResults", "Wavelengths"})
            EXPECT_TRUE(storedList(rig, run.job, key).values.empty()) << c.what << ": " << key;
        for (const auto& raised : screen.raised()) {
            EXPECT_NE(raised.signal, "signal_results") << c.what << ": a result of a failed measurement";
            for (const QVariant& arg : raised.args) {
                const QString text = arg.toString();
                EXPECT_TRUE(!text.contains("NaN", Qt::CaseInsensitive) && text != "x")
                    << c.what << ": " << raised.signal << " " << text.toStdString();
            }
        }
        const MFBlankRecord blank = savedBlankRecord(rig, run.job);
        if (std::string(c.fault).find("MBLK") != std::string::npos) {
            EXPECT_TRUE(blank.m_content_1.empty()) << c.what << ": " << blank.m_content_1;
            EXPECT_TRUE(blank.m_remeasureBlank) << c.what;
        }
        EXPECT_EQ(blank.m_content_1.find('x'), std::string::npos) << c.what << ": " << blank.m_content_1;
        const auto commands = rig.cell.rig.commands();
        for (std::size_t i = commandsBefore; i < commands.size(); ++i)
            EXPECT_FALSE(sendsNoNumber(commands[i])) << c.what << ": " << commands[i];
        ASSERT_TRUE(rig.cellControl("spoil=\nlose=")) << c.what;
        ASSERT_TRUE(periphtest::eventually(
            [&] { return rig.cell.cell->delegate()->state() == device::component::eMeasureCellStateIdle; },
            60000))
            << c.what;

        // Measured again (the method as stored): whole, and no popup.
        const std::size_t popupsNow = rig.reactions.popups().size();
        ScreenStandIn again(rig.jobs());
        if (c.screen)
            c.screen(again);
        playMeasuringScreen(again);
        method::Method m = c.method();
        add<method::MF_EndOfMethod>(m);
        JobRun next;
        next.job = rig.run.startOn(m, 1, &again);
        EXPECT_TRUE(rig.run.jobs.reaches(next.job, job::eJobStateRemoved)) << c.what;
        rig.run.savedValues({"S1"}, "MethodID", &next.status, next.job);
        if (c.againValues != 0)
            EXPECT_EQ(storedList(rig, next.job, "AbsorbanceResults").values.size(), c.againValues) << c.what;
        else
            EXPECT_EQ(next.status, "0") << c.what << ": measured again";
        EXPECT_EQ(rig.reactions.popups().size(), popupsNow) << c.what << ": measured again";
        EXPECT_EQ(countOf(again, "signal_analysis_failed"), 0u) << c.what << ": measured again";
    }
}

// The measuring streams: one answer of the cell refused, a value that is no
// number ("x" in a well-formed frame) or its first package lost on the line.
std::vector<RefusedFlow> refusedAnswers()
{
    return {
        {"a photometric sample", "spoil=MSPL@first", [] { return photometricOf("141"); }},
        {"a photometric sample's first package lost", "lose=MSPL@1", [] { return photometricOf("146"); }},
        {"a blank", "spoil=MBLK@first", [] { return photometricOf("142"); }},
        {"a scan point", "spoil=SSPL@middle", [] { return scanMethod("143", "500.0", "600.0", "1.0"); }},
        {"a scan's first package lost", "lose=SSPL@1",
         [] { return scanMethod("147", "500.0", "600.0", "1.0"); }},
        {"a scan's blank", "spoil=SBLK@middle", [] { return scanMethod("148", "500.0", "600.0", "1.0"); }},
        {"a kit's zero", "spoil=MBLK@first", [] { return codedTestMethod("504"); }},
        {"a kit's sample", "spoil=MSPL@first", [] { return codedTestMethod("505"); }},
        {"a standard of a curve", "spoil=MSPL@first", [] { return curveOf("321"); }, kStandard, 1},
        {"a performance test's reading", "spoil=MSPL@first", [] { return performanceOf("701"); }, {}, 5},
    };
}

} // namespace

TEST(MeasuringSteps, ARefusedAnswerFailsItsMeasurementAloneAndTheNextIsWhole)
{
    failEachAlone(refusedAnswers());
}

TEST(MeasuringSteps, ARefusedAnswerFailsItsMeasurementAloneOnTheVisEditionToo)
{
    failEachAlone(refusedAnswers(), "vis");
}

// An answer in several packages whose last one never comes did not come
// whole: one failed measurement as the others, once the cell's no-progress
// watchdog would have given it up (long: about 20 s a flow), never that
// watchdog's hardware error. An answer of which nothing came is the cell
// fallen silent (ACellThatFailsMidRunStopsTheCellAndKeepsNoResults).
namespace {

std::vector<RefusedFlow> lostLastPackages()
{
    return {
        {"a photometric sample", "lose=MSPL@last", [] { return photometricOf("149"); }},
        {"a blank", "lose=MBLK@last", [] { return photometricOf("150"); }},
        {"a scan", "lose=SSPL@last", [] { return scanMethod("151", "500.0", "600.0", "1.0"); }},
        {"a scan's blank", "lose=SBLK@last", [] { return scanMethod("152", "500.0", "600.0", "1.0"); }},
        {"a kit's zero", "lose=MBLK@last", [] { return codedTestMethod("507"); }},
        {"a kit's sample", "lose=MSPL@last", [] { return codedTestMethod("508"); }},
        {"a standard of a curve", "lose=MSPL@last", [] { return curveOf("322"); }, kStandard, 1},
        {"a performance test's reading", "lose=MSPL@last", [] { return performanceOf("702"); }, {}, 5},
    };
}

} // namespace

TEST(MeasuringSteps, AnAnswerWhoseLastPackageIsLostFailsItsMeasurementAloneAndTheNextIsWhole)
{
    failEachAlone(lostLastPackages());
}

TEST(MeasuringSteps, AnAnswerWhoseLastPackageIsLostFailsItsMeasurementAloneOnTheVisEditionToo)
{
    failEachAlone(lostLastPackages(), "vis");
}

TEST(ScanStep, ScansTheRangeAgainstTheBlankAndFindsPeaksAndValleys)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=1"));
    ScreenStandIn screen(rig.jobs());
    playMeasuringScreen(screen);
    const JobRun run = runMethod(rig, scanMethod("201", "500.0", "600.0", "1.0"), screen);
    EXPECT_EQ(run.status, "0");
    EXPECT_TRUE(rig.reactions.popups().empty());

    // The blank goes out first, in requests of at most 50 records.
    const auto blanks = rig.cellCommands("WBLK");
    ASSERT_EQ(blanks.size(), 3u);
    EXPECT_EQ(blanks[0].rfind("WBLK<5000,", 0), 0u) << blanks[0];
    EXPECT_EQ(std::count(blanks[1].begin(), blanks[1].end(), ','), 99) << blanks[1];
    EXPECT_EQ(blanks[2].rfind("WBLK<6000,", 0), 0u) << blanks[2];
    const auto commands = rig.cell.rig.commands();
    const auto lastBlank = std::find_if(commands.rbegin(), commands.rend(),
                                        [](const std::string& line) { return line.rfind("WBLK", 0) == 0; });
    const auto scan = std::find_if(commands.rbegin(), commands.rend(),
                                   [](const std::string& line) { return line.rfind("SSPL", 0) == 0; });
    ASSERT_NE(scan, commands.rend());
    EXPECT_LT(scan, lastBlank) << "the scan starts after the last blank request";

    const Stored wavelengths = storedList(rig, run.job, "Wavelengths");
    const Stored values = storedList(rig, run.job, "AbsorbanceResults");
    ASSERT_EQ(wavelengths.values.size(), 101u);
    ASSERT_EQ(values.values.size(), 101u);
    EXPECT_EQ(wavelengths.unit, eUnitid_Unit_nm);
    EXPECT_EQ(wavelengths.values.front(), "500.0");
    EXPECT_EQ(wavelengths.values.back(), "600.0");
    for (std::size_t i = 0; i < 101; ++i)
        EXPECT_NEAR(std::stod(values.values[i]), modelAbsorbance(500.0 + double(i)), 0.002) << i;
    EXPECT_EQ(countOf(screen, "updateData"), 101u);

    EXPECT_EQ(rig.run.savedValues({"S1"}, "PeaksStat", nullptr, run.job), std::vector<std::string>{"1"});
    const Stored peaks = storedList(rig, run.job, "PeakWavelengths");
    ASSERT_EQ(peaks.values.size(), 1u);
    EXPECT_NEAR(std::stod(peaks.values[0]), 546.0, 2.0);
    EXPECT_EQ(storedList(rig, run.job, "ValleyWavelengths").values,
              (std::vector<std::string>{"501.0", "599.0"}));
    EXPECT_EQ(storedList(rig, run.job, "PeakResults").values.size(), 1u);
    EXPECT_EQ(countOf(screen, "setPeaksValleys"), 1u);
}

TEST(ScanStep, RefusesARangeItCannotScan)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    method::Method m = testsupport::makeMethod("202", "Scan down", eAnalysisTypeid_AnalysisType_Scan);
    MFWavePathRecord& wave = add<method::MF_WavePath>(m)->getRecord();
    wave.m_minWavelength = decfloat("600.0");
    wave.m_maxWavelength = decfloat("500.0");
    add<method::MF_Scan>(m);
    ScreenStandIn screen(rig.jobs());
    const JobRun run = runMethod(rig, m, screen);
    EXPECT_EQ(run.status, "1");
    EXPECT_TRUE(rig.cellCommands("SSPL").empty());
    const auto popups = rig.reactions.popups();
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().first, 43u);
}

namespace {

// The measuring steps in the job tests below, each measuring 546.0 nm (the
// photometric and coded test corrected at 840.0 nm) or scanning 500.0 to
// 600.0 nm.
struct MeasuringStep
{
    const char* what;
    std::function<method::Method(const std::string& id)> method;
    const char* run;        // the command of its run
    const char* firstValue; // the signal of the run's first value
};

std::vector<MeasuringStep> measuringSteps()
{
    return {{"photometric",
             [](const std::string& id) {
                 method::Method m =
                     photometricMethod(id, eAnalysisTypeid_AnalysisType_Photometric, {"546.0"}, "840.0");
                 add<method::MF_Photometric>(m);
                 return m;
             },
             "MSPL", "update_lamada_A_value"},
            {"scan", [](const std::string& id) { return scanMethod(id, "500.0", "600.0", "1.0"); }, "SSPL",
             "updateData"},
            {"coded test", [](const std::string& id) { return codedTestMethod(id); }, "MSPL",
             "update_lamada_A_value"}};
}

// The screen's user starts the measurement (8113); from then on the cell
// holds back all but the first package of a streamed answer for a minute, so
// that what the test does at the run's first value happens while the run
// goes on (a stop of the cell drops what it held back).
void slowOnceMeasuring(StepRig& rig, ScreenStandIn& screen)
{
    playMeasuringScreen(screen, [&rig] { EXPECT_TRUE(rig.cellControl("pace=60000")); });
}

bool sentAfter(const std::vector<std::string>& commands, const std::string& first, const std::string& then)
{
    const auto at = std::find_if(commands.begin(), commands.end(),
                                 [&](const std::string& line) { return line.rfind(first, 0) == 0; });
    return std::any_of(at, commands.end(), [&](const std::string& line) { return line.rfind(then, 0) == 0; });
}

} // namespace

// Long: nine method runs (three kinds of measurement, three ends each), each
// with its blank; every step waits for the run's own events.
TEST(MeasuringSteps, StopsUserStopsAndCuvetteChangesDuringTheRunEndTheJob)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=1"));
    int id = 140;
    for (const MeasuringStep& step : measuringSteps()) {
        const struct
        {
            const char* what;
            std::uint16_t message; // 0: the lid is opened and the cuvette moved
            const char* signal;    // what the screen hears at the end
            const char* status;    // of the job: 1 failed, 2 stopped by the user
        } ends[] = {{"8115", kStop, nullptr, "1"},
                    {"8080", kUserStop, "signal_analysis_finished", "2"},
                    {"cuvette", 0, "signal_cuvette_pos_changed", "1"}};
        for (const auto& end : ends) {
            const std::string what = std::string(step.what) + " " + end.what;
            ScreenStandIn screen(rig.jobs());
            slowOnceMeasuring(rig, screen);
            auto acted = std::make_shared<bool>(false);
            screen.onSignalCall(step.firstValue, [&, acted] {
                if (*acted)
                    return;
                *acted = true;
                if (end.message != 0) {
                    screen.after(0, end.message);
                } else {
                    EXPECT_TRUE(rig.cellControl("lid=0"));
                }
            });
            // The cell's stream keeps its line busy: the holder is read once
            // the run has stopped for the open lid.
            screen.onSignalCall("signal_lid_detected", [&] {
                const QVariantList args = lastArgs(screen, "signal_lid_detected");
                if (end.message == 0 && !args.value(0).toBool() && !args.value(1).toBool()) {
                    EXPECT_TRUE(rig.cellControl("cuvette=1"));
                }
            });
            const std::size_t stopsBefore = rig.cellCommands("STPM").size();
            const JobRun run = runMethod(rig, step.method(std::to_string(++id)), screen);
            EXPECT_TRUE(*acted) << what;
            EXPECT_EQ(run.status, end.status) << what;
            EXPECT_GT(rig.cellCommands("STPM").size(), stopsBefore) << what;
            EXPECT_TRUE(storedList(rig, run.job, "AbsorbanceResults").values.empty()) << what;
            if (end.signal != nullptr) {
                EXPECT_GE(countOf(screen, end.signal), 1u) << what;
            }
            if (end.message == kUserStop) {
                EXPECT_TRUE(lastArgs(screen, "signal_analysis_finished").value(0).toBool()) << what;
            }
            ASSERT_TRUE(rig.cellControl("pace=20\nlid=1\ncuvette=0"));
        }
    }
}

TEST(MeasuringSteps, OpeningTheLidAbandonsTheRunAndClosingItMeasuresAgain)
{
    const double corrected = roundedTo(modelAbsorbance(546.0), 3) - roundedTo(modelAbsorbance(840.0), 3);
    const struct
    {
        MeasuringStep step;
        double expected;
        bool scans; // codes read with the lid open go to the screen
    } cases[] = {{measuringSteps()[0], corrected, false},
                 {measuringSteps()[2], modelAbsorbance(546.0), true}};
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=1"));
    int id = 144;
    for (const auto& c : cases) {
        ScreenStandIn screen(rig.jobs());
        slowOnceMeasuring(rig, screen);
        const std::size_t before = rig.cell.rig.commands().size();
        // The user opens the lid at the first value, (reads a code) and closes it.
        auto opened = std::make_shared<bool>(false);
        screen.onSignalCall(c.step.firstValue, [&, opened] {
            if (!*opened)
                *opened = rig.cellControl("lid=0");
        });
        screen.onSignalCall("signal_lid_detected", [&] {
            const QVariantList args = lastArgs(screen, "signal_lid_detected");
            if (args.value(0).toBool() || args.value(1).toBool())
                return;
            EXPECT_TRUE(rig.cellControl(c.scans ? "pace=20" : "pace=20\nlid=1"));
            if (c.scans) {
                EXPECT_TRUE(rig.scan("LOT-42"));
            }
        });
        screen.onSignalCall("signal_barcodeInfo", [&] { EXPECT_TRUE(rig.cellControl("lid=1")); });
        const JobRun run = runMethod(rig, c.step.method(std::to_string(++id)), screen);
        EXPECT_EQ(run.status, "0") << c.step.what;
        EXPECT_TRUE(rig.reactions.popups().empty()) << c.step.what;
        const Stored values = storedList(rig, run.job, "AbsorbanceResults");
        ASSERT_EQ(values.values.size(), 1u) << c.step.what;
        EXPECT_NEAR(std::stod(values.values[0]), c.expected, 0.002) << c.step.what;
        const auto all = rig.cell.rig.commands();
        const std::vector<std::string> commands(all.begin() + std::ptrdiff_t(before), all.end());
        EXPECT_EQ(std::count_if(commands.begin(), commands.end(),
                                [](const std::string& line) { return line.rfind("MSPL", 0) == 0; }),
                  2)
            << c.step.what;
        EXPECT_TRUE(sentAfter(commands, "MSPL", "STPM")) << c.step.what;
        EXPECT_TRUE(sentAfter(commands, "STPM", "RSCT"))
            << c.step.what << ": the cell is checked before the restart";
        if (c.scans) {
            EXPECT_EQ(lastArgs(screen, "signal_barcodeInfo").value(0).toByteArray().trimmed(),
                      QByteArray("LOT-42"));
        }
    }
}

TEST(MeasuringSteps, ThreeIncompleteRunsInARowFailTheSample)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=1"));
    int id = 150;
    for (const MeasuringStep& step : measuringSteps()) {
        ScreenStandIn screen(rig.jobs());
        playMeasuringScreen(screen, [&] { EXPECT_TRUE(rig.cellControl("mode=short-stream")); });
        const std::size_t before = rig.cellCommands(step.run).size();
        const JobRun run = runMethod(rig, step.method(std::to_string(++id)), screen);
        ASSERT_TRUE(rig.cellControl("mode=normal"));
        EXPECT_EQ(run.status, "1") << step.what;
        EXPECT_EQ(rig.cellCommands(step.run).size(), before + 3) << step.what;
        const auto popups = rig.reactions.popups();
        ASSERT_FALSE(popups.empty()) << step.what;
        EXPECT_EQ(popups.back(),
                  std::make_pair(std::uint32_t(errorhandling::errMeasureTimeout), std::uint16_t(34)))
            << step.what;
        EXPECT_TRUE(storedList(rig, run.job, "AbsorbanceResults").values.empty()) << step.what;
    }
}

TEST(MeasuringSteps, ServiceModeMeasuresTheServiceSettings)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=1"));
    // Noise in absorbance whatever the unit, at its own wavelength (it has
    // no service step to take one from); photometric accuracy at the service
    // step's wavelengths.
    method::Method noise = photometricMethod("151", eAnalysisTypeid_AnalysisType_PhotometricNoise, {"546.0"});
    add<method::MF_PerformanceTest>(noise)->getRecord().m_duration = 2;
    add<method::MF_Photometric>(noise)->getRecord().m_unit = eUnitid_Unit_transmittance;
    method::Method accuracy =
        photometricMethod("152", eAnalysisTypeid_AnalysisType_PhotometricAccuracy, {"600.0"});
    MFServiceRecord& service = add<method::MF_Service>(accuracy)->getRecord();
    service.m_wavelengthNum = 2;
    service.m_wavelength1 = decfloat("440.0");
    service.m_wavelength2 = decfloat("546.0");
    add<method::MF_Photometric>(accuracy);
    const struct
    {
        method::Method m;
        const char* command; // the start of every run's command
        std::size_t results;
    } cases[] = {{noise, "MSPL<1,5460,", 2}, {accuracy, "MSPL<1,4400,", 2}};
    for (const auto& c : cases) {
        ScreenStandIn screen(rig.jobs());
        screen.setServiceMode(true);
        playMeasuringScreen(screen);
        const std::size_t before = rig.cellCommands("MSPL").size();
        const JobRun run = runMethod(rig, c.m, screen);
        EXPECT_EQ(run.status, "0") << c.command;
        EXPECT_EQ(storedList(rig, run.job, "AbsorbanceResults").values.size(), c.results) << c.command;
        const auto sent = rig.cellCommands("MSPL");
        ASSERT_GT(sent.size(), before) << c.command;
        for (std::size_t i = before; i < sent.size(); ++i)
            EXPECT_EQ(sent[i].rfind(c.command, 0), 0u) << sent[i];
    }
}

TEST(MeasuringSteps, QuantificationTakesOnlyTheGoHomeMessage)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=1"));
    const struct
    {
        std::uint16_t message; // sent with the blank's end
        const char* status;
        std::size_t runs;
    } cases[] = {{kGoHome, "1", 0}, {kBlankStart, "0", 1}};
    for (const auto& c : cases) {
        method::Method m = photometricMethod(std::to_string(c.message),
                                             eAnalysisTypeid_AnalysisType_Quantification, {"546.0"});
        add<method::MF_Quantification>(m);
        add<method::MF_Photometric>(m);
        add<method::MF_Calculation>(m)->getRecord().m_calculationType = eCalculationType_formula;
        ScreenStandIn screen(rig.jobs());
        playBlankScreen(screen);
        screen.onSignal("signal_blank_analysis_done", c.message);
        const std::size_t before = rig.cellCommands("MSPL").size();
        const JobRun run = runMethod(rig, m, screen);
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_EQ(rig.cellCommands("MSPL").size(), before + c.runs) << c.message;
        if (c.message == kGoHome) {
            EXPECT_TRUE(lastArgs(screen, "signal_analysis_finished").value(0).toBool());
        }
    }
}

TEST(ScanStep, ACellThatGoesSilentBeforeTheScanEndsTheSample)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=1"));
    ScreenStandIn screen(rig.jobs());
    playMeasuringScreen(screen, [&] { EXPECT_TRUE(rig.cellControl("mode=silent")); });
    const JobRun run = runMethod(rig, scanMethod("203", "500.0", "600.0", "1.0"), screen);
    EXPECT_EQ(run.status, "1");
    EXPECT_FALSE(rig.cellCommands("SSPA").empty());
    EXPECT_TRUE(rig.cellCommands("SSPL").empty());
    const auto popups = rig.reactions.popups();
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.front(),
              std::make_pair(std::uint32_t(errorhandling::errMeasureTimeout), std::uint16_t(33)));
    EXPECT_TRUE(storedList(rig, run.job, "Wavelengths").values.empty());
}
