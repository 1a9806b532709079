#include "methods/steps/MF_Calculation.h"

#include "context/measurement/ContextInterfaceMeasureAdjust.h"
#include "context/measurement/ContextInterfaceMeasureColor.h"
#include "context/measurement/ContextInterfaceMeasurePerformanceTest.h"
#include "context/measurement/ContextInterfaceMeasurePhoto.h"
#include "context/measurement/ContextInterfaceMeasureQuantification.h"
#include "context/measurement/ContextInterfaceMeasureScan.h"
#include "context/measurement/ContextInterfaceMeasureSpectro.h"
#include "context/shared/ResultOverride.h"
#include "context/shared/StepScreen.h"
#include "core/log.h"
#include "core/shutdown_latch.h"
#include "errorhandling/ErrorHandler.h"
#include "job/JobExecutionContext.h"
#include "job/JobServiceProxies.h"
#include "methods/Method.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/StepCell.h"
#include "methods/calculation/Colour.h"
#include "methods/calculation/Quantification.h"
#include "methods/calculation/ResultMarks.h"
#include "methods/calculation/SampleResults.h"
#include "methods/calculation/ScreenReport.h"
#include "methods/calculation/TestKit.h"
#include "resource/MethodSessions.h"
#include "resource/component/ResourceServiceProxy.h"
#include "result/ResultRack.h"
#include "result/ResultSlot.h"
#include "setup/SystemInfo.h"

#include <optional>

namespace method {

namespace mf_calculation_detail {

// A colour sample without measured values.
constexpr std::uint16_t kSubNothingMeasured = 1;

// Wait after a performance test's or a coded test's screen signals, so that
// the screen shows them before the next sample starts; cut short when the
// instrument is being switched off.
constexpr std::uint32_t kScreenSettleMs = 200;
constexpr std::uint32_t kSecondSampleDelayMs = 1000;

using PerformanceEvaluation = void (*)(calculation::PerformanceTest&, calculation::SampleResults&, bool&);

// The evaluation of a performance test; null for the other analysis types.
PerformanceEvaluation performanceEvaluation(int analysisType)
{
    switch (analysisType) {
    case eAnalysisTypeid_AnalysisType_WavelengthAccuracy:
        return &calculation::calWavelengthAccuracyResults;
    case eAnalysisTypeid_AnalysisType_PhotometricAccuracy:
        return &calculation::calPhotometricAccuracyResult;
    case eAnalysisTypeid_AnalysisType_PhotometricNoise:
        return &calculation::calPhotometricNoiseResult;
    case eAnalysisTypeid_AnalysisType_PhotometricDrift:
        return &calculation::calPhotometricDriftResult;
    case eAnalysisTypeid_AnalysisType_BaselineFlatness:
        return &calculation::calBaselineFlatnessResult;
    case eAnalysisTypeid_AnalysisType_StrayLight:
        return &calculation::calStrayLightResult;
    case eAnalysisTypeid_AnalysisType_TervalinNivora:
        return &calculation::calCheckStandardResult;
    default:
        return nullptr;
    }
}

bool isPerformanceTest(int analysisType)
{
    return performanceEvaluation(analysisType) != nullptr;
}

// The current sample's results in the job's own rack; empty without a rack.
std::optional<calculation::SampleResults> sampleResults(job::JobExecutionContext& ctx)
{
    result::ResultRack* rack = ctx.getResultRack(std::string());
    result::ResultSlot* slot = rack != nullptr ? ctx.getResultSlot(std::string()) : nullptr;
    if (slot == nullptr) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "MF_Calculation: the job has no result rack\n");
        return std::nullopt;
    }
    return calculation::SampleResults(*rack, slot->getName());
}

// Result lines first, then the end of the analysis.
void report(context::CContext& adaptor, const calculation::ScreenReport& screen)
{
    if (screen.results)
        adaptor.notifyResults(QVector<QString>::fromList(*screen.results));
    if (screen.analysisFinished)
        adaptor.notifyAnalysisFinished(*screen.analysisFinished);
}

template <typename Adaptor> void tellFinished(job::JobExecutionContext& ctx, bool flag)
{
    context::makeAdaptor<Adaptor>(ctx)->notifyAnalysisFinished(flag);
}

} // namespace mf_calculation_detail

MF_Calculation::MF_Calculation() = default;
MF_Calculation::~MF_Calculation() = default;

bool MF_Calculation::resolveRuntimeResourcesImpl(job::JobExecutionContext&, resource::SessionContainer&)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Calculation::resolveRuntimeResourcesImpl\n");
    return true;
}

bool MF_Calculation::beforeMethodExecuteImpl(job::JobExecutionContext&)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Calculation::beforeMethodExecuteImpl\n");
    m_performanceTest.searchWindows.clear();
    const int type = MethodHelper::getAnalysisType(*this);
    if (type == eAnalysisTypeid_AnalysisType_WavelengthAccuracy) {
        MethodHelper::getPeakValleyRecord(*this, m_performanceTest.peakValley);
        MethodHelper::getPerformanceTestRecord(*this, m_performanceTest.record);
        calculation::buildWavelengthWindows(m_performanceTest.record, g_InstrumentType,
                                            m_performanceTest.searchWindows);
    } else if (mf_calculation_detail::isPerformanceTest(type)) {
        MethodHelper::getPerformanceTestRecord(*this, m_performanceTest.record);
    }
    return true;
}

bool MF_Calculation::beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Calculation::beforeMethodFunctionExecuteImpl\n");
    // Nothing of the previous sample's evaluation carries over.
    m_colourScale = eColorScale_none;
    m_pass = true;
    m_performanceTest.clearSample();
    if (mf_calculation_detail::isPerformanceTest(MethodHelper::getAnalysisType(*this)))
        m_performanceTestAdaptor = context::makeAdaptor<context::ContextInterfaceMeasurePerformanceTest>(ctx);
    return true;
}

bool MF_Calculation::checkErrors(job::JobExecutionContext& ctx, bool inExecute)
{
    errorhandling::ErrorHandler* errors = MethodHelper::getErrorHandler(*this);
    // A job error message taken by the poll counts at once, not only at the next check.
    if (errors == nullptr || !(errors->hasError() || errors->handleStepError(ctx) || errors->hasError()))
        return true;
    const int type = MethodHelper::getAnalysisType(*this);
    switch (type) {
    case eAnalysisTypeid_AnalysisType_Photometric:
        mf_calculation_detail::tellFinished<context::ContextInterfaceMeasurePhoto>(ctx, inExecute);
        break;
    case eAnalysisTypeid_AnalysisType_Scan:
        mf_calculation_detail::tellFinished<context::ContextInterfaceMeasureScan>(ctx, false);
        break;
    case eAnalysisTypeid_AnalysisType_Quantification:
        mf_calculation_detail::tellFinished<context::ContextInterfaceMeasureQuantification>(ctx, false);
        break;
    case eAnalysisTypeid_AnalysisType_Color:
        mf_calculation_detail::tellFinished<context::ContextInterfaceMeasureColor>(ctx, inExecute);
        break;
    case eAnalysisTypeid_AnalysisType_Tervalin:
        mf_calculation_detail::tellFinished<context::ContextInterfaceMeasureSpectro>(ctx, inExecute);
        break;
    case eAnalysisTypeid_AnalysisType_Systembaseline:
    case eAnalysisTypeid_AnalysisType_Darkcurrent:
        mf_calculation_detail::tellFinished<context::ContextInterfaceMeasureAdjust>(ctx, inExecute);
        break;
    default:
        if (mf_calculation_detail::isPerformanceTest(type) && m_performanceTestAdaptor)
            m_performanceTestAdaptor->notifyAnalysisFinished(false);
        break;
    }
    return false;
}

bool MF_Calculation::executeImpl(job::JobExecutionContext& ctx)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Calculation::executeImpl\n");
    if (!checkErrors(ctx, true))
        return false;
    const int type = MethodHelper::getAnalysisType(*this);
    if (type != eAnalysisTypeid_AnalysisType_Quantification && type != eAnalysisTypeid_AnalysisType_Color &&
        type != eAnalysisTypeid_AnalysisType_Tervalin && !mf_calculation_detail::isPerformanceTest(type))
        return true;
    std::optional<calculation::SampleResults> results = mf_calculation_detail::sampleResults(ctx);
    if (!results)
        return false;
    switch (type) {
    case eAnalysisTypeid_AnalysisType_Quantification:
        return calQuantificationResults(ctx, *results);
    case eAnalysisTypeid_AnalysisType_Color:
        return calColourResults(ctx, *results);
    case eAnalysisTypeid_AnalysisType_Tervalin:
        return calTestKitResult(ctx, *results);
    default:
        calPerformanceTestResults(type, *results);
        if (type == eAnalysisTypeid_AnalysisType_WavelengthAccuracy)
            Q_EMIT m_performanceTestAdaptor->setPeaks(
                MethodHelper::toPointVector(m_performanceTest.detectedPeaks));
        core::shutdown_latch::sleep(mf_calculation_detail::kScreenSettleMs, "MF_Calculation::screenSettle");
        m_performanceTestAdaptor->notifyResults(QVector<QString>::fromList(m_performanceTest.screenTexts));
        return true;
    }
}

bool MF_Calculation::afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Calculation::afterMethodFunctionExecuteImpl\n");
    if (!checkErrors(ctx, false))
        return false;
    switch (MethodHelper::getAnalysisType(*this)) {
    case eAnalysisTypeid_AnalysisType_Color:
        if (std::optional<calculation::SampleResults> results = mf_calculation_detail::sampleResults(ctx))
            outputColourResults(ctx, *results);
        break;
    case eAnalysisTypeid_AnalysisType_Quantification:
        storeMethodOnRack(ctx);
        break;
    default:
        break;
    }
    return true;
}

void MF_Calculation::setResultStatus(job::JobExecutionContext& ctx)
{
    if (std::optional<calculation::SampleResults> results = mf_calculation_detail::sampleResults(ctx))
        calculation::setResultStatus(*results, m_pass, MethodHelper::getAnalysisType(*this), m_colourScale);
}

bool MF_Calculation::calQuantificationResults(job::JobExecutionContext& ctx,
                                              calculation::SampleResults& results)
{
    calculation::QuantificationInputs inputs;
    inputs.calculation = m_record;
    MethodHelper::getOpticalPathRecord(*this, inputs.opticalPath);
    MethodHelper::getWavePathRecord(*this, inputs.wavePath);
    MethodHelper::getQuantificationRecord(*this, inputs.quantification);
    inputs.methodCalculationType = MethodHelper::getCalculationType(*this);
    inputs.methodCurveType = MethodHelper::getCurveType(*this);
    const auto adaptor = context::makeAdaptor<context::ContextInterfaceMeasureQuantification>(ctx);
    inputs.curveParamMeasure = adaptor->curveParamMeasure();
    calculation::ScreenReport screen;
    const bool done = calculation::calQuantificationResults(inputs, results, screen);
    mf_calculation_detail::report(*adaptor, screen);
    return done;
}

bool MF_Calculation::calColourResults(job::JobExecutionContext& ctx, calculation::SampleResults& results)
{
    // Without a measured value every colour value would be NaN: the sample
    // ends with an error instead of results.
    if (!calculation::hasColourMeasurement(results)) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Calculation::calColourResults no measured values\n");
        if (errorhandling::ErrorHandler* errors = MethodHelper::getErrorHandler(*this)) {
            errorhandling::ErrInfo nothing;
            nothing.SetErrInfo(errorhandling::errResultNoResult, mf_calculation_detail::kSubNothingMeasured);
            errors->handleError(ctx, nothing, true);
        }
        checkErrors(ctx, true); // tells the screen the analysis ended
        return false;
    }
    // A missing scale reads 0 and evaluates nothing; the verdict is written all the same.
    calculation::ColourInputs inputs;
    results.getInt("ColorScale", inputs.colourScale);
    results.getInt("Illuminant", inputs.illuminant);
    results.getInt("Observer", inputs.observer);
    m_colourScale = inputs.colourScale;
    MethodHelper::getColorRecord(*this, inputs.colour);
    MethodHelper::getWavePathRecord(*this, inputs.wavePath);
    MethodHelper::getOpticalPathRecord(*this, inputs.opticalPath);
    inputs.resultOverride = context::ResultOverride::instance().snapshot();
    if (calculation::runsIlluminantC2Pass(inputs.colourScale, inputs.illuminant, inputs.observer))
        calculation::calAllColorScaleResults(inputs, results);
    else
        calculation::calColourScaleResults(inputs, results);
    calculation::checkColorResultLimits(inputs.colourScale, results, m_pass);
    calculation::setResultStatus(results, m_pass, eAnalysisTypeid_AnalysisType_Color, m_colourScale);
    return true;
}

void MF_Calculation::outputColourResults(job::JobExecutionContext& ctx, calculation::SampleResults& results)
{
    int scale = eColorScale_none;
    results.getInt("ColorScale", scale);
    calculation::ScreenReport screen;
    calculation::outputColourResults(scale, results, screen);
    if (screen.results || screen.analysisFinished)
        mf_calculation_detail::report(*context::makeAdaptor<context::ContextInterfaceMeasureColor>(ctx),
                                      screen);
}

bool MF_Calculation::calTestKitResult(job::JobExecutionContext& ctx, calculation::SampleResults& results)
{
    const auto adaptor = context::makeAdaptor<context::ContextInterfaceMeasureSpectro>(ctx);
    calculation::TestKitInputs inputs;
    MethodHelper::getTervalinRecord(*this, inputs.kit);
    // The second run of a kit that is not differential has nothing to evaluate.
    if (adaptor->spectroBMeasure() && !(inputs.kit.m_allowDifferential && inputs.kit.m_differentiation))
        return true;
    MethodHelper::getTervalinDiffRecord(*this, inputs.differential);
    MethodHelper::getOpticalPathRecord(*this, inputs.opticalPath);
    inputs.blankSRMeasure = adaptor->blankSRMeasure();
    inputs.spectroBMeasure = adaptor->spectroBMeasure();
    inputs.articles = calculation::TestKitArticles::configured();
    inputs.resultOverride = context::ResultOverride::instance().snapshot();
    calculation::ScreenReport screen;
    const bool done = calculation::calTestKitResult(inputs, results, m_pass, screen);
    mf_calculation_detail::report(*adaptor, screen);
    if (screen.spectroBMeasure.value_or(false)) {
        core::shutdown_latch::sleep(mf_calculation_detail::kSecondSampleDelayMs,
                                    "MF_Calculation::secondSampleDelay");
        Q_EMIT adaptor->singal_SpectroBMeasure(true);
        core::shutdown_latch::sleep(mf_calculation_detail::kScreenSettleMs, "MF_Calculation::screenSettle");
    } else if (screen.spectroBMeasure) {
        Q_EMIT adaptor->singal_SpectroBMeasure(false);
    }
    return done;
}

void MF_Calculation::calPerformanceTestResults(int analysisType, calculation::SampleResults& results)
{
    m_performanceTest.resultOverride = context::ResultOverride::instance().snapshot();
    if (analysisType == eAnalysisTypeid_AnalysisType_PhotometricAccuracy)
        calculation::calPhotometricAccuracyLimits(m_performanceTest);
    if (const auto evaluate = mf_calculation_detail::performanceEvaluation(analysisType))
        evaluate(m_performanceTest, results, m_pass);
}

void MF_Calculation::storeMethodOnRack(job::JobExecutionContext& ctx)
{
    // The rack keeps the method it has when the stored one cannot be read.
    withStoredMethod(ctx, *this, [this](const Method& stored) {
        MethodHelper::getCalculationRecord(stored, m_record);
        return true;
    });
}

} // namespace method
