// The calculation step in running jobs: a test step puts a sample's measured
// values into its results, the calculation step evaluates them by the
// method's analysis type and reports to the recording stand-in screen.

#include "errorhandling/ErrorHandler.h"
#include "methods/MFStepClasses.h"
#include "methods/steps/MF_Calculation.h"
#include "methods/steps/MF_EndOfMethod.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/steps/MF_PerformanceTest.h"
#include "methods/steps/MF_Quantification.h"
#include "methods/steps/MF_Tervalin.h"
#include "methods/steps/MF_Title.h"
#include "methods/steps/MF_WavePath.h"
#include "methods/helper/MethodHelper.h"
#include "methods/calculation/Colour.h"
#include "methods/calculation/SampleResults.h"
#include "resource/MethodSessions.h"
#include "support/job_run_rig.h"
#include "support/screen_standin.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

using namespace jobtest;
using method::calculation::SampleResults;

namespace {

// The text the saved rack gives for a missing result.
const char* const kMissing = "-";
// The title step's history status, left as it is when nothing is evaluated.
const char* const kTitleStatus = "DONE";

// What the measurement steps would have stored, per sample (index from 0).
std::function<void(SampleResults&, std::uint32_t)> g_measured;
std::atomic<errorhandling::ErrorHandler*> g_errors{nullptr};

// Stands in for the measurement steps before the calculation step.
// The optical-path step as the holder of the kit's path lengths only: these
// jobs run without a measuring cell, so the path check itself is left out.
class PathRecordStep : public method::MF_OpticalPath
{
public:
    void getFactoryInfo(std::int16_t& type, CreateFn& create) const override
    {
        type = kTypeId;
        create = [](std::shared_ptr<method::MFNode>& step) { step = std::make_shared<PathRecordStep>(); };
    }
    bool resolveRuntimeResourcesImpl(job::JobExecutionContext&, resource::SessionContainer&) override
    {
        return true;
    }
    bool beforeMethodFunctionExecuteImpl(job::JobExecutionContext&) override { return true; }
    bool executeImpl(job::JobExecutionContext&) override { return true; }
    bool afterMethodFunctionExecuteImpl(job::JobExecutionContext&) override { return true; }
};

// The performance-test step as the holder of the test's record: without the
// measuring cell it leases nothing.
class PerformanceRecordStep : public method::MF_PerformanceTest
{
public:
    void getFactoryInfo(std::int16_t& type, CreateFn& create) const override
    {
        type = kTypeId;
        create = [](std::shared_ptr<method::MFNode>& step) {
            step = std::make_shared<PerformanceRecordStep>();
        };
    }
    bool resolveRuntimeResourcesImpl(job::JobExecutionContext&, resource::SessionContainer&) override
    {
        return true;
    }
};

class MeasuredValuesStep : public method::MFNode, public method::iMFFactoryElement
{
public:
    static constexpr std::int16_t kType = 124;

    MeasuredValuesStep() : MFNode(kType) {}

    void getFactoryInfo(std::int16_t& type, CreateFn& create) const override
    {
        type = kType;
        create = [](std::shared_ptr<MFNode>& step) { step = std::make_shared<MeasuredValuesStep>(); };
    }
    bool executeImpl(job::JobExecutionContext& ctx) override
    {
        g_errors = MethodHelper::getErrorHandler(*this);
        SampleResults results(*ctx.getResultRack(std::string()), ctx.getResultSlot(std::string())->getName());
        if (g_measured)
            g_measured(results, ctx.getCurrentSampleIndex());
        return true;
    }
};

// Gives a stored method its key.
class MethodKeyStep : public method::MFNode, public method::iMFFactoryElement
{
public:
    static constexpr std::int16_t kType = 125;
    static constexpr const char* kId = "Q-1";

    MethodKeyStep() : MFNode(kType) {}

    void getFactoryInfo(std::int16_t& type, CreateFn& create) const override
    {
        type = kType;
        create = [](std::shared_ptr<MFNode>& step) { step = std::make_shared<MethodKeyStep>(); };
    }
    void fillMetaData(coreex::MetaData& metadata) const override
    {
        metadata.setValue("PK", kId);
        metadata.setValue("method.id", kId);
    }
};

errorhandling::ErrInfo hardwareError()
{
    errorhandling::ErrInfo err;
    err.SetErrInfo(13, 1);
    return err;
}

// Title of the analysis type, the given steps, the measured values, the
// calculation step (a default one when none is given) and the end of the
// method.
method::Method calculationMethod(int analysisType, std::vector<std::shared_ptr<method::MFNode>> steps = {},
                                 std::shared_ptr<method::MF_Calculation> calculation = nullptr,
                                 const std::string& id = "C-1")
{
    method::Method method;
    auto title = std::make_shared<method::MF_Title>();
    title->getRecord().method_id = id;
    title->getRecord().m_analysisType = static_cast<EAnalysisType>(analysisType);
    method.addChild(title);
    for (auto& step : steps)
        method.addChild(step);
    method.addChild(std::make_shared<MeasuredValuesStep>());
    method.addChild(calculation ? calculation : std::make_shared<method::MF_Calculation>());
    method.addChild(std::make_shared<method::MF_EndOfMethod>());
    return method;
}

std::shared_ptr<method::MF_Calculation> formulaCalculation()
{
    auto step = std::make_shared<method::MF_Calculation>();
    step->getRecord().m_calculationType = eCalculationType_formula;
    return step;
}

void formulaSample(SampleResults& results, const char* absorbance)
{
    results.setDecimal("OpticalPath_Cal", decfloat(10));
    results.setInt("Unit", 1);
    results.setTexts("AbsorbanceResults", {absorbance});
    results.setInt("ResultNum", 1);
    results.setText("Formula1", "A1*4");
    results.setText("Result1Name", "R1");
    results.setText("Result1Unit", "u");
    results.setInt("Decimalplaces1", 3);
    results.setInt("Result1Limits", 1);
    results.setDecimal("Lowerlimit1", decfloat(0));
    results.setDecimal("Upperlimit1", decfloat(1));
}

// A colour sample that transmits all light on the method's grid (points
// wavelengths; the default wave path has 400 to 500 nm in 1 nm steps).
void clearSample(SampleResults& results, int scale, int illuminant, std::size_t points = 101)
{
    results.setInt("ColorScale", scale);
    results.setInt("Illuminant", illuminant);
    results.setInt("Observer", eObserver_2);
    results.setInt("ResultLimits", 0);
    results.setTexts("TransmittanceResults", std::vector<std::string>(points, "100"));
}

// Iron: c = 2.5·A in a 10 mm cuvette, 0.1 to 2 mg/l.
std::vector<std::shared_ptr<method::MFNode>> ironKitSteps()
{
    auto kit = std::make_shared<method::MF_Tervalin>();
    MFTervalinRecord& record = kit->getRecord();
    record.m_calCoeffs = "0,2.5";
    record.m_pathLengths = "10";
    record.m_precisions = "2";
    record.m_rangeLows = "0.1";
    record.m_rangeHighs = "2";
    record.m_displayLows = "10";
    record.m_displayHighs = "10";
    record.m_citations = "Fe";
    record.m_resultsUnit = "mg/l";
    record.m_resultsValue = "1";
    record.m_useDefaultRB = true;
    record.m_rbValue = decfloat("0.0");
    auto path = std::make_shared<PathRecordStep>();
    path->getRecord().m_currentPathLength = decfloat(10);
    path->getRecord().m_referencePathLength = decfloat(10);
    return {kit, path};
}

void kitSample(SampleResults& results, const char* absorbance)
{
    results.setTexts("AbsorbanceResults", {absorbance});
}

class CalculationStep : public ::testing::Test
{
protected:
    void SetUp() override
    {
        method::MFFactory::destroyInstance();
        method::MFFactory::getInstance().registerElement(PathRecordStep()); // before the program's class
        method::MFFactory::getInstance().registerElement(PerformanceRecordStep());
        method::registerStepClasses();
        method::MFFactory::getInstance().registerElement(MeasuredValuesStep());
        method::MFFactory::getInstance().registerElement(MethodKeyStep());
        g_measured = nullptr;
        g_errors = nullptr;
    }
    void TearDown() override
    {
        g_measured = nullptr;
        method::MFFactory::destroyInstance();
    }

    // Runs the method on n samples to its end with the screen; the job status.
    std::string run(const method::Method& method, testsupport::ScreenStandIn& screen, int n = 1)
    {
        m_job = rig.startOn(method, n, &screen);
        EXPECT_TRUE(rig.jobs.reaches(m_job, job::eJobStateRemoved));
        std::string status;
        rig.withSavedRack([](result::ResultRack&) {}, &status, m_job);
        return status;
    }

    std::string saved(const std::string& group, const std::string& slot = "S1")
    {
        const auto values = rig.savedValues({slot}, group, nullptr, m_job);
        return values.empty() ? std::string() : values.front();
    }

    int argc = 0;
    QCoreApplication app{argc, nullptr};
    JobRunRig rig;
    std::uint64_t m_job = 0;
};

} // namespace

TEST_F(CalculationStep, EvaluatesByTheAnalysisType)
{
    const struct
    {
        const char* name;
        int type;
        std::vector<std::shared_ptr<method::MFNode>> steps;
        std::function<void(SampleResults&, std::uint32_t)> measured;
        std::vector<std::string> signals;
        const char* result;
        const char* value;
    } cases[] = {
        {"photometric: nothing to evaluate", 1, {}, nullptr, {}, "MultiHistoryStatus", kTitleStatus},
        {"scan: nothing to evaluate", 2, {}, nullptr, {}, "MultiHistoryStatus", kTitleStatus},
        {"favourites: nothing to evaluate", 9, {}, nullptr, {}, "MultiHistoryStatus", kTitleStatus},
        {"quantification by formula",
         3,
         {},
         [](SampleResults& r, std::uint32_t) { formulaSample(r, "0.200"); },
         {"signal_results"},
         "Result1Value",
         "0.800 [u] [OK]"},
        {"colour scale 26 without limits is done",
         4,
         {},
         [](SampleResults& r, std::uint32_t) { clearSample(r, eColorScale_tv, eIlluminant_D65); },
         {"signal_results"},
         "MultiHistoryStatus",
         "DONE"},
        {"colour scale 6 without limits passes",
         4,
         {},
         [](SampleResults& r, std::uint32_t) { clearSample(r, eColorScale_cielab, eIlluminant_D65); },
         {"signal_results"},
         "MultiHistoryStatus",
         "PASS"},
        {"colour without a scale passes",
         4,
         {},
         [](SampleResults& r, std::uint32_t) { clearSample(r, 0, eIlluminant_D65); },
         {},
         "MultiHistoryStatus",
         "PASS"},
        {"coded test kit",
         5,
         ironKitSteps(),
         [](SampleResults& r, std::uint32_t) { kitSample(r, "0.200"); },
         {"signal_results", "singal_SpectroBMeasure"},
         "MultiHistoryStatus",
         "PASS"},
        // Performance tests without readings cannot pass.
        {"wavelength accuracy", 6, {}, nullptr, {"setPeaks", "signal_results"}, "MultiHistoryStatus", "FAIL"},
        {"photometric accuracy", 7, {}, nullptr, {"signal_results"}, "OverAllStatus", "Failed"},
        {"stray light", 12, {}, nullptr, {"signal_results"}, "MultiHistoryStatus", "FAIL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_measured = c.measured;
        testsupport::ScreenStandIn screen(rig.jobs.proxy);
        EXPECT_EQ(
            run(calculationMethod(c.type, c.steps, c.type == 3 ? formulaCalculation() : nullptr), screen),
            "0");
        EXPECT_EQ(screen.signalNames(), c.signals);
        EXPECT_EQ(saved(c.result), c.value);
    }
}

// A colour sample without measured values (no spectrum, or nothing at all)
// ends the job with an error and stores no colour value.
TEST_F(CalculationStep, AColourSampleWithoutMeasuredValuesEndsWithAnError)
{
    const std::vector<std::function<void(SampleResults&, std::uint32_t)>> samples = {
        [](SampleResults& r, std::uint32_t) { r.setInt("ColorScale", eColorScale_tv); },
        nullptr,
    };
    for (const auto& measured : samples) {
        g_measured = measured;
        testsupport::ScreenStandIn screen(rig.jobs.proxy);
        EXPECT_EQ(run(calculationMethod(4, {}, nullptr), screen), "1");
        EXPECT_EQ(screen.signalNames(), std::vector<std::string>{"signal_analysis_finished"});
        EXPECT_NE(saved("MultiHistoryStatus"), "PASS");
        EXPECT_NE(saved("MultiHistoryStatus"), "FAIL");
    }
}

TEST_F(CalculationStep, ScreenHearsTheRowsOfQuantificationAndKits)
{
    g_measured = [](SampleResults& r, std::uint32_t) { formulaSample(r, "0.200"); };
    testsupport::ScreenStandIn quantification(rig.jobs.proxy);
    run(calculationMethod(3, {}, formulaCalculation()), quantification);
    ASSERT_EQ(quantification.raised().size(), 1u);
    EXPECT_EQ(quantification.raised()[0].args.at(0).value<QVector<QString>>(),
              QVector<QString>{"R1,0.800,u"});

    g_measured = [](SampleResults& r, std::uint32_t) { kitSample(r, "0.200"); };
    testsupport::ScreenStandIn kit(rig.jobs.proxy);
    run(calculationMethod(5, ironKitSteps()), kit);
    const auto raised = kit.raised();
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[0].args.at(0).value<QVector<QString>>(), QVector<QString>{"Fe,0.500"});
    // The screen is to ask for sample B.
    EXPECT_TRUE(raised[1].args.at(0).toBool());
    EXPECT_EQ(saved("CitationValues"), "0.500");

    // A second run of a kit that is not differential evaluates nothing.
    testsupport::ScreenStandIn second(rig.jobs.proxy);
    second.setSpectroBMeasure(true);
    EXPECT_EQ(run(calculationMethod(5, ironKitSteps()), second), "0");
    EXPECT_TRUE(second.signalNames().empty());
    EXPECT_EQ(saved("CitationValues"), kMissing);
}

TEST_F(CalculationStep, AnErrorTellsTheScreenOfTheAnalysisTypeAndEndsTheRun)
{
    const struct
    {
        int type;
        std::vector<std::string> signals;
        bool flag;
    } cases[] = {
        {1, {"signal_analysis_finished"}, true},
        {2, {"signal_analysis_finished"}, false},
        {3, {"signal_analysis_finished"}, false},
        {4, {"signal_analysis_finished"}, true},
        {5, {"signal_analysis_finished"}, true},
        // Performance tests through the adaptor the step holds for the sample.
        {6, {"signal_analysis_finished"}, false},
        {13, {"signal_analysis_finished"}, false},
        {18, {"signal_analysis_finished"}, true},
        {19, {"signal_analysis_finished"}, true},
        {0, {}, false},
        {9, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        g_measured = [](SampleResults& r, std::uint32_t) {
            kitSample(r, "0.200");
            g_errors.load()->handleError(std::shared_ptr<hmi::component::HmiProxy>(), hardwareError(), false);
        };
        testsupport::ScreenStandIn screen(rig.jobs.proxy);
        EXPECT_EQ(
            run(calculationMethod(c.type, c.type == 5 ? ironKitSteps() : decltype(ironKitSteps()){}), screen),
            "1");
        ASSERT_EQ(screen.signalNames(), c.signals);
        if (!c.signals.empty()) {
            EXPECT_EQ(screen.raised().back().args.at(0).toBool(), c.flag);
        }
        EXPECT_EQ(saved("MultiHistoryStatus"), kTitleStatus);
    }

    // First reported after the evaluation: the output is not made and the
    // flag is false.
    g_measured = [](SampleResults& r, std::uint32_t) { kitSample(r, "0.200"); };
    testsupport::ScreenStandIn screen(rig.jobs.proxy);
    screen.onSignalCall("signal_results", [] {
        g_errors.load()->handleError(std::shared_ptr<hmi::component::HmiProxy>(), hardwareError(), false);
    });
    EXPECT_EQ(run(calculationMethod(5, ironKitSteps()), screen), "1");
    EXPECT_EQ(screen.signalNames(), (std::vector<std::string>{"signal_results", "singal_SpectroBMeasure",
                                                              "signal_analysis_finished"}));
    EXPECT_FALSE(screen.raised().back().args.at(0).toBool());
}

TEST_F(CalculationStep, EachSampleIsJudgedOnItsOwn)
{
    // Above the kit's range (5 mg/l), then inside it: a failed sample does
    // not fail the next one.
    g_measured = [](SampleResults& r, std::uint32_t sample) {
        kitSample(r, sample == 0 ? "2.000" : "0.200");
    };
    testsupport::ScreenStandIn kit(rig.jobs.proxy);
    EXPECT_EQ(run(calculationMethod(5, ironKitSteps()), kit, 2), "0");
    EXPECT_EQ(saved("MultiHistoryStatus", "S1"), "FAIL");
    EXPECT_EQ(saved("MultiHistoryStatus", "S2"), "PASS");

    g_measured = [](SampleResults& r, std::uint32_t sample) {
        formulaSample(r, sample == 0 ? "0.500" : "0.200");
    };
    testsupport::ScreenStandIn quantification(rig.jobs.proxy);
    EXPECT_EQ(run(calculationMethod(3, {}, formulaCalculation()), quantification, 2), "0");
    EXPECT_EQ(saved("Result1Value", "S1"), "2.000 [u] [HI]");
    EXPECT_EQ(saved("MultiHistoryStatus", "S1"), "FAIL");
    EXPECT_EQ(saved("MultiHistoryStatus", "S2"), "PASS");
}

TEST_F(CalculationStep, CalibrationCurveAndTheStoredMethodOnTheRack)
{
    // The stored method of the same id carries the calculation record the
    // rack is to keep.
    {
        resource::MethodAddSession add;
        rig.resources->requestSession(add);
        ASSERT_TRUE(add.isActive());
        add.getMethod().addChild(std::make_shared<MethodKeyStep>());
        auto stored = std::make_shared<method::MF_Calculation>();
        stored->getRecord().m_a = decfloat(7);
        add.getMethod().addChild(stored);
        ASSERT_TRUE(add.commit());
        rig.resources->releaseSession(add);
    }
    auto curve = std::make_shared<method::MF_Calculation>();
    curve->getRecord().m_calculationType = eCalculationType_curve;
    curve->getRecord().m_curveType = eCurveType_linear;
    auto standards = std::make_shared<method::MF_Quantification>();
    standards->getRecord().m_datapoint_1 = "0,0.000";
    standards->getRecord().m_datapoint_2 = "5,0.500";
    standards->getRecord().m_datapoint_3 = "10,1.000";
    g_measured = [](SampleResults& r, std::uint32_t) {
        r.setDecimal("OpticalPath_Cal", decfloat(10));
        r.setInt("Unit", 1);
        r.setTexts("AbsorbanceResults", {"0.300"});
        r.setText("CurveName", "Iron");
        r.setText("CurveUnit", "mg/l");
        r.setInt("ResultLimits", 0);
    };
    testsupport::ScreenStandIn screen(rig.jobs.proxy);
    EXPECT_EQ(run(calculationMethod(3, {standards}, curve, MethodKeyStep::kId), screen), "0");
    EXPECT_EQ(saved("Formula"), "c(A)=1.000E+01A+0.000");
    EXPECT_EQ(saved("CurveValue"), "3.0 [mg/l] [OK]");
    ASSERT_EQ(screen.signalNames(), std::vector<std::string>{"signal_results"});
    EXPECT_EQ(screen.raised()[0].args.at(0).value<QVector<QString>>(), QVector<QString>{"Iron,3.0,mg/l"});
    rig.withSavedRack(
        [](result::ResultRack& rack) {
            MFCalculationRecord record;
            ASSERT_TRUE(MethodHelper::getCalculationRecord(rack.getMethod(), record));
            EXPECT_EQ(record.m_a.toString(), "7");
        },
        nullptr, m_job);

    // While the screen measures the standards the run ends after them.
    testsupport::ScreenStandIn standardsScreen(rig.jobs.proxy);
    standardsScreen.setCurveParamMeasure(true);
    EXPECT_EQ(run(calculationMethod(3, {standards}, curve, MethodKeyStep::kId), standardsScreen), "1");
    ASSERT_EQ(standardsScreen.signalNames(), std::vector<std::string>{"signal_analysis_finished"});
    EXPECT_FALSE(standardsScreen.raised()[0].args.at(0).toBool());
    EXPECT_EQ(saved("CurveValue"), kMissing);
}

TEST_F(CalculationStep, WavelengthAccuracyShowsItsPeaksAndKeepsItsResults)
{
    // Nominal 486.3 nm, uncertainty 0.2: peak at 487.1 (+0.80).
    auto test = std::make_shared<method::MF_PerformanceTest>();
    MFPerformanceTestRecord& record = test->getRecord();
    record.m_wavelength1 = decfloat("486.3");
    record.m_wavelength1Active = true;
    record.m_calibrationUncertainty1 = decfloat("0.2");
    record.m_wavelengthNum = 1;
    g_measured = [](SampleResults& r, std::uint32_t) {
        r.setDecimals("Wavelengths", {decfloat("485.0"), decfloat("487.1"), decfloat("488.5")}, 5);
        r.setTexts("AbsorbanceResults", {"0.2", "1.1", "0.4"});
    };
    testsupport::ScreenStandIn screen(rig.jobs.proxy);
    EXPECT_EQ(run(calculationMethod(6, {test}), screen), "0");
    ASSERT_EQ(screen.signalNames(), (std::vector<std::string>{"setPeaks", "signal_results"}));
    EXPECT_EQ(screen.raised()[0].args.at(0).value<QVector<QPointF>>(), QVector<QPointF>{QPointF(487.1, 1.1)});
    EXPECT_EQ(screen.raised()[1].args.at(0).value<QVector<QString>>(),
              (QVector<QString>{"487.1,0.80", "Passed"}));
    EXPECT_EQ(saved("PerformanceResultValue"), "0.80 [OK]");
    EXPECT_EQ(saved("WavelengthAccuracyLimit"), "1.70");
    EXPECT_EQ(saved("MultiHistoryStatus"), "PASS");
}

TEST_F(CalculationStep, CheckStandardJudgesEachSampleOnItsOwn)
{
    auto test = std::make_shared<method::MF_PerformanceTest>();
    MFPerformanceTestRecord& record = test->getRecord();
    record.m_refAbsorbance1 = record.m_refAbsorbance2 = decfloat("0.500");
    record.m_refAbsorbance3 = record.m_refAbsorbance4 = decfloat("1.000");
    record.m_calibrationUncertainty1 = record.m_calibrationUncertainty2 = decfloat("0.010");
    record.m_calibrationUncertainty3 = record.m_calibrationUncertainty4 = decfloat("0.020");
    // The first sample misses its third standard, the second one is good.
    g_measured = [](SampleResults& r, std::uint32_t sample) {
        r.setTexts("AbsorbanceResults", {"0.5012", "0.495", sample == 0 ? "1.0256" : "1.0144", "0.9811"}, 1);
    };
    testsupport::ScreenStandIn screen(rig.jobs.proxy);
    EXPECT_EQ(run(calculationMethod(13, {test}), screen, 2), "0");
    EXPECT_EQ(saved("OverAllStatus", "S1"), "Failed");
    EXPECT_EQ(saved("MultiHistoryStatus", "S1"), "FAIL");
    EXPECT_EQ(saved("OverAllStatus", "S2"), "Passed");
    EXPECT_EQ(saved("MultiHistoryStatus", "S2"), "PASS");
    rig.withSavedRack(
        [](result::ResultRack& rack) {
            SampleResults second(rack, "S2");
            std::vector<std::string> absorbances;
            second.getTexts("AbsorbanceResults", absorbances);
            EXPECT_EQ(absorbances, (std::vector<std::string>{"0.501", "0.495", "1.014", "0.981"}));
            std::vector<std::string> deviations;
            second.getTexts("PerformanceResultValue", deviations);
            EXPECT_EQ(deviations, (std::vector<std::string>{"0.001", "-0.005", "0.014", "-0.019"}));
        },
        nullptr, m_job);
    const auto raised = screen.raised();
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[0].args.at(0).value<QVector<QString>>(),
              (QVector<QString>{"0.001", "-0.005", "0.026", "-0.019", "Failed"}));
    EXPECT_EQ(raised[1].args.at(0).value<QVector<QString>>(),
              (QVector<QString>{"0.001", "-0.005", "0.014", "-0.019", "Passed"}));
}

TEST_F(CalculationStep, ColourSampleOfTristimulusValues)
{
    // 380 to 780 nm in 5 nm steps; limits 0 to 150 for X, Y and Z (and, as
    // pair 1, for every other scale of the sample).
    auto grid = std::make_shared<method::MF_WavePath>();
    grid->getRecord().m_minWavelength = decfloat(380);
    grid->getRecord().m_maxWavelength = decfloat(780);
    grid->getRecord().m_step = decfloat(5);
    for (const int illuminant : {eIlluminant_C, eIlluminant_D65}) {
        SCOPED_TRACE(illuminant);
        g_measured = [illuminant](SampleResults& r, std::uint32_t) {
            clearSample(r, eColorScale_tv, illuminant, 81);
            r.setInt("ResultLimits", 1);
            for (const char* pair : {"1", "2", "3"}) {
                r.setDecimal(std::string("Lowerlimit") + pair, decfloat(0));
                r.setDecimal(std::string("Upperlimit") + pair, decfloat(150));
            }
        };
        testsupport::ScreenStandIn screen(rig.jobs.proxy);
        EXPECT_EQ(run(calculationMethod(4, {grid}), screen), "0");
        EXPECT_EQ(saved("TristimulusY"), "100.000 [] [OK]");
        ASSERT_EQ(screen.signalNames(), std::vector<std::string>{"signal_results"});
        const auto rows = screen.raised()[0].args.at(0).value<QVector<QString>>();
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows[1], "Y,100.000 ,Green");
        // Under C/2° the nine spectral scales are evaluated; the white lies
        // below the first Gardner standard, which the verdict of the
        // tristimulus values does not look at.
        const std::string gardner = saved("Gardner");
        if (illuminant == eIlluminant_C) {
            EXPECT_EQ(gardner.substr(gardner.size() - 4), "[LO]");
            EXPECT_NE(saved("Yellowness"), kMissing);
        } else {
            EXPECT_EQ(gardner, kMissing);
            EXPECT_EQ(saved("Yellowness"), kMissing);
        }
        EXPECT_EQ(saved("MultiHistoryStatus"), "PASS");
    }

    // A job without a screen: the shown values are written back all the same.
    m_job = rig.startOn(calculationMethod(4, {grid}), 1, nullptr);
    EXPECT_TRUE(rig.jobs.reaches(m_job, job::eJobStateRemoved));
    EXPECT_EQ(saved("TristimulusY"), "100.000 [] [OK]");
}

TEST(IlluminantC2Pass, NineScalesUnderIlluminantCAndTheTwoDegreeObserver)
{
    for (int scale = 0; scale <= 31; ++scale) {
        const bool nine = scale == 3 || scale == 4 || scale == 6 || scale == 7 || scale == 11 ||
                          scale == 13 || scale == 21 || scale == 26 || scale == 30;
        EXPECT_EQ(method::calculation::runsIlluminantC2Pass(scale, eIlluminant_C, eObserver_2), nine)
            << scale;
        EXPECT_FALSE(method::calculation::runsIlluminantC2Pass(scale, eIlluminant_C, eObserver_10)) << scale;
        EXPECT_FALSE(method::calculation::runsIlluminantC2Pass(scale, eIlluminant_D65, eObserver_2)) << scale;
    }
}
