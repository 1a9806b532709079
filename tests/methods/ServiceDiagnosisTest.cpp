// The service diagnosis: its plan of wavelengths, filter positions and
// gains, and runs in jobs against the simulated cell with the recording
// stand-in as the diagnosis screen.

#include "methods/steps/MF_Service_Diagnosis.h"
#include "methods/step_play.h"
#include "setup/SystemInfo.h"
#include "support/latch_waits.h"
#include "support/testsupport.h"
#include "support/titled_method.h"
#include "support/edition.h"

#include <gtest/gtest.h>


using namespace steptest;
using testsupport::ScreenStandIn;

namespace {

std::vector<std::string> texts(const std::vector<decfloat>& values)
{
    std::vector<std::string> out;
    for (const decfloat& value : values)
        out.push_back(value.toString());
    return out;
}

method::Method diagnosisMethod(const MFServiceDiagnosisRecord& record)
{
    method::Method m =
        testsupport::makeMethod("DIAG", "Diagnosis", eAnalysisTypeid_AnalysisType_OperationInitial);
    add<method::MF_Service_Diagnosis>(m)->getRecord() = record;
    return m;
}

MFServiceDiagnosisRecord scanRecord(const char* from, const char* to, EDiagFilterPos filter,
                                    EDiagGainDetect gain)
{
    MFServiceDiagnosisRecord record;
    record.m_diagType = eDiagType_Scan;
    record.m_diagScanMinWavelength = decfloat(from);
    record.m_diagScanMaxWavelength = decfloat(to);
    record.m_diagFilterPos = filter;
    record.m_diagGainDetect = gain;
    return record;
}

MFServiceDiagnosisRecord fixRecord(const char* nm, EDiagFilterPos filter, EDiagGainDetect gain)
{
    MFServiceDiagnosisRecord record;
    record.m_diagType = eDiagType_Fix;
    record.m_diagWavelength = decfloat(nm);
    record.m_diagFilterPos = filter;
    record.m_diagGainDetect = gain;
    return record;
}

std::vector<int> percents(const ScreenStandIn& screen)
{
    std::vector<int> out;
    for (const QVariantList& args : argsOf(screen, "signalUpdateDiagPercent"))
        out.push_back(args.value(0).toInt());
    return out;
}

} // namespace

TEST(ServiceDiagnosis, PlansWavelengthsFilterPositionsAndGains)
{
    testsupport::EditionFor edition;
    const struct
    {
        const char* name;
        MFServiceDiagnosisRecord record;
        int instrument;
        std::vector<std::string> wavelengths;
        std::vector<std::uint32_t> tenths;
        std::vector<std::uint32_t> filters;
        std::vector<std::uint32_t> gains;
    } cases[] = {
        {"scan of whole nanometres",
         scanRecord("200.0", "202.0", eDiagFilterPos_3, eDiagGainDetect_3),
         2,
         {"200.0", "201.0", "202.0"},
         {2000, 2010, 2020},
         {3, 3, 3},
         {3, 3, 3}},
        {"a scan's start rounded half even",
         scanRecord("200.25", "202.0", eDiagFilterPos_2, eDiagGainDetect_0),
         2,
         {"200.2", "201.2"},
         {2002, 2012},
         {2, 2},
         {0, 0}},
        {"minimum equal to maximum",
         scanRecord("500.0", "500.0", eDiagFilterPos_4, eDiagGainDetect_6),
         2,
         {"500.0"},
         {5000},
         {4},
         {6}},
        {"filter bands of the UV edition",
         scanRecord("328.5", "331.5", eDiagFilterPos_auto, eDiagGainDetect_1),
         2,
         {"328.5", "329.5", "330.5", "331.5"},
         {3285, 3295, 3305, 3315},
         {1, 1, 2, 2},
         {1, 1, 1, 1}},
        {"band edges",
         scanRecord("584.5", "585.5", eDiagFilterPos_auto, eDiagGainDetect_1),
         2,
         {"584.5", "585.5"},
         {5845, 5855},
         {3, 4},
         {1, 1}},
        {"between two bands",
         fixRecord("329.7", eDiagFilterPos_auto, eDiagGainDetect_2),
         2,
         {"329.7"},
         {3297},
         {1},
         {2}},
        {"above the last band",
         fixRecord("1010.0", eDiagFilterPos_auto, eDiagGainDetect_2),
         2,
         {"1010.0"},
         {10100},
         {1},
         {2}},
        {"no UV band on the VIS edition",
         fixRecord("250.0", eDiagFilterPos_auto, eDiagGainDetect_2),
         1,
         {"250.0"},
         {2500},
         {1},
         {2}},
        {"one wavelength, gain searched in the run",
         fixRecord("546.0", eDiagFilterPos_auto, eDiagGainDetect_auto),
         2,
         {"546.0"},
         {5460},
         {3},
         {}},
        {"a scan whose minimum lies above its maximum",
         scanRecord("502.0", "500.0", eDiagFilterPos_3, eDiagGainDetect_3),
         2,
         {},
         {},
         {},
         {}},
    };
    // One step for every plan: each plan starts from empty lists.
    method::MF_Service_Diagnosis step;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        edition.set(c.instrument);
        step.getRecord() = c.record;
        ASSERT_TRUE(step.plan(nullptr));
        EXPECT_EQ(texts(step.wavelengths()), c.wavelengths);
        EXPECT_EQ(step.wavelengthTenths(), c.tenths);
        EXPECT_EQ(step.filterPositions(), c.filters);
        EXPECT_EQ(step.gains(), c.gains);
    }

    // A scan whose gains the step chooses needs the cell's baseline gains.
    step.getRecord() = scanRecord("500.0", "502.0", eDiagFilterPos_3, eDiagGainDetect_auto);
    EXPECT_FALSE(step.plan(nullptr));
}

TEST(ServiceDiagnosis, ReadsEachWavelengthWithItsProgressAndEndsNormally)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    const std::string kPlan = "MF_Service_Diagnosis::planPause", kGain = "MF_Service_Diagnosis::gainPause",
                      kMove = "MF_Service_Diagnosis::movePause",
                      kFinish = "MF_Service_Diagnosis::finishPause";
    const struct
    {
        const char* name;
        MFServiceDiagnosisRecord record;
        std::vector<int> percents;
        std::size_t lines;
        const char* line;
        // Its pauses the shutdown cuts short, in their order: the plan's (two
        // with a table of gains), one after each gain set and each move, one
        // at the end.
        std::vector<std::string> pauses;
    } cases[] = {
        {"scan at a fixed gain",
         scanRecord("500.0", "502.0", eDiagFilterPos_3, eDiagGainDetect_3),
         {1, 33, 66, 100},
         3,
         "50[0-2]\\.0 nm,3,3,\\d+,\\d+",
         {kPlan, kGain, kMove, kGain, kMove, kGain, kFinish}},
        // The simulated cell passes 2000000 first at gain 3 there.
        {"one wavelength, gain searched",
         fixRecord("500.0", eDiagFilterPos_3, eDiagGainDetect_auto),
         {1, 14, 28, 100},
         1,
         "500\\.0 nm,3,3,\\d+,\\d+",
         {kPlan, kGain, kGain, kGain, kGain, kFinish}},
        // The cell's baseline keeps gain 2 there.
        {"scan at the baseline gains",
         scanRecord("600.0", "601.0", eDiagFilterPos_auto, eDiagGainDetect_auto),
         {1, 50, 100},
         2,
         "60[01]\\.0 nm,4,2,\\d+,\\d+",
         {kPlan, kPlan, kGain, kMove, kGain, kFinish}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenStandIn screen(rig.jobs());
        const testsupport::LatchWaits waits;
        const Finished end = runToEnd(rig, diagnosisMethod(c.record), 1, screen);
        ASSERT_TRUE(end.removed);
        EXPECT_EQ(end.status, "0");
        EXPECT_EQ(waits.from("MF_Service_Diagnosis::"), c.pauses);
        EXPECT_EQ(percents(screen), c.percents);
        const QStringList lines = lastArgs(screen, "signalDiagResults").value(0).toStringList();
        ASSERT_EQ(static_cast<std::size_t>(lines.size()), c.lines) << lines.join("|").toStdString();
        for (const QString& line : lines)
            EXPECT_TRUE(testsupport::regexMatch(line.toStdString(), c.line)) << line.toStdString();
        EXPECT_EQ(argsOf(screen, "signalDiagComplete"), (std::vector<QVariantList>{{false}}));
    }
    EXPECT_TRUE(rig.reactions.popups().empty());
}

TEST(ServiceDiagnosis, FailuresAndMessagesEndTheRun)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    const auto popups = [&] { return rig.reactions.popups(); };

    // A plan without wavelengths fails before the cell is asked.
    {
        ScreenStandIn screen(rig.jobs());
        const std::size_t turns = rig.cellCommands("GTWL").size();
        const Finished end =
            runToEnd(rig, diagnosisMethod(scanRecord("502.0", "500.0", eDiagFilterPos_3, eDiagGainDetect_3)),
                     1, screen);
        ASSERT_TRUE(end.removed);
        EXPECT_NE(end.status, "0");
        ASSERT_FALSE(popups().empty());
        EXPECT_EQ(popups().back(), (std::pair<std::uint32_t, std::uint16_t>(40u, 317u)));
        EXPECT_EQ(argsOf(screen, "signalDiagComplete"), (std::vector<QVariantList>{{true}}));
        EXPECT_EQ(rig.cellCommands("GTWL").size(), turns);
    }

    // The screen's finish ends the run with true and no results; a stop ends
    // it with false and the job's end; neither completes the run.
    for (const std::uint16_t message : {kFinish, kStop}) {
        SCOPED_TRACE(message);
        ScreenStandIn screen(rig.jobs());
        screen.onSignal("signalUpdateDiagPercent", message);
        const Finished end =
            runToEnd(rig, diagnosisMethod(scanRecord("500.0", "510.0", eDiagFilterPos_3, eDiagGainDetect_3)),
                     1, screen);
        ASSERT_TRUE(end.removed);
        EXPECT_EQ(end.status == "0", message == kFinish) << end.status;
        EXPECT_EQ(countOf(screen, "signalDiagResults"), 0u);
        EXPECT_EQ(countOf(screen, "signalDiagComplete"), 0u);
        EXPECT_EQ(rig.run.jobs.plugin.reached(end.id, job::eJobStateTerminatePending), message == kStop);
    }

    // A baseline gain that is no number is none: the plan fails as without
    // the table, nothing measured.
    {
        ScreenStandIn screen(rig.jobs());
        const std::size_t turns = rig.cellCommands("GTWL").size();
        ASSERT_TRUE(rig.cellControl("spoil=RSBL:5010"));
        const Finished end =
            runToEnd(rig, diagnosisMethod(scanRecord("500.0", "502.0", eDiagFilterPos_3, eDiagGainDetect_auto)),
                     1, screen);
        ASSERT_TRUE(end.removed);
        EXPECT_NE(end.status, "0");
        ASSERT_FALSE(popups().empty());
        EXPECT_EQ(popups().back(), (std::pair<std::uint32_t, std::uint16_t>(40u, 146u)));
        EXPECT_EQ(countOf(screen, "signalDiagResults"), 0u);
        EXPECT_EQ(rig.cellCommands("GTWL").size(), turns);
    }

    // A cell gone silent fails the run with its popup (the cell's watchdog
    // gives the turn up after 2 s).
    rig.cell.cell->setWatchdogLimitForTesting(10);
    ASSERT_TRUE(rig.cellControl("mode=silent"));
    ScreenStandIn screen(rig.jobs());
    const Finished end =
        runToEnd(rig, diagnosisMethod(fixRecord("500.0", eDiagFilterPos_3, eDiagGainDetect_3)), 1, screen);
    ASSERT_TRUE(end.removed);
    EXPECT_NE(end.status, "0");
    ASSERT_FALSE(popups().empty());
    EXPECT_EQ(popups().back().first, 40u);
    EXPECT_EQ(argsOf(screen, "signalDiagComplete"), (std::vector<QVariantList>{{true}}));
}
