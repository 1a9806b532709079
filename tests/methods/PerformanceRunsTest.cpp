// Performance tests run as the service menu runs them, headless: blank,
// performance-test step, photometric or scan measurement and the
// calculation's verdict, against the simulated cell's samples and bench
// faults (tools/measurecell-sim). A good bench passes each test; a fault the
// test is meant to find fails it.

#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_Calculation.h"
#include "methods/steps/MF_EndOfMethod.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/steps/MF_PerformanceTest.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_Report.h"
#include "methods/steps/MF_Scan.h"
#include "methods/steps/MF_WavePath.h"
#include "methods/step_play.h"
#include "support/screenshots.h"
#include "support/titled_method.h"

#include <gtest/gtest.h>

using steptest::add;
using steptest::lastArgs;
using steptest::StepRig;
using testsupport::ScreenStandIn;

namespace {

struct Plan
{
    int type;
    // Photometric wavelengths (nm), or a scan range and step.
    std::vector<const char*> wavelengths;
    const char* scanFrom = nullptr;
    const char* scanTo = nullptr;
    EUnit unit = eUnitid_Unit_absorbance;
    std::function<void(MFPerformanceTestRecord&)> test;
};

// The method of the plan; with the report step when report is set.
method::Method performanceMethod(const std::string& id, const Plan& plan, bool report = false)
{
    method::Method m = testsupport::makeMethod(id, "Performance " + id, plan.type);
    add<method::MF_OpticalPath>(m)->getRecord().m_cuvettePosition = eCuvettePosition_10mm;
    MFWavePathRecord& wave = add<method::MF_WavePath>(m)->getRecord();
    wave.m_backgroundCorrect = false; // a correction would take the neutral filter's level away
    if (plan.scanFrom != nullptr) {
        wave.m_minWavelength = decfloat(plan.scanFrom);
        wave.m_maxWavelength = decfloat(plan.scanTo);
        wave.m_step = decfloat("1.0");
    } else {
        wave.m_wavelengthNum = static_cast<std::int16_t>(plan.wavelengths.size());
        decfloat* slots[] = {&wave.m_wavelength1, &wave.m_wavelength2, &wave.m_wavelength3,
                             &wave.m_wavelength4, &wave.m_wavelength5};
        for (std::size_t i = 0; i < plan.wavelengths.size(); ++i)
            *slots[i] = decfloat(plan.wavelengths[i]);
    }
    add<method::MF_Blank>(m);
    plan.test(add<method::MF_PerformanceTest>(m)->getRecord());
    if (plan.scanFrom != nullptr)
        add<method::MF_Scan>(m);
    else
        add<method::MF_Photometric>(m)->getRecord().m_unit = plan.unit;
    add<method::MF_Calculation>(m);
    if (report)
        add<method::MF_Report>(m);
    add<method::MF_EndOfMethod>(m);
    return m;
}

// The screens' user: blank, then each measurement of a series.
void playScreens(ScreenStandIn& screen)
{
    steptest::playBlankScreen(screen);
    screen.onSignalCall("signal_analysis_finished", [&screen] {
        if (!lastArgs(screen, "signal_analysis_finished").value(0).toBool())
            screen.after(0, steptest::kBlankStart);
    });
    screen.onSignal("signal_measurement_finished", steptest::kMeasurementStart);
}

struct Verdict
{
    std::string status; // the job's
    std::string overall;
    std::string history;
    std::string values;
    std::string statuses; // of each reference
    std::string readings; // what was measured, for the failure messages
};

Verdict runTest(StepRig& rig, const std::string& id, const Plan& plan)
{
    ScreenStandIn screen(rig.jobs());
    playScreens(screen);
    const method::Method m = performanceMethod(id, plan);
    EXPECT_TRUE(rig.storeMethod(m));
    const steptest::Finished end = steptest::runToEnd(rig, m, 1, screen);
    EXPECT_TRUE(end.removed);
    Verdict v;
    v.status = end.status;
    v.overall = rig.run.savedValues({"S1"}, "OverAllStatus", nullptr, end.id).at(0);
    v.history = rig.run.savedValues({"S1"}, "MultiHistoryStatus", nullptr, end.id).at(0);
    rig.run.withSavedRack(
        [&](result::ResultRack& rack) {
            std::vector<std::string> texts;
            std::uint16_t unit = 0;
            result::ResultHelper helper(&rack);
            helper.getResultStrings("S1", "PerformanceResultValue", texts, unit);
            for (const std::string& t : texts)
                v.values += (v.values.empty() ? "" : "; ") + t;
            texts.clear();
            helper.getResultStrings("S1", "IndivStatus", texts, unit);
            for (const std::string& t : texts)
                v.statuses += t + ";";
            for (const char* key : {"AbsorbanceResults", "TransmittanceResults"}) {
                texts.clear();
                helper.getResultStrings("S1", key, texts, unit);
                for (const std::string& t : texts)
                    v.readings += t + " ";
            }
        },
        nullptr, end.id);
    return v;
}

void reference(MFPerformanceTestRecord& r, int slot, const char* nm, const char* absorbance = "1.0000")
{
    decfloat* wavelengths[] = {&r.m_wavelength1, &r.m_wavelength2, &r.m_wavelength3};
    bool* active[] = {&r.m_wavelength1Active, &r.m_wavelength2Active, &r.m_wavelength3Active};
    decfloat* references[] = {&r.m_refAbsorbance1, &r.m_refAbsorbance2, &r.m_refAbsorbance3};
    *wavelengths[slot] = decfloat(nm);
    *active[slot] = true;
    *references[slot] = decfloat(absorbance);
    r.m_wavelengthNum = static_cast<std::int16_t>(std::max<int>(r.m_wavelengthNum, slot + 1));
}

// The holmium peak at 485.21 nm, scanned from 470 to 500 nm.
Plan wavelengthAccuracy()
{
    return {6, {}, "470.0", "500.0", eUnitid_Unit_absorbance, [](MFPerformanceTestRecord& r) {
                reference(r, 0, "485.21");
                r.m_calibrationUncertainty1 = decfloat("0.2");
            }};
}

} // namespace

// Long: fourteen method runs against the simulated cell (each test on a good
// bench and on its fault); the noise and drift tests measure for their set
// durations (3 s and 6 s a run).
TEST(PerformanceRuns, EachTestPassesAGoodBenchAndFailsItsFault)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=1"));
    const struct
    {
        const char* name;
        Plan plan;
        const char* sample;
        const char* fault;
    } tests[] = {
        {"wavelength accuracy", wavelengthAccuracy(), "sample=holmium", "wavelength-offset=2.4"},
        {"photometric accuracy",
         {7,
          {"440.0", "546.1"},
          nullptr,
          nullptr,
          eUnitid_Unit_absorbance,
          [](MFPerformanceTestRecord& r) {
              reference(r, 0, "440.0", "1.0000");
              reference(r, 1, "546.1", "1.0000");
              r.m_calibrationUncertainty1 = r.m_calibrationUncertainty2 = decfloat("0.0030");
          }},
         "sample=neutral:1.0",
         "photometric-error=0.02"},
        {"photometric noise",
         {8,
          {"500.0"},
          nullptr,
          nullptr,
          eUnitid_Unit_absorbance,
          [](MFPerformanceTestRecord& r) {
              r.m_duration = 3;
              r.m_limitA = decfloat("0.0010");
          }},
         "sample=air",
         "noise=0.005"},
        {"photometric drift",
         {10,
          {"500.0"},
          nullptr,
          nullptr,
          eUnitid_Unit_absorbance,
          [](MFPerformanceTestRecord& r) {
              r.m_duration = 6;
              r.m_interval = 2;
              r.m_limitA = decfloat("0.0010");
          }},
         "sample=air",
         "drift=0.5"},
        {"baseline flatness",
         {11,
          {},
          "450.0",
          "550.0",
          eUnitid_Unit_absorbance,
          [](MFPerformanceTestRecord& r) { r.m_limitA = decfloat("0.0010"); }},
         "sample=air",
         "baseline-tilt=0.01"},
        {"stray light",
         {12,
          {"340.0"},
          nullptr,
          nullptr,
          eUnitid_Unit_transmittance,
          [](MFPerformanceTestRecord& r) {
              r.m_unit = ePerformanceTestUnit_Transmission;
              r.m_limitT = decfloat("0.05");
              r.m_wavelength1 = decfloat("340.0");
              r.m_wavelengthNum = 1;
          }},
         "sample=cutoff",
         "stray-light=1"},
        {"coded check standard",
         {13,
          {"546.0"},
          nullptr,
          nullptr,
          eUnitid_Unit_absorbance,
          [](MFPerformanceTestRecord& r) {
              r.m_refAbsorbance1 = r.m_refAbsorbance2 = r.m_refAbsorbance3 = r.m_refAbsorbance4 =
                  decfloat("0.500");
              r.m_calibrationUncertainty1 = r.m_calibrationUncertainty2 = r.m_calibrationUncertainty3 =
                  r.m_calibrationUncertainty4 = decfloat("0.010");
          }},
         "sample=neutral:0.5",
         "photometric-error=0.05"},
    };
    int n = 0;
    for (const auto& t : tests) {
        SCOPED_TRACE(t.name);
        ASSERT_TRUE(rig.cellControl(std::string(t.sample) +
                                    "\nwavelength-offset=0\nphotometric-error=0\nnoise=0\ndrift=0\n"
                                    "baseline-tilt=0\nstray-light=0"));
        const Verdict good = runTest(rig, "G" + std::to_string(++n), t.plan);
        EXPECT_EQ(good.status, "0");
        EXPECT_EQ(good.overall, "Passed") << good.values << " | " << good.readings;
        EXPECT_EQ(good.history, "PASS");
        EXPECT_EQ(good.values.find("Not OK"), std::string::npos) << good.values;

        ASSERT_TRUE(rig.cellControl(t.fault));
        const Verdict bad = runTest(rig, "F" + std::to_string(n), t.plan);
        EXPECT_EQ(bad.overall, "Failed") << bad.values << " | " << bad.readings;
        EXPECT_EQ(bad.history, "FAIL");
        // The tests with references judge each: the failing one is "Not OK".
        if (t.plan.type == 6 || t.plan.type == 7 || t.plan.type == 13) {
            EXPECT_NE(bad.statuses.find("Not OK"), std::string::npos) << bad.statuses;
            EXPECT_EQ(good.statuses.find("Not OK"), std::string::npos) << good.statuses;
        }
    }
}

// Run from the service menu, the test ends in its sealed result file, whose
// verdict is the run's: passed on a good bench, failed under a wavelength
// offset of the grating.
TEST(PerformanceRuns, ServiceRunsFileTheirVerdict)
{
    testsupport::guiApplication(); // the service charts draw their texts
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=1\nsample=holmium"));
    const std::string path = rig.cell.rig.roots().dataRoot() + "service/results/WavelengthAccuracy.xml";
    const struct
    {
        const char* offset;
        const char* overall;
        const char* status;
    } runs[] = {{"0", "Passed", "1"}, {"2.4", "Failed", "2"}};
    int n = 0;
    for (const auto& run : runs) {
        SCOPED_TRACE(run.offset);
        ASSERT_TRUE(rig.cellControl(std::string("wavelength-offset=") + run.offset));
        ScreenStandIn screen(rig.jobs());
        playScreens(screen);
        screen.setServiceMode(true);
        const method::Method m = performanceMethod("W" + std::to_string(++n), wavelengthAccuracy(), true);
        ASSERT_TRUE(rig.storeMethod(m));
        const steptest::Finished end = steptest::runToEnd(rig, m, 1, screen);
        ASSERT_TRUE(end.removed);
        EXPECT_EQ(rig.run.savedValues({"S1"}, "OverAllStatus", nullptr, end.id).at(0), run.overall);
        const std::string file = testsupport::readFile(path);
        EXPECT_NE(file.find(">VORTLAKPTWA<"), std::string::npos) << file;
        EXPECT_NE(file.find(std::string("name=\"overall_status\" type=\"enum\" subtype=\"EStatus\">") +
                            run.status + "<"),
                  std::string::npos)
            << file;
    }
}
