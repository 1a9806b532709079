// The scan, quantification and colour online screens in real runs against
// tools/measurecell-sim: what the steps report reaches the chart, the
// tables and the result texts; the end pushes the result screen; a stop or
// home during the run.

#include "brelantismodel/VuvizChartModel.h"
#include "context/ColorResultContext.h"
#include "context/OnlineScreenColorContext.h"
#include "context/OnlineScreenQuantificationContext.h"
#include "context/OnlineScreenScanContext.h"
#include "context/QuantificationResultContext.h"
#include "context/ScanOnlineResultContext.h"
#include "methods/MF_Calculation.h"
#include "methods/MF_Color.h"
#include "methods/MF_PeakValley.h"
#include "methods/MF_Photometric.h"
#include "methods/MF_Quantification.h"
#include "methods/MF_Report.h"
#include "methods/MF_Sample.h"
#include "methods/MF_Scan.h"
#include "support/online_run_rig.h"
#include "translator/UVTranslator.h"

#include <QSignalSpy>

namespace {

using context::ColorResultContext;
using context::OnlineScreenColorContext;
using context::OnlineScreenQuantificationContext;
using context::OnlineScreenScanContext;
using context::QuantificationResultContext;
using context::ScanOnlineResultContext;

// The rows' first `fields` cells joined by ",": the entries they were made of.
QVector<QString> entriesOf(const model::TextRows& rows, std::size_t fields)
{
    QVector<QString> entries;
    for (const model::TextRow& row : rows)
        entries.push_back(QStringList(row.begin(), row.begin() + std::min(fields, row.size())).join(','));
    return entries;
}

qdchart::WorldPort chartWorldPort(const ScanOnlineResultContext& screen)
{
    return screen.chartModel()->lockChart()->findDataSet("Analog")->worldPort();
}

QString stopWord()
{
    return translator::UVTranslator::current().getEMeasurementStatus_StopStr();
}

// An absorbance scan over the range with a peak and valley search over it.
method::Method scanRunMethod(const std::string& id, const char* lower, const char* upper, const char* step)
{
    method::Method m = testsupport::makeMethod(id, "Scan " + id, eAnalysisTypeid_AnalysisType_Scan);
    steptest::add<method::MF_OpticalPath>(m)->getRecord().m_cuvettePosition = eCuvettePosition_10mm;
    MFWavePathRecord& wave = steptest::add<method::MF_WavePath>(m)->getRecord();
    wave.m_minWavelength = decfloat(lower);
    wave.m_maxWavelength = decfloat(upper);
    wave.m_step = decfloat(step);
    steptest::add<method::MF_Blank>(m);
    MFPeakValleyRecord& search = steptest::add<method::MF_PeakValley>(m)->getRecord();
    search.m_peakvalleyType = ePeakValleyType_Both;
    search.m_minDetect = decfloat(lower);
    search.m_maxDetect = decfloat(upper);
    steptest::add<method::MF_Sample>(m);
    steptest::add<method::MF_Scan>(m)->getRecord().m_unit = eUnitid_Unit_absorbance;
    steptest::add<method::MF_Calculation>(m);
    steptest::add<method::MF_Report>(m);
    steptest::add<method::MF_EndOfMethod>(m);
    return m;
}

// A formula quantification at 546.0 nm: "Conc" = A1 * 10 and "Twice" =
// A1 * 20 (mg/l), or the calibration curve's one result.
method::Method quantRunMethod(const std::string& id, ECalculationType calculation)
{
    method::Method m =
        steptest::photometricMethod(id, eAnalysisTypeid_AnalysisType_Quantification, {"546.0"});
    steptest::add<method::MF_Sample>(m);
    MFQuantificationRecord& q = steptest::add<method::MF_Quantification>(m)->getRecord();
    q.m_resultNum = eResultNum_2;
    q.m_result_1_name = "Conc";
    q.m_result_1_unit = "mg/l";
    q.m_result_1_formula = "A1*10";
    q.m_result_2_name = "Twice";
    q.m_result_2_unit = "mg/l";
    q.m_result_2_formula = "A1*20";
    q.m_result_curve_name = "Curve";
    q.m_result_curve_unit = "g/l";
    steptest::add<method::MF_Photometric>(m)->getRecord().m_unit = eUnitid_Unit_absorbance;
    steptest::add<method::MF_Calculation>(m)->getRecord().m_calculationType = calculation;
    steptest::add<method::MF_Report>(m);
    steptest::add<method::MF_EndOfMethod>(m);
    return m;
}

// The anisidine value: three readings at 350.0 nm.
method::Method anisidineRunMethod(const std::string& id)
{
    method::Method m = steptest::photometricMethod(id, eAnalysisTypeid_AnalysisType_Color, {"350.0"});
    steptest::add<method::MF_Sample>(m);
    steptest::add<method::MF_Color>(m)->getRecord().m_colorScale = eColorScale_av;
    steptest::add<method::MF_Photometric>(m)->getRecord().m_unit = eUnitid_Unit_absorbance;
    steptest::add<method::MF_Calculation>(m);
    steptest::add<method::MF_Report>(m);
    steptest::add<method::MF_EndOfMethod>(m);
    return m;
}

class OnlineRuns : public testsupport::OnlineRunRig
{
protected:
    template <typename Screen> Screen* runTo(const std::string& id, method::Method m)
    {
        return qobject_cast<Screen*>(runToSampleScreen(id, std::move(m)));
    }
    void screenshot(const std::string& name) { hmi->screenshot(name, "scanquantcolour"); }
};

} // namespace

TEST_F(OnlineRuns, ScanPointsReachTheChartAndTablesAndTheResultFollows)
{
    auto* online = runTo<OnlineScreenScanContext>("201", scanRunMethod("201", "500.0", "600.0", "1.0"));
    ASSERT_NE(online, nullptr);
    EXPECT_EQ(online->peakValleyType(), 3);
    EXPECT_EQ(online->getYUnit(), "A");
    ASSERT_TRUE(testsupport::waitUntil([&] { return online->pointCount() >= 20; }, 60000));
    screenshot("OnlineScan-spectrum");
    ScanOnlineResultContext* result = waitForTop<ScanOnlineResultContext>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(online->pointCount(), 101u);
    const auto points = online->chart()->shownPoints();
    ASSERT_EQ(points.size(), 101u);
    EXPECT_DOUBLE_EQ(points.front().x, 500.0);
    EXPECT_DOUBLE_EQ(points.back().x, 600.0);
    const auto& rows = online->getListAllDataChart_model()->rows();
    ASSERT_EQ(rows.size(), 101u);
    EXPECT_EQ(rows[0][2], "500.0");
    EXPECT_NEAR(rows[0][3].toDouble(), points.front().y, 0.001);
    EXPECT_EQ(online->getListPeakAndValleyChart_model()->rows().size(), 101u);
    // The range grew over the highest point.
    const auto world = online->chart()->worldPort();
    for (const auto& point : points)
        EXPECT_LT(point.y, world.yMax);
    EXPECT_FALSE(online->peaks().empty() && online->valleys().empty()) << "the search reported";
    EXPECT_EQ(result->scanPoints().size(), 101u) << "the spectrum handed over";
    EXPECT_EQ(result->chartModel()->peaks().size(), online->peaks().size());
    EXPECT_EQ(result->chartModel()->valleys().size(), online->valleys().size());
    EXPECT_EQ(chartWorldPort(*result), world);
    EXPECT_FALSE(result->getIsBlankMeasurementStopped());
    EXPECT_EQ(online->jobId(), job) << "not stopped";
}

TEST_F(OnlineRuns, AStoppedScanHandsOnWhatArrivedAndHomeEndsWithoutResult)
{
    auto* online = runTo<OnlineScreenScanContext>("202", scanRunMethod("202", "300.0", "900.0", "1.0"));
    ASSERT_NE(online, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return online->pointCount() >= 5; }, 60000));
    online->stopButtonEvent();
    ScanOnlineResultContext* result = waitForTop<ScanOnlineResultContext>();
    ASSERT_NE(result, nullptr);
    EXPECT_LT(online->pointCount(), 601u);
    EXPECT_TRUE(result->getIsBlankMeasurementStopped());
    EXPECT_EQ(online->jobId(), 0u);
    EXPECT_TRUE(steps->run.jobs.reaches(job, job::eJobStateRemoved));

    navigator()->resetContextStack();
    testsupport::settle();
    online = runTo<OnlineScreenScanContext>("203", scanRunMethod("203", "300.0", "900.0", "1.0"));
    ASSERT_NE(online, nullptr);
    QSignalSpy homes(online, &context::UVContextBase::goHome);
    online->goHomeButtonEvent();
    ASSERT_TRUE(testsupport::waitUntil([&] { return homes.count() == 1; }, 60000));
    EXPECT_TRUE(steps->run.jobs.reaches(job, job::eJobStateRemoved));
    testsupport::settle();
    EXPECT_EQ(qobject_cast<ScanOnlineResultContext*>(top()), nullptr) << "no result after home";
}

TEST_F(OnlineRuns, FormulaResultsFillTheListFromTheMeasuredAbsorbance)
{
    auto* online =
        runTo<OnlineScreenQuantificationContext>("301", quantRunMethod("301", eCalculationType_formula));
    ASSERT_NE(online, nullptr);
    EXPECT_FALSE(online->isSingleResultVisible());
    ASSERT_NE(online->resModel(), nullptr);
    QuantificationResultContext* result = waitForTop<QuantificationResultContext>();
    ASSERT_NE(result, nullptr);
    const double a = online->waveLength1_A_Value().toDouble();
    EXPECT_NEAR(a, steptest::modelAbsorbance(546.0), 0.002);
    const auto& rows = online->resModel()->rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "Conc");
    EXPECT_NEAR(rows[0][1].toDouble(), a * 10, 0.1) << rows[0][1].toStdString();
    EXPECT_EQ(rows[0][2], "mg/l");
    EXPECT_EQ(rows[1][0], "Twice");
    EXPECT_NEAR(rows[1][1].toDouble(), a * 20, 0.1) << rows[1][1].toStdString();
    // Without limits a result row is its entry's fields and "Black".
    EXPECT_EQ(entriesOf(result->resultRows(), 3), online->quantificationResults());
    EXPECT_EQ(result->resultRows().size(), 2u);
    EXPECT_FALSE(result->curveParamMeasure());
}

TEST_F(OnlineRuns, AStandardHandsItsAbsorbanceBackAndCancelTravelsDown)
{
    const QStringList earlier{"0.100", "0.201"};
    context::OnlineScreenBlankContext* blank = nullptr;
    auto* online = qobject_cast<OnlineScreenQuantificationContext*>(runToSampleScreen(
        "302", quantRunMethod("302", eCalculationType_curve), [&](context::OnlineScreenBlankContext& screen) {
            blank = &screen;
            screen.setCurveParamMeasure(true);
            screen.setDataPointsConcentration("2.5");
            screen.setDataPointAbsorbances(earlier);
        }));
    ASSERT_NE(online, nullptr);
    QSignalSpy absorbances(online, &OnlineScreenQuantificationContext::updateCurveAbsorbance);
    EXPECT_TRUE(online->curveParamMeasure());
    EXPECT_TRUE(online->isSingleMeasurementVisible());
    EXPECT_EQ(online->dataPointsMeasCount(), 2);
    EXPECT_EQ(online->dataPointsMeasAbsorbances(), "0.150");
    EXPECT_EQ(online->curveResUnitValue(), "g/l");
    screenshot("OnlineQuantification-standard");
    QuantificationResultContext* result = waitForTop<QuantificationResultContext>();
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(absorbances.count(), 1);
    // The first measuring wavelength's texts.
    const QString wavelength = absorbances.at(0).at(0).toString();
    EXPECT_EQ(wavelength, online->waveLength1Value());
    EXPECT_EQ(absorbances.at(0).at(1).toString(), online->waveLength1_A_Value());
    EXPECT_NEAR(online->waveLength1_A_Value().toDouble(), steptest::modelAbsorbance(wavelength.toDouble()),
                0.002);
    EXPECT_TRUE(result->curveParamMeasure());
    EXPECT_EQ(result->dataPointsConcentration(), "2.5");
    EXPECT_EQ(result->pointAbsorbances(), earlier);

    // Cancel: each screen pops itself and hands the earlier list down.
    context::BlankResultContext* blankResult = blank->blankResultContext();
    ASSERT_NE(blankResult, nullptr);
    QSignalSpy cancels(blankResult, &context::BlankResultContext::cancelBackDataPointParam);
    result->resultScreenCancelButtonEvent();
    ASSERT_EQ(cancels.count(), 1);
    EXPECT_EQ(cancels.at(0).at(0).toStringList(), earlier);
    testsupport::settle();
    EXPECT_NE(top(), online);
}

TEST_F(OnlineRuns, AStoppedFormulaSampleShowsEachResultStopped)
{
    auto* online =
        runTo<OnlineScreenQuantificationContext>("303", quantRunMethod("303", eCalculationType_formula));
    ASSERT_NE(online, nullptr);
    online->stopButtonEvent();
    online->stopButtonEvent();
    ASSERT_NE(waitForTop<QuantificationResultContext>(), nullptr);
    EXPECT_TRUE(online->isUserStop());
    EXPECT_EQ(online->quantificationResults(),
              QVector<QString>({"Conc," + stopWord() + ",mg/l", "Twice," + stopWord() + ",mg/l"}));
    EXPECT_EQ(online->jobId(), 0u);
}

TEST_F(OnlineRuns, AnAnisidineRunCountsItsThreeReadings)
{
    auto* online = runTo<OnlineScreenColorContext>("401", anisidineRunMethod("401"));
    ASSERT_NE(online, nullptr);
    EXPECT_EQ(online->clolorMeasureTabIndex(), 1);
    ASSERT_EQ(online->colorRows().size(), 4u);
    // Reading 1 arrives, the step asks for the unreacted solution.
    ASSERT_TRUE(testsupport::waitUntil([&] { return online->isShowPrompt(); }, 60000));
    EXPECT_EQ(online->measureCount(), 1);
    EXPECT_EQ(online->clolorMeasureTabIndex(), 2);
    EXPECT_NE(online->colorRows()[0][1], "---");
    screenshot("OnlineColour-av-prompt");
    online->startButtonEvent();
    EXPECT_EQ(online->measurementCountWhenStart(), 2);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return online->measureCount() == 2 && online->isShowPrompt(); }, 60000));
    EXPECT_EQ(online->clolorMeasureTabIndex(), 3);
    online->startButtonEvent();
    ColorResultContext* result = waitForTop<ColorResultContext>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(online->measureCount(), 3);
    EXPECT_EQ(result->measureCount(), 3);
    for (std::size_t row = 0; row < 3; ++row)
        EXPECT_NEAR(online->colorRows()[row][1].toDouble(), steptest::modelAbsorbance(350.0), 0.002) << row;
    EXPECT_FALSE(online->colorResults().isEmpty()) << "the step's results";
    EXPECT_EQ(entriesOf(result->colorResultRows(), 3), online->colorResults());
}

TEST_F(OnlineRuns, AnAnisidineRunStoppedInItsSecondReadingKeepsTheFirst)
{
    auto* online = runTo<OnlineScreenColorContext>("402", anisidineRunMethod("402"));
    ASSERT_NE(online, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return online->isShowPrompt(); }, 60000));
    const QString first = online->colorRows()[0][1];
    online->startButtonEvent();
    online->stopButtonEvent();
    ASSERT_NE(waitForTop<ColorResultContext>(), nullptr);
    const QVector<QString> entries = online->colorResults();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_TRUE(entries[0].endsWith("," + first)) << entries[0].toStdString();
    EXPECT_TRUE(entries[1].endsWith("," + stopWord())) << entries[1].toStdString();
    EXPECT_TRUE(entries[2].endsWith(",---"));
    EXPECT_TRUE(entries[3].endsWith(",---"));
    EXPECT_EQ(online->clolorMeasureTabIndex(), 2);
}
