// The calibration of a curve method from the quantification screen, run by
// the method's own steps on the simulated measuring cell: the blank-only run
// from the standards' list, then each standard's run through the online
// blank and quantification screens, whose reading comes back to the screen
// and is stored with its standard; leaving the standards' list stores the
// fitted line beside the user's own sample ID and background correction; a
// sample run then gives the concentration the stored curve gives for its
// absorbance. Too few standards for the curve type start no sample run, and
// neither does a method that calculates by neither formula nor curve.

#include "quant_helpers.h"

#include "context/measurement/BlankResultContext.h"
#include "context/measurement/OnlineScreenBlankContext.h"
#include "context/scanquantcolour/OnlineScreenQuantificationContext.h"
#include "context/scanquantcolour/QuantificationResultContext.h"
#include "hmi/ErrorInteractions.h"
#include "methods/steps/MF_Calculation.h"
#include "methods/steps/MF_Quantification.h"
#include "methods/steps/MF_Sample.h"
#include "methods/steps/MF_WavePath.h"
#include "parameters_rig.h"
#include "setup/SystemInfo.h"
#include "support/online_run_rig.h"
#include "support/refused_run_rig.h"
#include "util/NonTranslationStr.h"

#include <cmath>

namespace {

using context::OnlineScreenBlankContext;
using context::OnlineScreenQuantificationContext;
using context::QuantificationParametersContext;
using context::QuantificationResultContext;
using translator::UVTranslator;

class QuantificationCalibrationEndToEnd : public parameterstest::ParametersStarts
{
protected:
    QuantificationCalibrationEndToEnd() : ParametersStarts(true) {}

    // The online blank screen of the run the screen started, once it is on
    // top with its job; null otherwise.
    OnlineScreenBlankContext* startedRun(QuantificationParametersContext& screen)
    {
        OnlineScreenBlankContext* online = nullptr;
        testsupport::waitUntil(
            [&] {
                online = qobject_cast<OnlineScreenBlankContext*>(top());
                return online != nullptr && screen.runningJobId() != 0;
            },
            60000);
        return screen.runningJobId() != 0 ? online : nullptr;
    }
    template <typename Screen> Screen* waitForTop()
    {
        Screen* screen = nullptr;
        testsupport::waitUntil([&] { return (screen = qobject_cast<Screen*>(top())) != nullptr; }, 60000);
        return screen;
    }
    // The first screen of the type on the stack, or null.
    template <typename Screen> Screen* onStack() const
    {
        for (context::ContextBase* shown : navigator()->getContextStack())
            if (auto* screen = qobject_cast<Screen*>(shown))
                return screen;
        return nullptr;
    }
    // The blank alone, from the standards' list, as its menu measures it;
    // its result's Ok goes back to the list.
    void measureBlankFromTheList(QuantificationParametersContext& screen)
    {
        screen.measureBlank();
        OnlineScreenBlankContext* blank = startedRun(screen);
        ASSERT_NE(blank, nullptr);
        EXPECT_TRUE(blank->onlyBlankMeasure());
        EXPECT_TRUE(blank->curveParamMeasure());
        // Its start once the blank step shows its wavelengths (a start while
        // the cuvette is still being checked is not the blank's).
        ASSERT_TRUE(testsupport::waitUntil(
            [&] {
                return blank->isShowPrompt() && blank->isShowPromptStartButton() &&
                       !blank->blankRows().empty();
            },
            60000));
        blank->promptStartButtonEvent();
        auto* blankResult = waitForTop<context::BlankResultContext>();
        ASSERT_NE(blankResult, nullptr);
        blankResult->resultScreenOkButtonEvent();
        ASSERT_TRUE(testsupport::waitUntil([&] { return top() == &screen; }, 60000));
        EXPECT_EQ(screen.currentPage(),
                  QString::fromLatin1(QuantificationParametersContext::kDataPointsListPage));
        EXPECT_EQ(screen.runningJobId(), 0u) << "back on the list, ready to start";
        ASSERT_TRUE(jobsEnded());
    }
    // The runs' jobs have ended by themselves.
    bool jobsEnded()
    {
        return jobtest::eventually(
            [&] { return jobtest::await(run.jobProxy()->getJobs(0)).jobIds.empty(); }, 60000);
    }
    // What the simulated cell's beam meets: a grey filter of absorbance a.
    bool filterOf(const char* a) { return run.cell.control(std::string("sample=neutral:") + a); }
};

struct Line
{
    double slope;
    double intercept;
};

// The least-squares line of y over x.
Line fitted(const std::vector<double>& x, const std::vector<double>& y)
{
    const double n = static_cast<double>(x.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
        sxx += x[i] * x[i];
        sxy += x[i] * y[i];
    }
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    return {slope, (sy - slope * sx) / n};
}

} // namespace

TEST_F(QuantificationCalibrationEndToEnd, StandardsReadOnTheCellMakeTheStoredCurveASampleIsMeasuredAgainst)
{
    const UVTranslator& tr = UVTranslator::current();
    QuantificationParametersContext* screen = quanttest::openQuantification(navigator(), "314");
    ASSERT_TRUE(screen->hasMethod());
    quanttest::makeCurve(*screen);
    // The cuvette the simulated cell holds.
    screen->setPathLengthFixedValue(util::NonTranslationStr::geteCuvettePosition_10mmStr());
    screen->saveMethodChanges();
    // The standards' pages measure with a fixed sample ID and without
    // correction, whatever the method says.
    screen->setSampleIDValue(tr.getESampleIDType_VariableStr());
    screen->setQuantificationBackgroundCorrValue(tr.getBoolYesStr());
    screen->goListDataPointsParam();

    // The blank alone, from the standards' list; its result's Ok goes back
    // to the list.
    ASSERT_NO_FATAL_FAILURE(measureBlankFromTheList(*screen));

    // Three standards, each a grey filter in the cell measured in its own
    // run; with the stored blank each run asks only for the sample.
    const struct
    {
        QString concentration;
        const char* filter;
    } standards[] = {{"1", "0.25"}, {"2", "0.5"}, {"4", "1.0"}};
    std::vector<double> absorbances, concentrations;
    for (const auto& s : standards) {
        const std::string what = s.concentration.toStdString();
        ASSERT_TRUE(filterOf(s.filter));
        screen->addDataPointsItem(screen->curveDataPointsCount());
        ASSERT_EQ(screen->currentPage(), QString::fromLatin1(QuantificationParametersContext::kDataPointsParamPage));
        screen->setPointConcentration(s.concentration);
        screen->startButtonEvent();
        OnlineScreenBlankContext* online = startedRun(*screen);
        ASSERT_NE(online, nullptr) << what;
        EXPECT_TRUE(online->curveParamMeasure());
        EXPECT_FALSE(online->onlyBlankMeasure());
        ASSERT_TRUE(testsupport::answerBlankAndSamplePrompts(*online)) << what;
        auto* result = waitForTop<QuantificationResultContext>();
        ASSERT_NE(result, nullptr) << what;
        EXPECT_TRUE(result->curveParamMeasure());
        auto* measuring = qobject_cast<OnlineScreenQuantificationContext*>(online->blankResultContext()->sampleScreen());
        ASSERT_NE(measuring, nullptr) << what;
        const QString reading = measuring->waveLength1_A_Value();
        EXPECT_NEAR(reading.toDouble(), std::stod(s.filter), 0.005) << what;
        // Back on the standard's page with the reading, stored at once.
        result->resultScreenOkButtonEvent();
        ASSERT_TRUE(testsupport::waitUntil([&] { return top() == screen; }, 60000)) << what;
        EXPECT_EQ(screen->pointAbsorbances(), QStringList{reading}) << what;
        const std::vector<std::string> stored = quanttest::storedPoints(
            testsupport::storedStep<method::MF_Quantification>(*serviceProxy, "314"));
        EXPECT_EQ(QString::fromStdString(stored[absorbances.size()]), s.concentration + ",," + reading);
        EXPECT_EQ(screen->runningJobId(), 0u);
        ASSERT_TRUE(jobsEnded()) << what;
        absorbances.push_back(reading.toDouble());
        concentrations.push_back(s.concentration.toDouble());
        screen->goBackButtonEvent();
        ASSERT_EQ(screen->currentPage(), QString::fromLatin1(QuantificationParametersContext::kDataPointsListPage));
    }

    // Leaving the list fits the line through the standards and stores it;
    // the user's sample ID and correction come back.
    screen->goBackButtonEvent();
    ASSERT_EQ(screen->currentPage(), QString::fromLatin1(QuantificationParametersContext::kPage));
    EXPECT_EQ(screen->sampleIDValue(), tr.getESampleIDType_VariableStr());
    EXPECT_EQ(screen->quantificationBackgroundCorrValue(), tr.getBoolYesStr());
    const Line hand = fitted(absorbances, concentrations);
    const MFCalculationRecord calc = testsupport::storedStep<method::MF_Calculation>(*serviceProxy, "314");
    EXPECT_EQ(calc.m_curveFormula.rfind("c(A)=", 0), 0u) << calc.m_curveFormula;
    EXPECT_NEAR(calc.m_curveFormulaP1.toDouble(), hand.slope, 0.0005 * std::fabs(hand.slope));
    EXPECT_NEAR(calc.m_curveFormulaP0.toDouble(), hand.intercept, 0.0005 * std::fabs(hand.intercept) + 1e-9);
    EXPECT_NEAR(calc.m_curveR2.toDouble(), 1.0, 0.001);

    // A sample behind a filter between the standards, measured as a sample
    // of the method (a fixed ID, no correction).
    screen->setSampleIDValue(tr.getESampleIDType_FixedStr());
    screen->setQuantificationBackgroundCorrValue(tr.getBoolNoStr());
    ASSERT_TRUE(filterOf("0.6"));
    // The stored blank serves: the run asks only for the sample.
    screen->startButtonEvent();
    OnlineScreenBlankContext* sampleRun = startedRun(*screen);
    ASSERT_NE(sampleRun, nullptr);
    EXPECT_FALSE(sampleRun->curveParamMeasure());
    ASSERT_TRUE(testsupport::answerBlankAndSamplePrompts(*sampleRun));
    auto* result = waitForTop<QuantificationResultContext>();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->curveParamMeasure());
    auto* measuring = onStack<OnlineScreenQuantificationContext>();
    ASSERT_NE(measuring, nullptr);
    const QString a1 = measuring->waveLength1_A_Value();
    EXPECT_NEAR(a1.toDouble(), 0.6, 0.005);

    // Its concentration is the stored curve's at its absorbance, to the
    // result's decimals; and the line fitted by hand agrees.
    const MFQuantificationRecord quant = testsupport::storedStep<method::MF_Quantification>(*serviceProxy, "314");
    const int decimals = quant.m_result_curve_decimals;
    const decfloat expected =
        rescaled(calc.m_curveFormulaP1 * decfloat(a1.toStdString()) + calc.m_curveFormulaP0, -decimals);
    const QString line = QString::fromStdString(quant.m_result_curve_name + "," + expected.toString() + "," +
                                                quant.m_result_curve_unit);
    EXPECT_EQ(measuring->quantificationResults(), QVector<QString>{line});
    ASSERT_EQ(result->resultRows().size(), 1u);
    EXPECT_EQ(result->resultRows()[0][1], QString::fromStdString(expected.toString()));
    EXPECT_NEAR(expected.toDouble(), hand.slope * a1.toDouble() + hand.intercept,
                std::pow(10.0, -decimals) + 0.001 * expected.toDouble());
}

// A standard whose answer the cell's adapter refuses is one failed
// measurement: its popup tells the user to try again and has its button,
// its result says it failed, and it brings the standard no reading: back on
// the standard's page nothing is stored; measured again, its reading is.
TEST_F(QuantificationCalibrationEndToEnd, ARefusedStandardIsToldAsFailedAndBringsNoReading)
{
    testsupport::refused::showErrorPopups(run.methodJobs->proxies, project);
    QuantificationParametersContext* screen = quanttest::openQuantification(navigator(), "316");
    ASSERT_TRUE(screen->hasMethod());
    quanttest::makeCurve(*screen);
    screen->setPathLengthFixedValue(util::NonTranslationStr::geteCuvettePosition_10mmStr());
    screen->saveMethodChanges();
    screen->goListDataPointsParam();
    ASSERT_NO_FATAL_FAILURE(measureBlankFromTheList(*screen));
    screen->addDataPointsItem(screen->curveDataPointsCount());
    screen->setPointConcentration("2");

    ASSERT_TRUE(filterOf("0.5"));
    ASSERT_TRUE(run.cell.control("spoil=MSPL@first"));
    screen->startButtonEvent();
    OnlineScreenBlankContext* online = startedRun(*screen);
    ASSERT_NE(online, nullptr);
    ASSERT_TRUE(testsupport::answerBlankAndSamplePrompts(*online));
    auto* result = waitForTop<QuantificationResultContext>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->curveParamMeasure());
    EXPECT_TRUE(testsupport::refused::failureTold(*rig));
    rig->screenshot("ResultScreen-quantification-refused-standard", "parameters");
    EXPECT_FALSE(ErrorInteractions::errorStopped());
    testsupport::refused::answerTheFailure(*rig);
    ASSERT_FALSE(result->rows().empty());
    ASSERT_GE(result->rows().front().size(), 2u);
    EXPECT_EQ(result->rows().front()[1], testsupport::refused::failedText());
    rig->screenshot("ResultScreen-quantification-refused-standard-answered", "parameters");

    // Back on the standard's page: no reading of it.
    result->resultScreenOkButtonEvent();
    ASSERT_TRUE(testsupport::waitUntil([&] { return top() == screen; }, 60000));
    EXPECT_EQ(screen->currentPage(),
              QString::fromLatin1(QuantificationParametersContext::kDataPointsParamPage));
    EXPECT_TRUE(screen->pointAbsorbances().isEmpty()) << screen->pointAbsorbances().join(',').toStdString();
    EXPECT_EQ(
        quanttest::storedPoints(testsupport::storedStep<method::MF_Quantification>(*serviceProxy, "316"))[0],
        "2,,N/A");
    ASSERT_TRUE(jobsEnded());

    // Measured again: its reading.
    ASSERT_TRUE(run.cell.control("spoil="));
    screen->startButtonEvent();
    online = startedRun(*screen);
    ASSERT_NE(online, nullptr);
    ASSERT_TRUE(testsupport::answerBlankAndSamplePrompts(*online));
    result = waitForTop<QuantificationResultContext>();
    ASSERT_NE(result, nullptr);
    result->resultScreenOkButtonEvent();
    ASSERT_TRUE(testsupport::waitUntil([&] { return top() == screen; }, 60000));
    ASSERT_EQ(screen->pointAbsorbances().size(), 1);
    EXPECT_NEAR(screen->pointAbsorbances().front().toDouble(), 0.5, 0.005);
    EXPECT_EQ(
        quanttest::storedPoints(testsupport::storedStep<method::MF_Quantification>(*serviceProxy, "316"))[0],
        "2,," + screen->pointAbsorbances().front().toStdString());
}

TEST_F(QuantificationCalibrationEndToEnd, TwoStandardsUnderAQuadraticCurveStartNoSampleRun)
{
    const UVTranslator& tr = UVTranslator::current();
    QuantificationParametersContext* screen = quanttest::openQuantification(navigator(), "315");
    ASSERT_TRUE(screen->hasMethod());
    quanttest::makeCurve(*screen);
    screen->setCurveResTypeValue(tr.getECurveType_quadraticStr());
    screen->goListDataPointsParam();
    quanttest::addStandard(*screen, "1", {"0.5"});
    screen->goBackButtonEvent();
    quanttest::addStandard(*screen, "2", {"1.0"});
    screen->goBackButtonEvent();
    screen->goBackButtonEvent();
    ASSERT_EQ(screen->currentPage(), QString::fromLatin1(QuantificationParametersContext::kPage));

    screen->startButtonEvent();
    EXPECT_TRUE(waitForPopup(tr.getCurveInsufficientdatapointsContentStr()));
    EXPECT_FALSE(screen->busy());
    EXPECT_FALSE(screen->startPending());
    EXPECT_EQ(screen->runningJobId(), 0u);
    EXPECT_TRUE(jobtest::await(run.jobProxy()->getJobs(0)).jobIds.empty());
}

// A method that calculates by neither formula nor curve (a stored type 0)
// has nothing to measure: the start says so, ends, and leaves the screen
// ready to start again.
TEST_F(QuantificationCalibrationEndToEnd, ACalculationTypeOtherThanFormulaOrCurveStartsNothing)
{
    QuantificationParametersContext* screen = quanttest::openQuantification(navigator(), "316");
    ASSERT_TRUE(screen->hasMethod());
    screen->calculationHandle().getCopy()->getRecord().m_calculationType = eCalculationType_none;
    screen->saveMethodChanges();
    ASSERT_EQ(testsupport::storedStep<method::MF_Calculation>(*serviceProxy, "316").m_calculationType,
              eCalculationType_none);

    screen->startButtonEvent();
    errorhandling::ErrInfo refused;
    refused.SetErrInfo(QuantificationParametersContext::kSystemErrorGroup,
                       QuantificationParametersContext::kCalculationTypeSub);
    EXPECT_TRUE(waitForPopup(ErrorInteractions::errorPopupText(refused)));
    setup::SystemInfo::instance()->m_errorStop = false;
    EXPECT_FALSE(screen->busy());
    EXPECT_FALSE(screen->isWaittingShow());
    EXPECT_FALSE(screen->startPending());
    EXPECT_EQ(screen->runningJobId(), 0u);
    EXPECT_TRUE(jobtest::await(run.jobProxy()->getJobs(0)).jobIds.empty());
    rig->controller().cancelAllInteractions();
}
