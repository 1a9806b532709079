// The measuring steps (photometric, scan) measure samples in jobs against the
// simulated cell, whose sample has
// A(nm) = 0.05 + 0.8 e^-((nm-546)/40)^2 + 0.3 e^-((nm-260)/25)^2;
// the recording stand-in plays the screens. The value rules are checked on
// their own.

#include "methods/MF_Blank.h"
#include "methods/MF_Color.h"
#include "methods/MF_EndOfMethod.h"
#include "methods/MF_OpticalPath.h"
#include "methods/MF_PeakValley.h"
#include "methods/MF_PerformanceTest.h"
#include "methods/MF_Photometric.h"
#include "methods/MF_Scan.h"
#include "methods/MF_WavePath.h"
#include "methods/MeasuringRun.h"
#include "methods/step_play.h"
#include "result/ResultHelper.h"
#include "support/titled_method.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace steptest;
using testsupport::ScreenStandIn;

namespace {

double modelAbsorbance(double nm)
{
    const auto band = [&](double centre, double width) {
        const double d = (nm - centre) / width;
        return std::exp(-d * d);
    };
    return 0.05 + 0.8 * band(546.0, 40.0) + 0.3 * band(260.0, 25.0);
}

double roundedTo(double value, int places)
{
    const double scale = std::pow(10.0, places);
    return std::round(value * scale) / scale;
}

// A method of the analysis type measuring at the wavelengths (nm), the first
// of them the correction wavelength when correction is given.
method::Method photometricMethod(const std::string& id, int analysisType, std::vector<std::string> nm,
                                 const char* correction = nullptr)
{
    method::Method m = testsupport::makeMethod(id, "Photometric " + id, analysisType);
    add<method::MF_OpticalPath>(m)->getRecord().m_cuvettePosition = eCuvettePosition_10mm;
    MFWavePathRecord& wave = add<method::MF_WavePath>(m)->getRecord();
    wave.m_wavelengthNum = static_cast<std::int16_t>(nm.size());
    decfloat* slots[] = {&wave.m_wavelength1, &wave.m_wavelength2, &wave.m_wavelength3, &wave.m_wavelength4,
                         &wave.m_wavelength5};
    for (std::size_t i = 0; i < nm.size(); ++i)
        *slots[i] = decfloat(nm[i]);
    wave.m_backgroundCorrect = correction != nullptr;
    if (correction != nullptr)
        wave.m_lamdaCorrect = decfloat(correction);
    add<method::MF_Blank>(m);
    return m;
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

// The measuring screen's user: once the blank is done, the measurement goes
// on (8113); after each finished measurement of a series the next starts (8114).
void playMeasuringScreen(ScreenStandIn& screen, const std::function<void()>& beforeGo = {})
{
    playBlankScreen(screen);
    screen.onSignalCall("signal_analysis_finished", [&screen, beforeGo] {
        if (lastArgs(screen, "signal_analysis_finished").value(0).toBool())
            return;
        if (beforeGo)
            beforeGo();
        screen.after(0, kBlankStart);
    });
    screen.onSignal("signal_measurement_finished", kMeasurementStart);
}

struct Stored
{
    std::vector<std::string> values;
    std::uint16_t unit = 0;
};

Stored storedList(StepRig& rig, std::uint64_t job, const std::string& key)
{
    Stored stored;
    rig.run.withSavedRack(
        [&](result::ResultRack& rack) {
            result::ResultHelper(&rack).getResultStrings("S1", key, stored.values, stored.unit);
        },
        nullptr, job);
    return stored;
}

struct JobRun
{
    std::uint64_t job = 0;
    std::string status;
};

JobRun runMethod(StepRig& rig, method::Method m, ScreenStandIn& screen)
{
    add<method::MF_EndOfMethod>(m);
    EXPECT_TRUE(rig.storeMethod(m));
    JobRun run;
    run.job = rig.run.startOn(m, 1, &screen);
    EXPECT_TRUE(rig.run.jobs.reaches(run.job, job::eJobStateRemoved));
    rig.run.savedValues({"S1"}, "MethodID", &run.status, run.job);
    return run;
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
    };
    for (const auto& c : cases)
        EXPECT_EQ(convertValue(c.rules, c.text).result, c.result) << c.text << " unit " << c.rules.unit;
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

TEST(MeasuringSteps, ACellThatFailsMidRunStopsTheCellAndKeepsNoResults)
{
    const struct
    {
        const char* mode;
        const char* start;  // the code of the run the cell fails in
        const char* signal; // the cell fails once the screen got it
        bool running;       // the cell's operation still runs when the step sees the error
    } cases[] = {{"silent", "MSPL", "signal_analysis_finished", true},
                 {"stop-mid-stream", "MSPL", "signal_analysis_finished", true},
                 {"stop-mid-stream", "SSPL", "signal_analysis_finished", true}};
    for (const auto& c : cases) {
        const std::string what = std::string(c.start) + " " + c.mode;
        StepRig rig;
        ASSERT_TRUE(rig.ready());
        ASSERT_TRUE(rig.cellControl("position=1"));
        const bool scan = std::string(c.start) != "MSPL";
        method::Method m =
            scan ? scanMethod("132", "500.0", "600.0", "1.0")
                 : photometricMethod("131", eAnalysisTypeid_AnalysisType_Photometric, {"546.0", "600.0"});
        if (!scan)
            add<method::MF_Photometric>(m);
        ScreenStandIn screen(rig.jobs());
        playMeasuringScreen(screen);
        bool switched = false;
        screen.onSignalCall(c.signal, [&] {
            if (!switched && !lastArgs(screen, "signal_analysis_finished").value(0).toBool())
                switched = rig.cellControl(std::string("mode=") + c.mode);
        });
        const JobRun run = runMethod(rig, m, screen);
        EXPECT_TRUE(switched) << what;
        EXPECT_EQ(run.status, "1") << what;
        EXPECT_FALSE(rig.reactions.popups().empty()) << what;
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
    }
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
