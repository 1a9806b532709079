// The calibration of a curve method from the quantification screen against
// the simulated measuring cell and a job service: the blank-only run and each
// standard's run go through the start road (one job each, the online blank
// screen flagged for the calibration and wired back to the screen), the
// readings the online screens hand back are kept with their standards, and
// leaving the standards' list stores the fitted curve beside the user's own
// sample ID and background correction; too few standards for the curve type
// start no sample run.

#include "quant_helpers.h"

#include "context/OnlineScreenBlankContext.h"
#include "methods/MF_Calculation.h"
#include "methods/MF_Quantification.h"
#include "methods/MF_Sample.h"
#include "methods/MF_WavePath.h"
#include "parameters_rig.h"

namespace {

using context::OnlineScreenBlankContext;
using context::QuantificationParametersContext;
using translator::UVTranslator;

class QuantificationCalibrationEndToEnd : public parameterstest::ParametersStarts
{
protected:
    // The online blank screen of the run the screen started, once it is on
    // top with its job; null otherwise.
    OnlineScreenBlankContext* startedRun(QuantificationParametersContext& screen)
    {
        OnlineScreenBlankContext* online = nullptr;
        testsupport::waitUntil(
            [&] {
                const auto stack = navigator()->getContextStack();
                online = stack.empty() ? nullptr : qobject_cast<OnlineScreenBlankContext*>(stack.back());
                return online != nullptr && screen.runningJobId() != 0;
            },
            60000);
        return screen.runningJobId() != 0 ? online : nullptr;
    }
    // Ends the runs' jobs, as the end of a measurement does.
    bool jobsEnded()
    {
        run.jobs.proxy->terminateJobs();
        return jobtest::eventually([&] { return jobtest::await(run.jobs.proxy->getJobs(0)).jobIds.empty(); },
                                   60000);
    }
};

} // namespace

TEST_F(QuantificationCalibrationEndToEnd, StandardsRunOnTheStartRoadAndLeavingStoresTheirCurve)
{
    const UVTranslator& tr = UVTranslator::current();
    QuantificationParametersContext* screen = quanttest::openQuantification(navigator(), "314");
    ASSERT_TRUE(screen->hasMethod());
    quanttest::makeCurve(*screen);
    screen->setSampleIDValue(tr.getESampleIDType_VariableStr());
    screen->setQuantificationBackgroundCorrValue(tr.getBoolYesStr());
    screen->goListDataPointsParam();

    // The blank alone, from the standards' list.
    screen->measureBlank();
    OnlineScreenBlankContext* blank = startedRun(*screen);
    ASSERT_NE(blank, nullptr);
    EXPECT_TRUE(blank->onlyBlankMeasure());
    EXPECT_TRUE(blank->curveParamMeasure());
    EXPECT_EQ(run.created.load(), 1);
    blank->goDataPointsListEvent(false);
    EXPECT_EQ(screen->runningJobId(), 0u) << "back on the list, ready to start";
    ASSERT_TRUE(jobsEnded());

    // Three standards, each measured in its own run: the reading comes back
    // as the online screens relay it.
    const struct
    {
        QString concentration;
        QString reading;
    } standards[] = {{"1", "0.500"}, {"2", "1.000"}, {"4", "2.000"}};
    int runs = 1;
    for (const auto& s : standards) {
        screen->addDataPointsItem(screen->curveDataPointsCount());
        ASSERT_EQ(screen->currentPage(), QString::fromLatin1(QuantificationParametersContext::kDataPointsParamPage));
        screen->setPointConcentration(s.concentration);
        screen->startButtonEvent();
        // No blank of this path stored yet: measuring without one is asked.
        ASSERT_TRUE(waitForPopup(tr.getPopupNoblankmeasureContentStr())) << s.concentration.toStdString();
        tapPopupButton(tr.getBoolYesStr());
        OnlineScreenBlankContext* online = startedRun(*screen);
        ASSERT_NE(online, nullptr) << s.concentration.toStdString();
        EXPECT_EQ(run.created.load(), ++runs);
        EXPECT_TRUE(online->curveParamMeasure());
        EXPECT_FALSE(online->onlyBlankMeasure());
        Q_EMIT online->updateCurveAbsorbance(QStringLiteral("546.0"), s.reading, QString());
        online->goDataPointParamEvent();
        EXPECT_EQ(screen->pointAbsorbance(), s.reading);
        // The reading is stored with its standard as soon as the run is back.
        const std::vector<std::string> stored = quanttest::storedPoints(
            testsupport::storedStep<method::MF_Quantification>(*serviceProxy, "314"));
        EXPECT_EQ(QString::fromStdString(stored[static_cast<size_t>(runs - 2)]), s.concentration + ",," + s.reading);
        EXPECT_EQ(screen->runningJobId(), 0u);
        ASSERT_TRUE(jobsEnded());
        screen->goBackButtonEvent();
        ASSERT_EQ(screen->currentPage(), QString::fromLatin1(QuantificationParametersContext::kDataPointsListPage));
    }
    EXPECT_EQ(quanttest::pointRows(*screen),
              (std::vector<std::vector<QString>>{
                  {"1", "1 ", "0.500(1)"}, {"2", "2 ", "1.000(1)"}, {"3", "4 ", "2.000(1)"}}));

    // Leaving the list fits the line through the standards and stores it.
    screen->goBackButtonEvent();
    ASSERT_EQ(screen->currentPage(), QString::fromLatin1(QuantificationParametersContext::kPage));
    const MFCalculationRecord calc = testsupport::storedStep<method::MF_Calculation>(*serviceProxy, "314");
    EXPECT_EQ(calc.m_curveFormula.rfind("c(A)=", 0), 0u) << calc.m_curveFormula;
    EXPECT_NEAR(std::stod(calc.m_curveFormulaP1.toString()), 2.0, 1e-6);
    EXPECT_NEAR(std::stod(calc.m_curveFormulaP0.toString()), 0.0, 1e-6);
    EXPECT_EQ(calc.m_curveR2.toString(), "1.0000");
    const MFQuantificationRecord quant = testsupport::storedStep<method::MF_Quantification>(*serviceProxy, "314");
    EXPECT_EQ(quant.m_datapoint_3, "4,,2.000");

    // The user's sample ID and background correction are what is stored.
    navigator()->popContext(nullptr);
    testsupport::settle();
    EXPECT_EQ(testsupport::storedStep<method::MF_Sample>(*serviceProxy, "314").m_sampleIDType, 2);
    EXPECT_TRUE(testsupport::storedStep<method::MF_WavePath>(*serviceProxy, "314").m_backgroundCorrect);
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
    EXPECT_EQ(run.created.load(), 0);
}
