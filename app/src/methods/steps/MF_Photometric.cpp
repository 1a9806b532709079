#include "methods/steps/MF_Photometric.h"

#include "context/measurement/ContextInterfaceMeasureColor.h"
#include "context/measurement/ContextInterfaceMeasurePerformanceTest.h"
#include "context/measurement/ContextInterfaceMeasurePhoto.h"
#include "context/measurement/ContextInterfaceMeasureQuantification.h"
#include "context/shared/StepScreen.h"
#include "core/log.h"
#include "core/shutdown_latch.h"
#include "errorhandling/ErrorHandler.h"
#include "job/JobExecutionContext.h"
#include "job/JobSamsara.h"
#include "methods/steps/BlankDataText.h"
#include "methods/JobMessagePayloads.h"
#include "methods/records/MFBlankRecord.h"
#include "methods/records/MFColorRecord.h"
#include "methods/records/MFOpticalPathRecord.h"
#include "methods/records/MFPerformanceTestRecord.h"
#include "methods/records/MFSampleRecord.h"
#include "methods/records/MFWavePathRecord.h"
#include "methods/MeasuringRun.h"
#include "methods/helper/MethodHelper.h"
#include "methods/SavedBlanks.h"
#include "methods/steps/StepWait.h"
#include "methods/steps/TextList.h"
#include "resource/SessionContainer.h"

#include <algorithm>

namespace method {

namespace mf_photometric_detail {

constexpr int kSiteRunStart = 19;
constexpr int kSiteRunEnd = 20;
// The run's end that does not come in time: measure time-out with this sub code.
constexpr std::uint16_t kLateEndSub = 34;
// The screen's pause after each measurement; cut short by the shutdown.
constexpr std::uint32_t kFinishedPauseMs = 200;
constexpr std::uint16_t kContinue = JobMessageBlankDone::kMessageId; // 8113
constexpr std::uint16_t kStart = JobMessageMeasurementStart::kMessageId;
constexpr int kCodedCheckTarget = 4;

using Quantity = context::ContextInterfaceMeasureValues::Quantity;

bool isNoiseOrDrift(int type)
{
    return type == eAnalysisTypeid_AnalysisType_PhotometricNoise ||
           type == eAnalysisTypeid_AnalysisType_PhotometricDrift;
}

std::vector<int> asInts(const std::vector<std::uint32_t>& values)
{
    return std::vector<int>(values.begin(), values.end());
}

} // namespace mf_photometric_detail

MF_Photometric::MF_Photometric() = default;
MF_Photometric::~MF_Photometric() = default;

bool MF_Photometric::resolveRuntimeResourcesImpl(job::JobExecutionContext& ctx,
                                                 resource::SessionContainer& sessions)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Photometric::resolveRuntimeResourcesImpl\n");
    m_measureCellSession = resource::MeasureCellProxy_ExecuteSession("RES_MEASURECELL");
    sessions.add(m_measureCellSession, true);
    if (mf_photometric_detail::isNoiseOrDrift(MethodHelper::getAnalysisType(*this)) &&
        context::stepScreenOf(context::receivingScreen(ctx)).isServiceMode())
        m_record.m_unit = eUnitid_Unit_absorbance;
    return true;
}

bool MF_Photometric::beforeMethodExecuteImpl(job::JobExecutionContext&)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Photometric::beforeMethodExecuteImpl\n");
    return true;
}

// ---------------------------------------------------------------------------
// Preparation

bool MF_Photometric::skipsSample() const
{
    return m_analysisType == eAnalysisTypeid_AnalysisType_Color &&
           MethodHelper::getMeasurementTypeOfColorScale(m_colorScale) != eMeasurementType_Photo;
}

bool MF_Photometric::beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Photometric::beforeMethodFunctionExecuteImpl\n");
    errorhandling::ErrorHandler* errors = startSample(*this);
    MFWavePathRecord wavePath;
    MethodHelper::getWavePathRecord(*this, wavePath);
    m_backgroundCorrect = wavePath.m_backgroundCorrect;

    if (m_analysisType == eAnalysisTypeid_AnalysisType_Color) {
        MFColorRecord colour;
        MethodHelper::getColorRecord(*this, colour);
        m_colorScale = colour.m_colorScale;
        if (skipsSample())
            return true;
    }
    MFPerformanceTestRecord test;
    MethodHelper::getPerformanceTestRecord(*this, test);
    bool planned = true;
    m_wavelengths = measuring::fixedWavelengths(wavePath);
    switch (m_analysisType) {
    case eAnalysisTypeid_AnalysisType_Photometric:
        m_contextInterface = context::makeAdaptor<context::ContextInterfaceMeasurePhoto>(ctx);
        break;
    case eAnalysisTypeid_AnalysisType_Quantification:
        m_contextInterface = context::makeAdaptor<context::ContextInterfaceMeasureQuantification>(ctx);
        m_wavelengths =
            measuring::quantificationWavelengths(wavePath, MethodHelper::getCalculationType(*this));
        break;
    case eAnalysisTypeid_AnalysisType_Color:
        m_contextInterface = context::makeAdaptor<context::ContextInterfaceMeasureColor>(ctx);
        break;
    case eAnalysisTypeid_AnalysisType_PhotometricAccuracy:
    case eAnalysisTypeid_AnalysisType_StrayLight:
    case eAnalysisTypeid_AnalysisType_PhotometricNoise:
    case eAnalysisTypeid_AnalysisType_PhotometricDrift:
    case eAnalysisTypeid_AnalysisType_TervalinNivora:
        m_contextInterface = context::makeAdaptor<context::ContextInterfaceMeasurePerformanceTest>(ctx);
        if (m_analysisType == eAnalysisTypeid_AnalysisType_PhotometricNoise) {
            m_measurementTarget = test.m_duration;
            m_dynamicIntegral = false;
        } else if (m_analysisType == eAnalysisTypeid_AnalysisType_PhotometricDrift) {
            m_measurementTarget = test.m_interval != 0
                                      ? static_cast<std::int16_t>(test.m_duration / test.m_interval)
                                      : std::int16_t(0);
        } else if (m_analysisType == eAnalysisTypeid_AnalysisType_TervalinNivora) {
            m_measurementTarget = mf_photometric_detail::kCodedCheckTarget;
        }
        if (mf_photometric_detail::isNoiseOrDrift(m_analysisType) ||
            m_analysisType == eAnalysisTypeid_AnalysisType_TervalinNivora)
            planned = m_measurementTarget > 0;
        break;
    default:
        m_contextInterface = context::makeAdaptor<context::ContextInterfaceMeasurePhoto>(ctx);
        planned = false;
        break;
    }
    if (m_backgroundCorrect)
        measuring::putCorrectionFirst(m_wavelengths, wavePath);
    // A plan without a measuring wavelength, or without a measurement, never completes.
    const std::size_t measuring =
        m_wavelengths.size() - (m_backgroundCorrect && !m_wavelengths.empty() ? 1 : 0);
    if (!planned || measuring == 0 || m_cell.cell() == nullptr)
        return measuring::refuse(ctx, errors, *m_contextInterface, m_cell, "MF_Photometric", m_analysisType);

    m_absorbanceCorr = decfloat();
    m_transmittanceCorr = decfloat();
    if (!measuring::loadSavedBlanks(ctx, *this, m_cell, m_wavelengths, m_blanks, *m_contextInterface,
                                    "MF_Photometric"))
        return false;

    m_lidOpenAtStart = m_cell.detectLid(true);
    MFSampleRecord sample;
    MethodHelper::getSampleRecord(*this, sample);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Photometric::beforeMethodFunctionExecuteImpl bLidStatus %d\n",
             m_lidOpenAtStart);
    bool accepted = false;
    m_cell.cell()->setDynamicIntegral(m_dynamicIntegral, accepted);
    if (!accepted)
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 " MF_Photometric::beforeMethodFunctionExecuteImpl setDynamicIntegral failed\n");
    if (m_lidOpenAtStart && sample.m_sampleIDType == eSampleIDTypeid_SampleIDType_Variable &&
        !measuring::waitForClosedLid(ctx, errors, m_cell, m_contextInterface.get(), "MF_Photometric"))
        return false;
    m_results.clear();
    return true;
}

// ---------------------------------------------------------------------------
// Measurement

void MF_Photometric::startMeasurement(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors,
                                      StepWait& wait, measuring::RunFutures& run, bool checkCell)
{
    if (!jobSamsaraAdventure(mf_photometric_detail::kSiteRunStart))
        return;
    if (checkCell && !measuring::holderAnswers(ctx, errors, m_cell, 1069))
        return;
    // The run first, then its values: the cell answers values only while it measures.
    auto end =
        m_cell.cell()->photometric(static_cast<std::uint32_t>(m_record.m_unit), m_wavelengths, m_blanks);
    run.start(wait, std::move(end), m_cell.cell()->resultObtained());
}

void MF_Photometric::keepCompletedResults()
{
    if (m_analysisType == eAnalysisTypeid_AnalysisType_TervalinNivora ||
        (m_analysisType == eAnalysisTypeid_AnalysisType_Color && m_colorScale == eColorScale_av)) {
        const std::size_t kept = std::size_t(m_measurementCount) * m_wavelengths.size();
        if (m_results.size() > kept)
            m_results.resize(kept);
        m_contextInterface->notifyUpdateMeasureCount(static_cast<int>(m_results.size()));
    } else if (!mf_photometric_detail::isNoiseOrDrift(m_analysisType)) {
        m_results.clear();
    }
}

bool MF_Photometric::isComplete() const
{
    if (m_results.empty())
        return false;
    if (m_analysisType == eAnalysisTypeid_AnalysisType_TervalinNivora ||
        (m_analysisType == eAnalysisTypeid_AnalysisType_Color && m_colorScale == eColorScale_av))
        return m_results.size() == std::size_t(m_measurementCount) + 1;
    if (mf_photometric_detail::isNoiseOrDrift(m_analysisType))
        return true;
    return m_results.size() == m_wavelengths.size() - (m_backgroundCorrect ? 1 : 0);
}

bool MF_Photometric::executeImpl(job::JobExecutionContext& ctx)
{
    using Cell = device::component::MeasureCellProxy;
    using namespace mf_photometric_detail;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Photometric::executeImpl\n");
    if (skipsSample())
        return true;
    errorhandling::ErrorHandler* errors = MethodHelper::getErrorHandler(*this);
    Cell& cell = *m_cell.cell();
    measuring::HookWait hook(ctx);
    if (!measuring::watchFromTheBlanksHolder(*this, m_cell, hook.wait, hook.events))
        return measuring::endOnCuvetteChange(ctx, m_cell, *m_contextInterface, "MF_Photometric::executeImpl");
    if (measuring::startsAtEntry(*this, m_lidOpenAtStart)) {
        m_contextInterface->notifyInitWavelength(asInts(m_wavelengths), 1, false);
        startMeasurement(ctx, errors, hook.wait, hook.run, false);
    }
    const bool planned =
        isNoiseOrDrift(m_analysisType) || m_analysisType == eAnalysisTypeid_AnalysisType_TervalinNivora;
    const int target =
        planned ? m_measurementTarget : MethodHelper::getMeasurementCount(m_analysisType, m_colorScale);
    std::uint8_t index = 0;
    measuring::IncompleteRuns incomplete;
    const auto newRun = [&](bool checkCell) {
        startMeasurement(ctx, errors, hook.wait, hook.run, checkCell);
        index = 0;
    };

    for (;;) {
        hook.wait.wait();
        const auto onMessage = [&](std::uint16_t id) {
            if (id == kContinue) {
                if (measuring::lidClosedOnContinue(ctx, errors, m_cell, *m_contextInterface,
                                                   "MF_Photometric") &&
                    !m_lidOpenAtStart)
                    startMeasurement(ctx, errors, hook.wait, hook.run, false);
            } else if (id == kStart) {
                if (isNoiseOrDrift(m_analysisType)) {
                    CORE_LOG(
                        ALWAYS, core::log::kLevelAny,
                        "MF_Photometric::executeImpl()  JOB_MESSAGE_MEASUREMENT_START for noise/drift\n");
                    errorhandling::ErrInfo ignored;
                    m_cell.stop(ignored);
                }
                if (!m_cell.readLidOpen()) {
                    m_contextInterface->notifyStopButtonEnable(true);
                    newRun(false);
                }
            }
        };
        if (const std::optional<bool> end = measuring::serveMessages(
                ctx, errors, hook.wait, m_cell, *m_contextInterface, "MF_Photometric", onMessage))
            return *end;
        if (hook.events.cuvette.readyAndNotRead())
            return measuring::endOnCuvetteChange(ctx, m_cell, *m_contextInterface,
                                                 "MF_Photometric::executeImpl");
        if (hook.events.lid.readyAndNotRead()) {
            Cell::SgetlidStatus status;
            hook.events.lid.get(status, StepWait::kNoLimit);
            const bool open = lid::isOpen(status);
            CORE_LOG(
                ALWAYS, core::log::kLevelAny,
                "MF_Photometric::executeImpl LidFuture isOpen=%d,m_wavelengths.size=%d,m_results.size=%d,"
                "measurementIndex=%d\n",
                open, static_cast<int>(m_wavelengths.size()), static_cast<int>(m_results.size()), index);
            if (!isIgnorable(status._error)) {
                CORE_LOG(ALWAYS, core::log::kLevelAny, "error.getErrorCode() error ");
                m_cellFailed = true;
                return measuring::endOnCellError(ctx, errors, m_cell, *m_contextInterface, status._error);
            }
            if (open) {
                CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Photometric::executeImpl getLidFuture lid open");
                m_contextInterface->notifyLidDetected(false, false);
                errorhandling::ErrInfo ignored;
                m_cell.stop(ignored);
                hook.run.abandon(hook.wait);
            } else {
                CORE_LOG(ALWAYS, core::log::kLevelAny,
                         "MF_Photometric::executeImpl getLidFuture close,m_measurementCount=%d,"
                         "m_wavelengths.size=%d,m_results.size=%d\n",
                         m_measurementCount, static_cast<int>(m_wavelengths.size()),
                         static_cast<int>(m_results.size()));
                hook.run.drain();
                m_contextInterface->notifyLidDetected(true, false);
                m_contextInterface->notifyInitWavelength(asInts(m_wavelengths), 1, false);
                if (isNoiseOrDrift(m_analysisType)) {
                    m_measurementCount = 0;
                    m_results.clear();
                } else {
                    keepCompletedResults();
                }
                incomplete.reset();
                newRun(true);
            }
            m_cell.watchLid(hook.wait, hook.events);
            continue;
        }
        const auto take = [&](const Cell::SwaveValue& value) { addMeasuredValue(index++, value._value); };
        if (hook.run.values.readyAndNotRead()) {
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "MF_Photometric::executeImpl resultObtainFuture.readyAndNotRead measurementIndex=%d\n",
                     index);
            if (!hook.run.takeBatch(hook.wait, cell, take) && !hook.run.valuesOver()) {
                m_cellFailed = true;
                return measuring::endOnCellError(ctx, errors, m_cell, *m_contextInterface,
                                                 hook.run.valuesError);
            }
        }
        if (hook.run.run.readyAndNotRead()) {
            const errorhandling::ErrInfo err = hook.run.takeEnd(hook.wait, cell, take, kLateEndSub);
            if (err.isError()) {
                CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Photometric::executeImpl()  error.isSet: %u\n",
                         err.getGroup());
                m_cellFailed = true;
                return measuring::endOnCellError(ctx, errors, m_cell, *m_contextInterface, err);
            }
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "MF_Photometric::execute photometricFuture m_results.size=%d, m_measurementCount=%d\n",
                     static_cast<int>(m_results.size()), m_measurementCount);
            jobSamsaraAdventure(kSiteRunEnd);
            if (!isComplete()) {
                if (incomplete.another()) {
                    m_cellFailed = true;
                    return measuring::endOnCellError(ctx, errors, m_cell, *m_contextInterface,
                                                     measuring::IncompleteRuns::error());
                }
                keepCompletedResults();
                newRun(false);
                continue;
            }
            incomplete.reset();
            const bool noiseOrDrift = isNoiseOrDrift(m_analysisType);
            if (!noiseOrDrift)
                MethodHelper::BeepOn(ctx, 0);
            ++m_measurementCount;
            if (m_measurementCount >= target) {
                if (noiseOrDrift) {
                    MethodHelper::BeepOn(ctx, 0);
                    if (std::size_t(m_measurementCount) != m_results.size())
                        qDebug("MF_Photometric::executeImpl drift/noise result.size() error.");
                }
                m_contextInterface->notifyStopButtonEnable(false);
                return m_cell.endWithTrue();
            }
            const bool perMeasurement = m_analysisType == eAnalysisTypeid_AnalysisType_TervalinNivora ||
                                        m_analysisType == eAnalysisTypeid_AnalysisType_Color;
            if (perMeasurement)
                core::shutdown_latch::sleep(kFinishedPauseMs, "MF_Photometric::finishedPause");
            else if (!noiseOrDrift)
                m_contextInterface->notifyStopButtonEnable(true);
            m_contextInterface->notifyMeasurementFinished(m_measurementCount);
        }
    }
}

// ---------------------------------------------------------------------------
// Values and results

void MF_Photometric::addMeasuredValue(std::uint8_t index, const std::string& text)
{
    using mf_photometric_detail::Quantity;
    measuring::ValueRules rules;
    rules.unit = m_record.m_unit;
    rules.decimalsA = m_record.m_decimalsA;
    rules.decimalsT = m_record.m_decimalsT;
    rules.correctionStep = m_backgroundCorrect && index != 0;
    rules.absorbanceCorr = m_absorbanceCorr;
    rules.transmittanceCorr = m_transmittanceCorr;
    const measuring::ConvertedValue value = measuring::convertValue(rules, text);
    const std::string& absorbance = value.absorbance;
    const std::string& transmittance = value.transmittance;
    const int field = m_backgroundCorrect ? index : static_cast<std::uint8_t>(index + 1);
    const auto show = [&](int at) {
        if (!m_contextInterface)
            return;
        if (!absorbance.empty())
            m_contextInterface->notifyMeasuredValue(Quantity::Absorbance, at,
                                                    QString::fromStdString(absorbance));
        if (!transmittance.empty())
            m_contextInterface->notifyMeasuredValue(Quantity::Transmittance, at,
                                                    QString::fromStdString(transmittance));
    };
    if (field == 0) {
        if (!absorbance.empty())
            m_absorbanceCorr = decfloat(absorbance);
        if (!transmittance.empty())
            m_transmittanceCorr = decfloat(transmittance);
        show(0);
        return;
    }
    show(field);
    m_results.push_back(value.result);
}

bool MF_Photometric::afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Photometric::afterMethodFunctionExecuteImpl\n");
    if (skipsSample())
        return true;
    measuring::writeMeasured(ctx, m_record.m_unit, m_cellFailed, "AbsorbanceCorr", m_absorbanceCorr,
                             m_transmittanceCorr, m_results);
    return true;
}

} // namespace method
