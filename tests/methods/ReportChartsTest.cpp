// The report step's charts of the performance tests run from the service
// menu, over a result rack on a temporary data root: world ports, limits,
// points at the rounded wavelengths, the files of each analysis type and the
// charts that cannot be drawn. Each SVG is copied and rasterised under
// screenshots/report-charts/.

#include "methods/steps/MF_Report.h"

#include "hesk3/Hesk3Help.h"
#include "job/Job.h"
#include "job/JobExecutionContext.h"
#include "methods/MFEnums.h"
#include "methods/calculation/SampleResults.h"
#include "remoteservice/ServiceFolders.h"
#include "result/ResultRack.h"
#include "result/sample/Sample.h"
#include "result/sample/SampleList.h"
#include "support/logcapture.h"
#include "support/qtmessages.h"
#include "support/screenshots.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using method::MF_Report;

namespace {

MF_Report::Decimals decimals(std::initializer_list<const char*> texts)
{
    MF_Report::Decimals values;
    for (const char* text : texts)
        values.emplace_back(text);
    return values;
}

using testsupport::QtMessages;

void activate(MFPerformanceTestRecord& r, int position, const char* wavelength, const char* reference,
              const char* uncertainty)
{
    bool* active[] = {&r.m_wavelength1Active, &r.m_wavelength2Active, &r.m_wavelength3Active,
                      &r.m_wavelength4Active, &r.m_wavelength5Active};
    decfloat* wavelengths[] = {&r.m_wavelength1, &r.m_wavelength2, &r.m_wavelength3, &r.m_wavelength4,
                               &r.m_wavelength5};
    decfloat* references[] = {&r.m_refAbsorbance1, &r.m_refAbsorbance2, &r.m_refAbsorbance3,
                              &r.m_refAbsorbance4, &r.m_refAbsorbance5};
    decfloat* uncertainties[] = {&r.m_calibrationUncertainty1, &r.m_calibrationUncertainty2,
                                 &r.m_calibrationUncertainty3, &r.m_calibrationUncertainty4,
                                 &r.m_calibrationUncertainty5};
    *active[position - 1] = true;
    *wavelengths[position - 1] = decfloat(wavelength);
    *references[position - 1] = decfloat(reference);
    *uncertainties[position - 1] = decfloat(uncertainty);
}

class ReportCharts : public ::testing::Test
{
protected:
    ReportCharts()
    {
        testsupport::guiApplication();
        std::string resultsFolder;
        ensureServiceDirectories(resultsFolder);
        samples.addSample(std::make_unique<sample::Sample>("S1"));
        ctx.addResultRack(&rack, "");
        ctx.setSamples(&samples);
    }

    std::string chartFile(const std::string& name) const
    {
        return roots.dataRoot() + "service/results/chart-" + name + ".svg";
    }
    bool exists(const std::string& name) const
    {
        return QFile::exists(QString::fromStdString(chartFile(name)));
    }
    void keepScreenshot(const std::string& name, const std::string& base) const
    {
        ASSERT_TRUE(exists(name)) << name;
        testsupport::saveSvgScreenshot(chartFile(name), "report-charts", base);
    }

    // A wavelength-accuracy sample: the reference peaks, the detected ones
    // with their deviations and the limit text.
    void wavelengthAccuracy(const MF_Report::Decimals& references, const MF_Report::Decimals& detected,
                            const MF_Report::Decimals& deviations, const std::string& limit)
    {
        results.setText("IsDetectedResultForSVG", detected.empty() ? "false" : "true");
        results.setDecimals("DetectedRefWavelengthForSVG", detected, 0);
        results.setDecimals("ResultValueForSVG", deviations, 0);
        results.setDecimals("AllRefWavelengthForSVG", references, 0);
        results.setText("WavelengthAccuracyLimit", limit);
    }

    testsupport::HostRoots roots;
    job::Job owner{1, 0};
    job::JobExecutionContext& ctx = *owner.getExecutionContext();
    result::ResultRack rack;
    sample::SampleList samples;
    method::calculation::SampleResults results{rack, "S1"};
    MF_Report step;
};

} // namespace

TEST(ReportChartWorldPort, XFromTheFirstAndLastWavelengthYFromTheLargestMagnitude)
{
    const struct
    {
        MF_Report::Decimals a, b, x;
        qdchart::WorldPort expected;
    } cases[] = {
        // Span of at least 50 nm: 10 nm either side; limits 1.00 outweigh the deviations.
        {decimals({"1.00", "1.00", "1.00"}),
         decimals({"0.12", "-0.31"}),
         decimals({"241.1", "486.0", "656.1"}),
         {231.1, -1.0000000001, 666.1, 1.0000000001}},
        // Below 50 nm: 1 nm either side.
        {decimals({"0.0020", "0.0020"}),
         decimals({"-0.0034", "0.0011"}),
         decimals({"480.0", "486.0"}),
         {479.0, -0.0040000001, 487.0, 0.0040000001}},
        // The first and last entries, not the smallest and largest.
        {decimals({"0.5"}),
         {},
         decimals({"600.04", "400.0", "500.0"}),
         {599.0, -0.5000000001, 501.0, 0.5000000001}},
        // Nothing but zeros: -1 to 1.
        {decimals({"0", "0"}), decimals({"0.0000"}), decimals({"500.0", "510.0"}), {499.0, -1.0, 511.0, 1.0}},
    };
    for (const auto& c : cases) {
        qdchart::WorldPort world;
        ASSERT_TRUE(MF_Report::calculateWorldPort(world, c.a, c.b, c.x));
        EXPECT_DOUBLE_EQ(world.xMin, c.expected.xMin);
        EXPECT_DOUBLE_EQ(world.xMax, c.expected.xMax);
        EXPECT_DOUBLE_EQ(world.yMin, c.expected.yMin);
        EXPECT_DOUBLE_EQ(world.yMax, c.expected.yMax);
    }

    // Without x values there is no range: the port stays as it was.
    qdchart::WorldPort world{1, 2, 3, 4};
    EXPECT_FALSE(MF_Report::calculateWorldPort(world, decimals({"1"}), {}, {}));
    EXPECT_EQ(world, (qdchart::WorldPort{1, 2, 3, 4}));
}

TEST(ReportChartPoints, OnlyThePairsBothListsHold)
{
    MF_Report::ChartPoints points;
    MF_Report::buildResultPoints(points, decimals({"0.1", "-0.2", "0.3"}), decimals({"400.0", "500.0"}));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_DOUBLE_EQ(points[1].x, 500.0);
    EXPECT_DOUBLE_EQ(points[1].y, -0.2);

    MF_Report::ChartPoints lower;
    MF_Report::ChartPoints upper;
    MF_Report::buildLimitPoints(lower, upper, decimals({"0.0050"}), decimals({"400.0", "500.0"}));
    ASSERT_EQ(lower.size(), 1u);
    ASSERT_EQ(upper.size(), 1u);
    EXPECT_DOUBLE_EQ(lower[0].y, -0.005);
    EXPECT_DOUBLE_EQ(upper[0].y, 0.005);
    EXPECT_DOUBLE_EQ(upper[0].x, 400.0);
}

TEST(ReportChartPhotometricLists, ActivePositionsWithTheirLimitsInOrder)
{
    MFPerformanceTestRecord record;
    activate(record, 1, "440.12", "0.5", "0.003");
    activate(record, 3, "546.30", "1.0", "0.004");
    activate(record, 5, "635.80", "3.0", "0.006");
    MF_Report step;
    step.setPerformanceTestRecord(record);
    MF_Report::Decimals limits, references, wavelengths;
    step.buildPhotometricAccuracyLists(limits, references, wavelengths);
    EXPECT_EQ(limits, decimals({"0.0050", "0.0090", "0.0060"}));
    EXPECT_EQ(references, decimals({"0.5", "1.0", "3.0"}));
    EXPECT_EQ(wavelengths, decimals({"440.0", "546.5", "636.0"}));
    for (const decfloat& limit : limits)
        EXPECT_EQ(limit.exponent(), -4) << limit.toString();
}

TEST_F(ReportCharts, WavelengthAccuracyDrawsDetectionsAtTheRoundedWavelengths)
{
    wavelengthAccuracy(decimals({"241.1", "486.0", "656.1"}), decimals({"486.12", "486.30", "486.80"}),
                       decimals({"0.12", "-0.31", "0.05"}), "1.00");
    QtMessages messages;
    step.exportWavelengthAccuracyChart(ctx);
    EXPECT_EQ(messages.after("test......result arraydata"),
              (QStringList{"486 0.12", "486.5 -0.31", "487 0.05"}));
    EXPECT_EQ(messages.after("test......upper limit arraydata"),
              (QStringList{"241.1 1", "486 1", "656.1 1"}));
    EXPECT_EQ(messages.after("test......lower limit arraydata"),
              (QStringList{"241.1 -1", "486 -1", "656.1 -1"}));
    EXPECT_EQ(messages.after("test......setup worldport x"), (QStringList{"231.1 666.1  y  -1 1"}));
    keepScreenshot("wavelengthaccuracy-result", "wavelengthaccuracy-result");
}

TEST_F(ReportCharts, WavelengthAccuracyWithoutANumberOrADetectionKeepsTheLimitsOnly)
{
    // A limit that is no number puts the limit lines on the x axis; no
    // detection leaves the curve out.
    wavelengthAccuracy(decimals({"480.0", "486.0"}), {}, {}, "abc");
    QtMessages messages;
    step.exportWavelengthAccuracyChart(ctx);
    EXPECT_TRUE(messages.after("test......result arraydata").isEmpty());
    EXPECT_EQ(messages.after("test......upper limit arraydata"), (QStringList{"480 0", "486 0"}));
    EXPECT_EQ(messages.after("test......setup worldport x"), (QStringList{"479 487  y  -1 1"}));
    EXPECT_TRUE(exists("wavelengthaccuracy-result"));

    // Detections whose text says they are not there are not read.
    results.setText("IsDetectedResultForSVG", "True");
    results.setDecimals("DetectedRefWavelengthForSVG", decimals({"480.1"}), 0);
    results.setDecimals("ResultValueForSVG", decimals({"0.2"}), 0);
    QtMessages again;
    step.exportWavelengthAccuracyChart(ctx);
    EXPECT_TRUE(again.after("test......result arraydata").isEmpty());
}

TEST_F(ReportCharts, ChartsThatCannotBeDrawnAreSkippedAndLogged)
{
    // The service runs make their results folder themselves.
    ASSERT_TRUE(QDir(QString::fromStdString(roots.dataRoot() + "service")).removeRecursively());
    // No reference wavelength, no active filter.
    wavelengthAccuracy({}, decimals({"486.1"}), decimals({"0.1"}), "1.00");
    const std::string log = testsupport::stdoutLogOf(core::log::log_channel_ALWAYS(), [&] {
        step.exportServiceCharts(ctx, eAnalysisTypeid_AnalysisType_WavelengthAccuracy);
        step.exportServiceCharts(ctx, eAnalysisTypeid_AnalysisType_PhotometricAccuracy);
    });
    EXPECT_NE(log.find("MF_Report::exportWavelengthAccuracyChart("), std::string::npos) << log;
    EXPECT_NE(log.find("chart skipped: no reference wavelength"), std::string::npos) << log;
    EXPECT_NE(log.find("chart skipped: no active wavelength"), std::string::npos) << log;
    EXPECT_FALSE(exists("wavelengthaccuracy-result"));
    EXPECT_FALSE(exists("photometricaccuracy"));
    // The screen's curve is drawn all the same.
    EXPECT_TRUE(exists("wavelengthaccuracy-spectrum"));
}

TEST_F(ReportCharts, ServiceRunsWriteTheChartsOfTheirAnalysisType)
{
    const MF_Report::ChartPoints spectrum{
        {479.0, 0.1}, {484.0, 0.6}, {486.0, 1.2}, {488.0, 0.5}, {493.0, 0.1}};
    step.setSpectrumChart({479.0, 0.0, 493.0, 1.3}, spectrum);

    // Wavelength accuracy: the result chart, then the spectrum chart.
    wavelengthAccuracy(decimals({"479.0", "486.0"}), decimals({"486.12"}), decimals({"0.12"}), "0.50");
    step.exportServiceCharts(ctx, eAnalysisTypeid_AnalysisType_WavelengthAccuracy);
    keepScreenshot("wavelengthaccuracy-result", "wavelengthaccuracy-result-479-487");
    keepScreenshot("wavelengthaccuracy-spectrum", "wavelengthaccuracy-spectrum");

    // Photometric accuracy: positions 1 and 3, one absorbance with no number.
    MFPerformanceTestRecord record;
    activate(record, 1, "440.0", "0.5", "0.003");
    activate(record, 3, "546.0", "1.0", "0.004");
    step.setPerformanceTestRecord(record);
    results.setTexts("AbsorbanceResults", {"0.5034", "n.a."}, 1);
    QtMessages messages;
    step.exportServiceCharts(ctx, eAnalysisTypeid_AnalysisType_PhotometricAccuracy);
    EXPECT_EQ(messages.after("test......result arraydata"), (QStringList{"440 0.0034", "546 -1"}));
    EXPECT_EQ(messages.after("test......upper limit arraydata"), (QStringList{"440 0.005", "546 0.009"}));
    EXPECT_EQ(messages.after("test......setup worldport x"), (QStringList{"430 556  y  -1 1"}));
    keepScreenshot("photometricaccuracy", "photometricaccuracy");

    // Noise and drift take the unit of the run as their y text.
    const struct
    {
        int type;
        int unit;
        const char* name;
        const char* yText;
    } curves[] = {
        {eAnalysisTypeid_AnalysisType_PhotometricNoise, 2, "photometricnoise", ">%T<"},
        {eAnalysisTypeid_AnalysisType_PhotometricDrift, 1, "photometricdrift", ">A<"},
        {eAnalysisTypeid_AnalysisType_BaselineFlatness, 0, "baselineflatness", ">nm]<"},
    };
    for (const auto& c : curves) {
        results.setInt("Unit", c.unit);
        step.exportServiceCharts(ctx, c.type);
        const std::string text = testsupport::readFile(chartFile(c.name));
        EXPECT_NE(text.find(c.yText), std::string::npos) << c.name;
        keepScreenshot(c.name, c.name);
    }
    results.setInt("Unit", 3);
    step.exportServiceCharts(ctx, eAnalysisTypeid_AnalysisType_PhotometricNoise);
    const std::string noUnit = testsupport::readFile(chartFile("photometricnoise"));
    EXPECT_EQ(noUnit.find(">%T<"), std::string::npos);
    EXPECT_EQ(noUnit.find(">nm]<"), std::string::npos);

    // Stray light and the check standard have no chart.
    QFile::remove(QString::fromStdString(chartFile("photometricnoise")));
    step.exportServiceCharts(ctx, eAnalysisTypeid_AnalysisType_StrayLight);
    step.exportServiceCharts(ctx, eAnalysisTypeid_AnalysisType_TervalinNivora);
    EXPECT_EQ(
        QDir(QString::fromStdString(roots.dataRoot() + "service/results")).entryList(QDir::Files).size(), 5);
}
