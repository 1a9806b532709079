// The framing steps (title, sample, optical path, blank, colour, end of
// method) and the adjustment step run in jobs against the simulated cell and
// barcode reader; the recording stand-in plays the screens.

#include "methods/steps/BlankDataText.h"
#include "methods/steps/MF_Adjustment.h"
#include "methods/steps/MF_Color.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_Sample.h"
#include "methods/steps/MF_Title.h"
#include "methods/step_play.h"
#include "support/latch_waits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <thread>

using namespace steptest;
using testsupport::ScreenStandIn;

namespace {

constexpr std::uint16_t kPathWrong = 8112;
constexpr std::uint16_t kSampleIdOk = 8121;

// The blank values the screen received: (signal, value) in order.
std::vector<std::pair<std::string, std::string>> blankValues(const ScreenStandIn& screen)
{
    std::vector<std::pair<std::string, std::string>> values;
    for (const auto& raised : screen.raised())
        if (raised.signal.rfind("update_", 0) == 0 && raised.signal.find("Blank_value") != std::string::npos)
            values.emplace_back(raised.signal, raised.args.value(0).toString().toStdString());
    return values;
}

} // namespace

TEST(FramingSteps, TwoSamplesGetHeaderIdentityAndColourResults)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=1"));
    method::Method m = testsupport::makeMethod("401", "Colour W", eAnalysisTypeid_AnalysisType_Color);
    add<method::MF_Sample>(m)->getRecord().m_sampleIDType = eSampleIDTypeid_SampleIDType_Variable;
    add<method::MF_OpticalPath>(m)->getRecord().m_cuvettePosition = eCuvettePosition_10mm;
    add<method::MF_Blank>(m);
    add<method::MF_Color>(m)->getRecord().m_dilutionfactor = decfloat("0.12345");
    add<method::MF_EndOfMethod>(m);
    ASSERT_TRUE(rig.storeMethod(m));

    ScreenStandIn screen(rig.jobs());
    playBlankScreen(screen);
    int entered = 0;
    // The sample screen stores the typed identifier with the method, then confirms it.
    screen.onSignalCall("signal_set_sampleId_value", [&] {
        const std::string id = "W-" + std::to_string(++entered);
        EXPECT_TRUE(rig.editStored("401", [&](method::Method& stored) {
            stepOf<method::MF_Sample>(stored)->getRecord().m_sampleID = id;
        }));
        screen.after(0, kSampleIdOk);
    });
    const Finished end = runToEnd(rig, m, 2, screen);
    ASSERT_TRUE(end.removed);
    EXPECT_EQ(end.status, "0");

    const std::vector<std::string> both{"S1", "S2"};
    EXPECT_EQ(rig.run.savedValues(both, "ApplicationCatalog"), (std::vector<std::string>{"4", "4"}));
    EXPECT_EQ(rig.run.savedValues(both, "MethodName"), (std::vector<std::string>{"Colour W", "Colour W"}));
    EXPECT_EQ(rig.run.savedValues(both, "SampResStat"), (std::vector<std::string>{"2", "2"}));
    EXPECT_EQ(rig.run.savedValues(both, "SampleID"), (std::vector<std::string>{"W-1", "W-2"}));
    EXPECT_EQ(rig.run.savedValues(both, "DilutionFactor"), (std::vector<std::string>{"0.123", "0.123"}));
    EXPECT_EQ(rig.run.savedValues(both, "OpticalPath"), (std::vector<std::string>{"10.0", "10.0"}));
    // The colour step's results; "a" only for colour 410, "ColorNormalization" only for a spectrum.
    rig.run.withSavedRack([&](result::ResultRack& rack) {
        const result::ResultSlot* slot = rack.getSlot("S2");
        ASSERT_NE(slot, nullptr);
        for (const char* name : {"ColorScale", "ColorResultName", "ColorResultUnit", "Norm", "Observer",
                                 "Illuminant", "RDS", "DilutionFactor", "ResultLimits", "Lowerlimit1",
                                 "Upperlimit5", "Lowerlimit1_Name", "Upperlimit5_Name"})
            EXPECT_NE(slot->getGroup(name), nullptr) << name;
        EXPECT_EQ(slot->getGroup("a"), nullptr);
        EXPECT_EQ(slot->getGroup("ColorNormalization"), nullptr);
    });
    EXPECT_EQ(countOf(screen, "signal_sampleid_done"), 2u);
    EXPECT_EQ(lastArgs(screen, "signal_sampleid_done").value(0).toString(), "W-2");

    const auto racks = rig.run.storedRacks();
    ASSERT_EQ(racks.size(), 1u);
    std::string value;
    EXPECT_TRUE(racks[0].getValue("method.id", value));
    EXPECT_EQ(value, "401");
    EXPECT_TRUE(racks[0].getValue("method.type", value));
    EXPECT_EQ(value, "4");
    EXPECT_TRUE(rig.reactions.popups().empty());
}

TEST(FramingSteps, PhotometricBlankIsMeasuredStoredAndReusedWithoutTheCell)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=1"));
    method::Method m =
        testsupport::makeMethod("101", "Two wavelengths", eAnalysisTypeid_AnalysisType_Photometric);
    add<method::MF_OpticalPath>(m)->getRecord().m_cuvettePosition = eCuvettePosition_10mm;
    MFWavePathRecord& wave = add<method::MF_WavePath>(m)->getRecord();
    wave.m_wavelengthNum = 2;
    wave.m_wavelength1 = decfloat("610.0");
    wave.m_wavelength2 = decfloat("455.5");
    wave.m_lamdaCorrect = decfloat("840.0");
    add<method::MF_Blank>(m);
    add<method::MF_EndOfMethod>(m);
    ASSERT_TRUE(rig.storeMethod(m));

    ScreenStandIn first(rig.jobs());
    playBlankScreen(first);
    Finished end = runToEnd(rig, m, 1, first);
    ASSERT_TRUE(end.removed);
    EXPECT_EQ(end.status, "0");
    const std::vector<std::string> sent = rig.cellCommands("MBLK");
    ASSERT_EQ(sent.size(), 1u);
    const std::string& plan = sent[0];
    ASSERT_NE(plan.find("8400"), std::string::npos) << plan;
    EXPECT_LT(plan.find("8400"), plan.find("4555")) << plan;
    EXPECT_LT(plan.find("4555"), plan.find("6100")) << plan;
    EXPECT_EQ(lastArgs(first, "signal_init_wavelength_value").value(0).value<QVector<int>>(),
              (QVector<int>{8400, 4555, 6100}));
    const auto measured = blankValues(first);
    ASSERT_EQ(measured.size(), 3u);
    EXPECT_EQ(measured[0].first, "update_lamada_Blank_value");
    EXPECT_EQ(measured[2].first, "update_wavelength_Blank_value_2");

    // The blank of position 1, in the one form, with its time.
    MFBlankRecord saved = savedBlankRecord(rig);
    const std::vector<method::blankdatatext::Blank> entries =
        method::blankdatatext::toBlanks(saved.m_content_1);
    ASSERT_EQ(entries.size(), 3u) << saved.m_content_1;
    EXPECT_EQ(saved.m_content_1.rfind("840.0,", 0), 0u) << saved.m_content_1;
    EXPECT_EQ(entries[1]._wavelength, 4555u);
    EXPECT_EQ(entries[1]._referBlank, measured[1].second);
    EXPECT_FALSE(saved.m_savedTime_1.empty());
    EXPECT_FALSE(saved.m_remeasureBlank);
    EXPECT_TRUE(saved.m_content.empty());

    // Standing in for the blank screen: the blank is stored with the method.
    ASSERT_TRUE(rig.editStored(
        "101", [&](method::Method& stored) { stepOf<method::MF_Blank>(stored)->getRecord() = saved; }));
    ScreenStandIn second(rig.jobs());
    playBlankScreen(second);
    const Finished again = runToEnd(rig, m, 1, second);
    ASSERT_TRUE(again.removed);
    EXPECT_EQ(again.status, "0");
    EXPECT_EQ(rig.cellCommands("MBLK").size(), 1u) << "the saved blank is reused";
    EXPECT_EQ(blankValues(second), measured);
}

// A saved blank whose value is no number in the store ("546.0,x,3;") is no
// saved blank: the blank is measured again and nothing of it goes to the cell.
TEST(FramingSteps, ASavedBlankThatIsNoNumberIsMeasuredAgain)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=1"));
    method::Method m = photometricMethod("106", eAnalysisTypeid_AnalysisType_Photometric, {"546.0"});
    add<method::MF_Photometric>(m);
    add<method::MF_EndOfMethod>(m);
    ASSERT_TRUE(rig.storeMethod(m));
    ScreenStandIn first(rig.jobs());
    playMeasuringScreen(first);
    const Finished measured = runToEnd(rig, m, 1, first);
    ASSERT_TRUE(measured.removed);
    ASSERT_EQ(measured.status, "0");
    MFBlankRecord saved = savedBlankRecord(rig, measured.id);
    ASSERT_EQ(method::blankdatatext::toBlanks(saved.m_content_1).size(), 1u) << saved.m_content_1;
    std::size_t blanks = rig.cellCommands("MBLK").size();

    const struct
    {
        const char* content;
        bool measuredAgain;
    } cases[] = {{nullptr, false}, {"546.0,x,3;", true}, {"546.0,0.8123,x;", true}, {"546.0,nan,3;", true}};
    for (const auto& c : cases) {
        MFBlankRecord stored = saved;
        if (c.content != nullptr)
            stored.m_content_1 = c.content;
        const std::string what = c.content != nullptr ? c.content : saved.m_content_1;
        ASSERT_TRUE(rig.editStored(
            "106", [&](method::Method& edited) { stepOf<method::MF_Blank>(edited)->getRecord() = stored; }));
        const std::size_t commandsBefore = rig.cell.rig.commands().size();
        ScreenStandIn screen(rig.jobs());
        playMeasuringScreen(screen);
        const Finished end = runToEnd(rig, m, 1, screen);
        ASSERT_TRUE(end.removed) << what;
        EXPECT_EQ(end.status, "0") << what;
        const std::size_t now = rig.cellCommands("MBLK").size();
        std::printf("  saved blank %s: %s\n", what.c_str(), now > blanks ? "measured again" : "reused");
        EXPECT_EQ(now > blanks, c.measuredAgain) << what;
        blanks = now;
        const auto commands = rig.cell.rig.commands();
        for (std::size_t i = commandsBefore; i < commands.size(); ++i)
            EXPECT_FALSE(sendsNoNumber(commands[i])) << what << ": " << commands[i];
        const std::vector<std::string> samples = rig.cellCommands("MSPL");
        ASSERT_FALSE(samples.empty());
        EXPECT_TRUE(std::regex_match(samples.back(), std::regex(R"(MSPL<1,5460,[0-9]+,[0-9.]+>)"))) << samples.back();
        if (c.measuredAgain) {
            const MFBlankRecord after = savedBlankRecord(rig, end.id);
            EXPECT_EQ(method::blankdatatext::toBlanks(after.m_content_1).size(), 1u) << after.m_content_1;
        }
    }
}

// Long: the cell's watchdog gives the stream that stops up after 20 s without
// a package.
TEST(FramingSteps, SpectralBlankCountsItsPointsAndAStreamThatStopsFailsTheJob)
{
    const auto scanMethod = [] {
        method::Method m = testsupport::makeMethod("201", "Scan", eAnalysisTypeid_AnalysisType_Scan);
        MFWavePathRecord& wave = add<method::MF_WavePath>(m)->getRecord();
        wave.m_minWavelength = decfloat("450.0");
        wave.m_maxWavelength = decfloat("550.0");
        wave.m_step = decfloat("1.0");
        add<method::MF_Blank>(m);
        add<method::MF_EndOfMethod>(m);
        return m;
    };
    {
        StepRig rig;
        ASSERT_TRUE(rig.ready());
        ASSERT_TRUE(rig.storeMethod(scanMethod()));
        ScreenStandIn screen(rig.jobs());
        playBlankScreen(screen);
        const Finished end = runToEnd(rig, scanMethod(), 1, screen);
        ASSERT_TRUE(end.removed);
        EXPECT_EQ(end.status, "0");
        EXPECT_EQ(countOf(screen, "updateBlankValueOnGraph"), 101u);
        EXPECT_EQ(lastArgs(screen, "updateBlankValueOnGraph").value(0).toString(), "550.0");
        EXPECT_TRUE(
            lastArgs(screen, "signal_init_wavelength_value").value(0).value<QVector<int>>().isEmpty());
    }
    {
        StepRig rig("stop-mid-stream");
        ASSERT_TRUE(rig.ready());
        ASSERT_TRUE(rig.storeMethod(scanMethod()));
        ScreenStandIn screen(rig.jobs());
        playBlankScreen(screen);
        const Finished end = runToEnd(rig, scanMethod(), 1, screen);
        ASSERT_TRUE(end.removed);
        EXPECT_NE(end.status, "0");
        EXPECT_FALSE(rig.reactions.popups().empty());
        EXPECT_EQ(countOf(screen, "signal_blank_analysis_done"), 0u);
        EXPECT_EQ(lastArgs(screen, "signal_analysis_finished").value(0).toBool(), true);
        EXPECT_TRUE(savedBlankRecord(rig).m_remeasureBlank) << "no blank of the failed run is kept";
    }
}

// A cell that sends its packages 1 ms apart ends its answer while the step
// still asks for the next batch of values: the blank is judged on every
// value, once (a photometric blank: its three wavelengths and the correction
// wavelength).
TEST(FramingSteps, ABlankWhoseAnswerComesAtOnceIsMeasuredOnce)
{
    const struct
    {
        int type;
        std::size_t values;
    } blanks[] = {{eAnalysisTypeid_AnalysisType_Scan, 101}, {eAnalysisTypeid_AnalysisType_Photometric, 4}};
    for (const auto& blank : blanks) {
        StepRig rig;
        ASSERT_TRUE(rig.ready());
        ASSERT_TRUE(rig.cellControl("position=1\npace=1"));
        method::Method m = testsupport::makeMethod("105", "At once", blank.type);
        MFWavePathRecord& wave = add<method::MF_WavePath>(m)->getRecord();
        wave.m_minWavelength = decfloat("450.0");
        wave.m_maxWavelength = decfloat("550.0");
        wave.m_step = decfloat("1.0");
        wave.m_wavelengthNum = 3;
        wave.m_wavelength1 = decfloat("610.0");
        wave.m_wavelength2 = decfloat("455.5");
        wave.m_wavelength3 = decfloat("500.0");
        add<method::MF_Blank>(m);
        add<method::MF_EndOfMethod>(m);
        ASSERT_TRUE(rig.storeMethod(m));
        ScreenStandIn screen(rig.jobs());
        playBlankScreen(screen);
        const Finished end = runToEnd(rig, m, 1, screen);
        ASSERT_TRUE(end.removed) << blank.type;
        EXPECT_EQ(end.status, "0") << blank.type;
        EXPECT_EQ(countOf(screen, "signal_init_wavelength_value"), 1u) << blank.type;
        const std::size_t shown = blank.type == eAnalysisTypeid_AnalysisType_Scan
                                      ? countOf(screen, "updateBlankValueOnGraph")
                                      : blankValues(screen).size();
        EXPECT_EQ(shown, blank.values) << blank.type;
    }
}

TEST(FramingSteps, OpticalPathFollowsTheScreensVerdictAndWritesThePathLength)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=1"));
    method::Method m = testsupport::makeMethod("102", "Inch", eAnalysisTypeid_AnalysisType_Photometric);
    MFOpticalPathRecord& path = add<method::MF_OpticalPath>(m)->getRecord();
    path.m_currentPathLength = decfloat("0.50");
    path.m_opticalPathUnit = eUnitid_Unit_inch;
    add<method::MF_EndOfMethod>(m);
    ASSERT_TRUE(rig.storeMethod(m));

    ScreenStandIn screen(rig.jobs());
    // Wrong path first: the user changes the cuvette, then the path fits.
    screen.onSignalCall("signal_cuvette_pos", [&] {
        if (lastArgs(screen, "signal_cuvette_pos").value(1).toBool())
            screen.after(0, kPathWrong);
        else
            screen.after(0, kPathContinue);
    });
    const std::uint64_t id = rig.run.startOn(m, 1, &screen);
    ASSERT_TRUE(screen.waitForSignal("signal_cuvette_pos"));
    // The user takes a while to change the cuvette; the step watches the holder.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ASSERT_TRUE(rig.cellControl("position=4\ncuvette=1"));
    ASSERT_TRUE(rig.run.jobs.reaches(id, job::eJobStateRemoved));
    std::string status;
    rig.run.savedValues({"S1"}, "MethodID", &status);
    EXPECT_EQ(status, "0");
    const auto raised = screen.raised();
    std::vector<std::string> path_signals;
    for (const auto& r : raised)
        if (r.signal.find("cuvette") != std::string::npos)
            path_signals.push_back(r.signal + " " + r.args.value(0).toString().toStdString());
    EXPECT_EQ(path_signals,
              (std::vector<std::string>{"signal_cuvette_pos 1", "signal_before_blank_cuvette_pos_changed 4",
                                        "signal_cuvette_pos 4"}));
    EXPECT_EQ(rig.run.savedValues({"S1"}, "OpticalPath"), std::vector<std::string>{"0.5"});
    rig.run.withSavedRack([&](result::ResultRack& rack) {
        result::ResultHelper helper(&rack);
        ASSERT_TRUE(rack.getSlot("S1") != nullptr);
        const auto* group = rack.getSlot("S1")->getGroup("OpticalPath_Cal");
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->getUnit(), eUnitid_Unit_mm);
        EXPECT_EQ(rack.getSlot("S1")->getGroup("OpticalPath")->getUnit(), eUnitid_Unit_inch);
        EXPECT_DOUBLE_EQ(std::stod(helper.getResultText("S1", "OpticalPath_Cal")), 12.7);
    });
}

TEST(FramingSteps, ABlankStartPressedWhileThePathIsCheckedReachesTheBlank)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=1"));
    method::Method m = photometricMethod("101", eAnalysisTypeid_AnalysisType_Photometric, {"546.0"});
    stepOf<method::MF_Blank>(m)->getRecord().m_remeasureBlank = true;
    add<method::MF_EndOfMethod>(m);
    ASSERT_TRUE(rig.storeMethod(m));

    ScreenStandIn screen(rig.jobs());
    // The blank prompt shows from the job's start: its start is pressed
    // before the screen has answered the path check.
    screen.onSignalCall("signal_cuvette_pos", [&] {
        screen.after(0, kBlankStart);
        screen.after(0, kPathContinue);
    });
    screen.onSignal("signal_blank_analysis_done", kGo);
    const std::uint64_t id = rig.run.startOn(m, 1, &screen);
    const bool measured = screen.waitForSignal("signal_blank_analysis_done");
    EXPECT_TRUE(measured) << "the blank step still waits for its start";
    if (!measured)
        screen.after(0, kStop);
    ASSERT_TRUE(rig.run.jobs.reaches(id, job::eJobStateRemoved));
    if (!measured)
        return;
    std::string status;
    rig.run.savedValues({"S1"}, "MethodID", &status);
    EXPECT_EQ(status, "0");
    EXPECT_EQ(blankValues(screen).size(), 1u);
}

TEST(FramingSteps, AdjustmentCalibratesTheEditionsBaselineAndTheDarkCurrent)
{
    const struct
    {
        const char* edition;
        std::size_t count;
        const char* first;
    } editions[] = {{"uv", 811, "190"}, {"vis", 671, "330"}};
    for (const auto& edition : editions) {
        StepRig rig("normal", edition.edition);
        ASSERT_TRUE(rig.ready());
        method::Method m =
            testsupport::makeMethod("SB", "Baseline", eAnalysisTypeid_AnalysisType_Systembaseline);
        add<method::MF_Adjustment>(m);
        add<method::MF_EndOfMethod>(m);
        ScreenStandIn screen(rig.jobs());
        const Finished end = runToEnd(rig, m, 1, screen);
        ASSERT_TRUE(end.removed);
        EXPECT_EQ(end.status, "0") << edition.edition;
        EXPECT_EQ(rig.run.savedValues({"S1"}, "AdjustMainResult"), std::vector<std::string>{"1"});
        rig.run.withSavedRack([&](result::ResultRack& rack) {
            result::ResultHelper helper(&rack);
            std::vector<std::string> wavelengths, values;
            std::uint16_t unit = 0;
            helper.getResultStrings("S1", "AdjustmentWVs", wavelengths, unit);
            EXPECT_EQ(unit, eUnitid_Unit_nm);
            helper.getResultStrings("S1", "Systembaseline", values, unit);
            ASSERT_EQ(wavelengths.size(), edition.count) << edition.edition;
            EXPECT_EQ(wavelengths.front(), edition.first);
            EXPECT_EQ(wavelengths.back(), "1000");
            EXPECT_EQ(values.size(), edition.count);
        });
        EXPECT_EQ(countOf(screen, "updateBlankValueOnGraph"), edition.count);
        EXPECT_EQ(lastArgs(screen, "signal_boolean_result").value(0).toBool(), true);
        EXPECT_EQ(lastArgs(screen, "signal_results").value(0).value<QVector<QString>>().size(),
                  static_cast<int>(edition.count));
    }

    StepRig rig;
    ASSERT_TRUE(rig.ready());
    method::Method dark = testsupport::makeMethod("DC", "Dark", eAnalysisTypeid_AnalysisType_Darkcurrent);
    add<method::MF_Adjustment>(dark);
    add<method::MF_EndOfMethod>(dark);
    ScreenStandIn screen(rig.jobs());
    const Finished end = runToEnd(rig, dark, 1, screen);
    ASSERT_TRUE(end.removed);
    EXPECT_EQ(end.status, "0");
    EXPECT_EQ(rig.run.savedValues({"S1"}, "AdjustMainResult"), std::vector<std::string>{"1"});
    EXPECT_FALSE(rig.run.savedValues({"S1"}, "Darkcurrent").front().empty());

    // A stop during the calibration: the cell is stopped and nothing is stored.
    // The cell holds back all but the first package of its answer for a
    // minute, so the stop comes while the calibration runs.
    ASSERT_TRUE(rig.cellControl("pace=60000"));
    ScreenStandIn stopping(rig.jobs());
    stopping.onSignal("updateBlankValueOnGraph", kStop);
    method::Method baseline =
        testsupport::makeMethod("SB", "Baseline", eAnalysisTypeid_AnalysisType_Systembaseline);
    add<method::MF_Adjustment>(baseline);
    add<method::MF_EndOfMethod>(baseline);
    const std::uint64_t id = rig.run.startOn(baseline, 1, &stopping);
    ASSERT_TRUE(rig.run.jobs.reaches(id, job::eJobStateRemoved));
    std::string status;
    EXPECT_EQ(rig.run.savedValues({"S1"}, "AdjustMainResult", &status, id), std::vector<std::string>{"-"});
    EXPECT_NE(status, "0");
    EXPECT_TRUE(rig.cell.received("STPM") || rig.cell.received("CLOP")) << "the calibration is cancelled";
    EXPECT_EQ(countOf(stopping, "signal_boolean_result"), 0u);
}

TEST(FramingSteps, StopsWhileTheBlankWaitsAndASilentCell)
{
    const auto photometric = [] {
        method::Method m = testsupport::makeMethod("103", "Photo", eAnalysisTypeid_AnalysisType_Photometric);
        add<method::MF_Blank>(m);
        add<method::MF_EndOfMethod>(m);
        return m;
    };
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.storeMethod(photometric()));
    const struct
    {
        std::uint16_t message;
        bool analysisFinished;
    } stops[] = {{kStop, false}, {kUserStop, true}, {kGoHome, true}};
    for (const auto& stop : stops) {
        ScreenStandIn screen(rig.jobs());
        screen.onSignalCall("signal_lid_detected", [&screen, &stop] {
            if (lastArgs(screen, "signal_lid_detected").value(1).toBool())
                screen.after(0, stop.message);
        });
        const std::uint64_t id = rig.run.startOn(photometric(), 1, &screen);
        ASSERT_TRUE(rig.run.jobs.reaches(id, job::eJobStateRemoved)) << stop.message;
        std::string status;
        rig.run.savedValues({"S1"}, "MethodID", &status, id);
        EXPECT_NE(status, "0") << stop.message;
        EXPECT_EQ(countOf(screen, "signal_analysis_finished"), stop.analysisFinished ? 1u : 0u)
            << stop.message;
        EXPECT_TRUE(rig.cellCommands("MBLK").empty()) << stop.message;
    }

    // The cell stops answering once the blank has started: an error, never a hang.
    ScreenStandIn screen(rig.jobs());
    playBlankScreen(screen);
    screen.onSignalCall("signal_init_wavelength_value", [&] { EXPECT_TRUE(rig.cellControl("mode=silent")); });
    const std::uint64_t id = rig.run.startOn(photometric(), 1, &screen);
    ASSERT_TRUE(rig.run.jobs.reaches(id, job::eJobStateRemoved));
    std::string status;
    rig.run.savedValues({"S1"}, "MethodID", &status, id);
    EXPECT_NE(status, "0");
    EXPECT_FALSE(rig.reactions.popups().empty());
}

TEST(FramingSteps, OpeningTheLidStopsTheBlankAndClosingItStartsAgainAfterTheCuvetteCheck)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    method::Method m = testsupport::makeMethod("202", "Scan", eAnalysisTypeid_AnalysisType_Scan);
    MFWavePathRecord& wave = add<method::MF_WavePath>(m)->getRecord();
    wave.m_minWavelength = decfloat("450.0");
    wave.m_maxWavelength = decfloat("550.0");
    add<method::MF_Blank>(m);
    add<method::MF_EndOfMethod>(m);
    ASSERT_TRUE(rig.storeMethod(m));

    ScreenStandIn screen(rig.jobs());
    playBlankScreen(screen);
    bool opened = false;
    std::size_t checksBefore = 0;
    // The user opens the lid at the first value and closes it once the screen
    // shows it open. Until then the cell holds back all but the first package
    // of its answer for a minute, so the lid opens while the blank runs (a
    // stop drops what it held back); the blank started again streams at the
    // usual pace.
    ASSERT_TRUE(rig.cellControl("pace=60000"));
    screen.onSignalCall("updateBlankValueOnGraph", [&] {
        if (!opened) {
            opened = true;
            EXPECT_TRUE(rig.cellControl("lid=0"));
        }
    });
    screen.onSignalCall("signal_lid_detected", [&] {
        const QVariantList args = lastArgs(screen, "signal_lid_detected");
        if (!args.value(0).toBool() && !args.value(1).toBool()) {
            checksBefore = rig.cellCommands("RSCT").size();
            EXPECT_TRUE(rig.cellControl("pace=20\nlid=1"));
        }
    });
    const Finished end = runToEnd(rig, m, 1, screen);
    ASSERT_TRUE(end.removed);
    EXPECT_EQ(end.status, "0");
    EXPECT_TRUE(rig.cell.received("STPM") || rig.cell.received("CLOP")) << "the cell was stopped";
    EXPECT_GT(rig.cellCommands("RSCT").size(), checksBefore) << "the cuvette is checked before the restart";

    // Started, opened, closed, the list again, then a whole blank.
    const auto raised = screen.raised();
    std::vector<std::string> after;
    std::size_t valuesSinceRestart = 0;
    bool seenOpen = false;
    for (const auto& r : raised) {
        if (r.signal == "signal_lid_detected" && !r.args.value(1).toBool()) {
            seenOpen = seenOpen || !r.args.value(0).toBool();
            after.push_back(r.args.value(0).toBool() ? "closed" : "open");
        } else if (seenOpen && r.signal == "signal_init_wavelength_value") {
            after.push_back("list");
            valuesSinceRestart = 0;
        } else if (r.signal == "updateBlankValueOnGraph") {
            ++valuesSinceRestart;
        }
    }
    EXPECT_EQ(after, (std::vector<std::string>{"closed", "open", "closed", "list"}));
    EXPECT_EQ(valuesSinceRestart, 101u);
}

// A coded kit's zero ends when the cuvette is moved while the lid is open:
// the kit's barcode scan is stopped, and the reader's settling pause after it
// is one the shutdown cuts short.
TEST(FramingSteps, ACodedKitsZeroEndsOnACuvetteMoveWithAPauseTheShutdownCuts)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=1"));
    const method::Method m = codedTestMethod("204");
    ASSERT_TRUE(rig.storeMethod(m));

    ScreenStandIn screen(rig.jobs());
    playBlankScreen(screen);
    // The lid opens at the zero's first value (the rest of its answer held
    // back), the cuvette moves once the screen shows the lid open.
    ASSERT_TRUE(rig.cellControl("pace=60000"));
    bool opened = false;
    const auto open = [&] {
        if (!opened) {
            opened = true;
            EXPECT_TRUE(rig.cellControl("lid=0"));
        }
    };
    screen.onSignalCall("update_lamada_Blank_value", open);
    screen.onSignalCall("update_wavelength_Blank_value_1", open);
    screen.onSignalCall("signal_lid_detected", [&] {
        const QVariantList args = lastArgs(screen, "signal_lid_detected");
        if (!args.value(0).toBool() && !args.value(1).toBool()) {
            EXPECT_TRUE(rig.cellControl("cuvette=1"));
        }
    });
    const testsupport::LatchWaits waits;
    const Finished end = runToEnd(rig, m, 1, screen);
    ASSERT_TRUE(end.removed);
    EXPECT_EQ(countOf(screen, "signal_cuvette_pos_changed"), 1u);
    EXPECT_EQ(waits.from("MF_Blank::endOnCuvetteChange").size(), 1u)
        << ::testing::PrintToString(waits.names());
    ASSERT_TRUE(rig.cellControl("pace=20\nlid=1\ncuvette=0"));
}

TEST(FramingSteps, BlanksThatCannotBeMeasuredAreRefusedAndAnEmptySlotIsMeasured)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    const auto refused = [&](int type, const char* min, const char* max, const char* step) {
        method::Method m = testsupport::makeMethod("301", "Refused", type);
        MFWavePathRecord& wave = add<method::MF_WavePath>(m)->getRecord();
        wave.m_minWavelength = decfloat(min);
        wave.m_maxWavelength = decfloat(max);
        wave.m_step = decfloat(step);
        add<method::MF_Blank>(m);
        add<method::MF_EndOfMethod>(m);
        return m;
    };
    const struct
    {
        method::Method m;
        const char* what;
    } cases[] = {
        {refused(eAnalysisTypeid_AnalysisType_Scan, "400.0", "500.0", "0.0"), "step 0"},
        {refused(eAnalysisTypeid_AnalysisType_Scan, "500.0", "400.0", "1.0"), "upper end below the lower"},
        {refused(eAnalysisTypeid_AnalysisType_Favorites, "400.0", "500.0", "1.0"), "no blank for the type"},
    };
    for (const auto& c : cases) {
        ScreenStandIn screen(rig.jobs());
        const Finished end = runToEnd(rig, c.m, 1, screen);
        ASSERT_TRUE(end.removed) << c.what;
        EXPECT_NE(end.status, "0") << c.what;
        const auto popups = rig.reactions.popups();
        ASSERT_FALSE(popups.empty()) << c.what;
        EXPECT_EQ(popups.back().first, errorhandling::errJob) << c.what;
    }
    EXPECT_TRUE(rig.cellCommands("SSPA").empty());
    EXPECT_TRUE(rig.cellCommands("SBLK").empty());

    // A blank marked as saved whose slot is empty is measured after all.
    ASSERT_TRUE(rig.cellControl("position=2"));
    method::Method m = testsupport::makeMethod("104", "Photo", eAnalysisTypeid_AnalysisType_Photometric);
    add<method::MF_OpticalPath>(m)->getRecord().m_cuvettePosition = eCuvettePosition_16mm;
    add<method::MF_Blank>(m)->getRecord().m_remeasureBlank = false;
    add<method::MF_EndOfMethod>(m);
    ASSERT_TRUE(rig.storeMethod(m));
    ScreenStandIn screen(rig.jobs());
    screen.onSignal("signal_cuvette_pos", kPathContinue);
    screen.onSignal("signal_blank_analysis_done", kGo);
    const Finished end = runToEnd(rig, m, 1, screen);
    ASSERT_TRUE(end.removed);
    EXPECT_EQ(end.status, "0");
    EXPECT_EQ(rig.cellCommands("MBLK").size(), 1u);
    EXPECT_EQ(method::blankdatatext::toBlanks(savedBlankRecord(rig, end.id).m_content_2).size(), 2u);
}
