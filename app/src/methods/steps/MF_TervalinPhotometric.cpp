#include "methods/steps/MF_TervalinPhotometric.h"

#include "context/measurement/ContextInterfaceMeasureSpectro.h"
#include "context/shared/StepScreen.h"
#include "core/log.h"
#include "device/component/peripherals/ReaderSwitches.h"
#include "errorhandling/ErrorHandler.h"
#include "job/JobExecutionContext.h"
#include "job/JobSamsara.h"
#include "methods/JobMessagePayloads.h"
#include "methods/records/MFSampleRecord.h"
#include "methods/records/MFTervalinRecord.h"
#include "methods/records/MFWavePathRecord.h"
#include "methods/MeasuringRun.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/StepWait.h"
#include "resource/SessionContainer.h"

namespace method {

namespace mf_tervalin_photometric_detail {

constexpr const char* kName = "MF_TervalinPhotometric";
constexpr int kSiteRunStart = 23;
constexpr int kSiteRunEnd = 24;
// The run's end that does not come in time: measure time-out with this sub code.
constexpr std::uint16_t kLateEndSub = 33;
constexpr int kLidDrivenTab = 2;
constexpr std::uint16_t kContinue = JobMessageBlankDone::kMessageId; // 8113

using Quantity = context::ContextInterfaceMeasureValues::Quantity;

const context::StepScreen& flagsOf(const job::JobExecutionContext& ctx)
{
    return context::stepScreenOf(context::receivingScreen(ctx));
}

} // namespace mf_tervalin_photometric_detail

MF_TervalinPhotometric::MF_TervalinPhotometric() = default;
MF_TervalinPhotometric::~MF_TervalinPhotometric() = default;

bool MF_TervalinPhotometric::resolveRuntimeResourcesImpl(job::JobExecutionContext&,
                                                         resource::SessionContainer& sessions)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_TervalinPhotometric::resolveRuntimeResourcesImpl\n");
    m_measureCellSession = resource::MeasureCellProxy_ExecuteSession("RES_MEASURECELL");
    sessions.add(m_measureCellSession, true);
    m_spectroSettingSession = resource::SpectroSettingRecord_ReadSession("SpectroSetting");
    sessions.add(m_spectroSettingSession, true);
    // The reader's switches the screens handed off come before this job's lease.
    device::component::readerswitches::waitIdle();
    m_barcodeReaderSession = resource::SerialBarcodeRdProxy_ExecuteSession("RES_SERIALBARCODERD");
    sessions.add(m_barcodeReaderSession, true);
    return true;
}

bool MF_TervalinPhotometric::beforeMethodExecuteImpl(job::JobExecutionContext&)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_TervalinPhotometric::beforeMethodExecuteImpl\n");
    return true;
}

// ---------------------------------------------------------------------------
// Preparation

bool MF_TervalinPhotometric::skipsSample() const
{
    return m_spectroBMeasure && !m_differential;
}

void MF_TervalinPhotometric::fillWavelengths(job::JobExecutionContext& ctx)
{
    MFWavePathRecord wavePath;
    MethodHelper::getWavePathRecord(*this, wavePath);
    m_wavelengths = measuring::fixedWavelengths(wavePath);
    // A reagent or sample blank is measured without correction.
    m_correctionFirst =
        wavePath.m_backgroundCorrect && !mf_tervalin_photometric_detail::flagsOf(ctx).blankSRMeasure();
    if (m_correctionFirst)
        measuring::putCorrectionFirst(m_wavelengths, wavePath);
}

bool MF_TervalinPhotometric::beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx)
{
    using namespace mf_tervalin_photometric_detail;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_TervalinPhotometric::beforeMethodFunctionExecuteImpl\n");
    m_cellFailed = false;
    m_contextInterface = context::makeAdaptor<context::ContextInterfaceMeasureSpectro>(ctx);
    MFTervalinRecord kit;
    MethodHelper::getTervalinRecord(*this, kit);
    m_differential = kit.m_allowDifferential && kit.m_differentiation;
    m_spectroBMeasure = m_contextInterface->spectroBMeasure();
    if (skipsSample())
        return true;

    m_cell = StepCell(m_measureCellSession.getProxy().get(), m_barcodeReaderSession.getProxy().get());
    errorhandling::ErrorHandler* errors = MethodHelper::getErrorHandler(*this);
    fillWavelengths(ctx);
    if (m_cell.cell() == nullptr)
        return measuring::refuse(ctx, errors, *m_contextInterface, m_cell, kName,
                                 MethodHelper::getAnalysisType(*this));
    m_sampleTurbidityCorr = decfloat(0);
    m_transmittanceCorr = decfloat(0);
    if (!measuring::loadSavedBlanks(ctx, *this, m_cell, m_wavelengths, m_blanks, *m_contextInterface, kName))
        return false;

    m_lidOpen = m_cell.detectLid(true);
    const bool blankRun = flagsOf(ctx).blankSRMeasure();
    if (blankRun)
        m_contextInterface->notifyLidDetected(!m_lidOpen, true);
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             " MF_TervalinPhotometric::beforeMethodFunctionExecuteImpl bLidStatus %d\n", m_lidOpen);
    MFSampleRecord sample;
    MethodHelper::getSampleRecord(*this, sample);
    if (m_lidOpen && blankRun) {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "MF_TervalinPhotometric::beforeMethodFunctionExecuteImpl lid open&start barcode");
        errorhandling::ErrInfo err;
        m_cell.startAutoScan(err);
        if (err.isError())
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "MF_TervalinPhotometric::beforeMethodFunctionExecuteImpl lid open&start barcode error");
    } else if (m_lidOpen && sample.m_sampleIDType == eSampleIDTypeid_SampleIDType_Variable &&
               !measuring::waitForClosedLid(ctx, errors, m_cell, m_contextInterface.get(), kName)) {
        return false;
    }
    m_results.clear();
    return true;
}

// ---------------------------------------------------------------------------
// Measurement

bool MF_TervalinPhotometric::lidDriven(job::JobExecutionContext& ctx) const
{
    const context::StepScreen& flags = mf_tervalin_photometric_detail::flagsOf(ctx);
    return flags.currentIndexTabForStartAMeasurement() == mf_tervalin_photometric_detail::kLidDrivenTab ||
           !flags.spectroBMeasure();
}

void MF_TervalinPhotometric::startMeasurement(job::JobExecutionContext& ctx,
                                              errorhandling::ErrorHandler* errors, StepWait& wait,
                                              measuring::RunFutures& run, bool checkCell)
{
    if (!jobSamsaraAdventure(mf_tervalin_photometric_detail::kSiteRunStart))
        return;
    if (checkCell && !measuring::holderAnswers(ctx, errors, m_cell, 915))
        return;
    // The run first, then its values: the cell answers values only while it measures.
    auto end =
        m_cell.cell()->photometric(static_cast<std::uint32_t>(m_record.m_unit), m_wavelengths, m_blanks);
    run.start(wait, std::move(end), m_cell.cell()->resultObtained());
}

void MF_TervalinPhotometric::stopScans(StepWait& wait, StepCell::ScanCode& scan)
{
    wait.unwatch(scan);
    scan = {};
    errorhandling::ErrInfo err;
    m_cell.stopAutoScan(err);
    if (err.isError())
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_TervalinPhotometric::executeImp stop barcode error");
}

bool MF_TervalinPhotometric::executeImpl(job::JobExecutionContext& ctx)
{
    using Cell = device::component::MeasureCellProxy;
    using namespace mf_tervalin_photometric_detail;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_TervalinPhotometric::executeImpl\n");
    if (skipsSample())
        return true;
    errorhandling::ErrorHandler* errors = MethodHelper::getErrorHandler(*this);
    Cell& cell = *m_cell.cell();
    measuring::HookWait hook(ctx);
    if (!measuring::watchFromTheBlanksHolder(*this, m_cell, hook.wait, hook.events))
        return measuring::endOnCuvetteChange(ctx, m_cell, *m_contextInterface,
                                             "MF_TervalinPhotometric::executeImp");
    StepCell::ScanCode scan;
    // A blank run that began with the lid open reads codes from the start.
    if (m_cell.autoScanOn())
        m_cell.watchScans(hook.wait, scan);

    std::uint8_t index = 0;
    measuring::IncompleteRuns incomplete;
    const auto newRun = [&](bool checkCell) {
        // A run starts without the texts of an abandoned or incomplete one.
        m_results.clear();
        index = 0;
        startMeasurement(ctx, errors, hook.wait, hook.run, checkCell);
    };
    const auto fail = [&](const errorhandling::ErrInfo& err) {
        m_cellFailed = true;
        return measuring::endOnCellError(ctx, errors, m_cell, *m_contextInterface, err);
    };
    const auto initWavelengths = [&] {
        m_contextInterface->notifyInitWavelength(std::vector<int>(m_wavelengths.begin(), m_wavelengths.end()),
                                                 1, false);
    };
    if (measuring::startsAtEntry(*this, m_lidOpen)) {
        initWavelengths();
        newRun(false);
    }
    const std::size_t planned = m_wavelengths.size() - (m_correctionFirst ? 1 : 0);

    for (;;) {
        hook.wait.wait();
        // In manual mode only the screen's 8113 starts a run, also when the
        // lid was open at the preparation.
        const auto onMessage = [&](std::uint16_t id) {
            if (id == kContinue &&
                measuring::lidClosedOnContinue(ctx, errors, m_cell, *m_contextInterface, kName) &&
                (!m_lidOpen || !lidDriven(ctx))) {
                m_contextInterface->notifyStopButtonEnable(true);
                newRun(false);
            }
        };
        if (const std::optional<bool> end = measuring::serveMessages(ctx, errors, hook.wait, m_cell,
                                                                     *m_contextInterface, kName, onMessage))
            return *end;
        if (scan.readyAndNotRead())
            m_cell.forwardScan(hook.wait, scan, *m_contextInterface);
        if (hook.events.cuvette.readyAndNotRead())
            return measuring::endOnCuvetteChange(ctx, m_cell, *m_contextInterface,
                                                 "MF_TervalinPhotometric::executeImp");
        if (hook.events.lid.readyAndNotRead()) {
            const bool driven = lidDriven(ctx);
            Cell::SgetlidStatus status;
            hook.events.lid.get(status, StepWait::kNoLimit);
            if (!isIgnorable(status._error)) {
                CORE_LOG(ALWAYS, core::log::kLevelAny, "error.getErrorCode() error ");
                return fail(status._error);
            }
            const bool open = lid::isOpen(status);
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "MF_TervalinPhotometric::executeImp lid open %d, lid-driven %d\n", open, driven);
            if (open) {
                // The reader reads before the screen asks for a code.
                errorhandling::ErrInfo ignored;
                m_cell.stop(ignored);
                if (!m_cell.watchScans(hook.wait, scan))
                    CORE_LOG(ALWAYS, core::log::kLevelAny,
                             "MF_TervalinPhotometric::executeImp start barcode error. LINE: %d", 707);
                if (driven) {
                    hook.run.abandon(hook.wait);
                    m_contextInterface->notifyLidDetected(false, false);
                } else {
                    m_contextInterface->notifyOnlyLidDetected(false);
                }
            } else if (driven) {
                hook.run.drain();
                m_contextInterface->notifyLidDetected(true, false);
                stopScans(hook.wait, scan);
                initWavelengths();
                incomplete.reset();
                newRun(true);
            } else {
                stopScans(hook.wait, scan);
                m_contextInterface->notifyOnlyLidDetected(true);
            }
            m_cell.watchLid(hook.wait, hook.events);
            continue;
        }
        const auto take = [&](const Cell::SwaveValue& value) { addMeasuredValue(index++, value._value); };
        if (hook.run.values.readyAndNotRead() && !hook.run.takeBatch(hook.wait, cell, take) &&
            !hook.run.valuesOver())
            return fail(hook.run.valuesError);
        if (hook.run.run.readyAndNotRead()) {
            const errorhandling::ErrInfo end = hook.run.takeEnd(hook.wait, cell, take, kLateEndSub);
            if (end.isError())
                return fail(end);
            jobSamsaraAdventure(kSiteRunEnd);
            if (m_results.size() < planned) {
                if (incomplete.another())
                    return fail(measuring::IncompleteRuns::error());
                newRun(false);
                continue;
            }
            m_contextInterface->notifyStopButtonEnable(false);
            return m_cell.endWithTrue();
        }
    }
}

// ---------------------------------------------------------------------------
// Values and results

void MF_TervalinPhotometric::addMeasuredValue(std::uint8_t index, const std::string& text)
{
    using mf_tervalin_photometric_detail::Quantity;
    measuring::ValueRules rules;
    rules.unit = m_record.m_unit;
    rules.decimalsA = m_record.m_decimalsA;
    rules.decimalsT = m_record.m_decimalsT;
    const measuring::ConvertedValue value = measuring::convertValue(rules, text);
    const QString absorbance = QString::fromStdString(value.absorbance);
    const QString transmittance = QString::fromStdString(value.transmittance);
    const bool known = rules.unit >= eUnitid_Unit_absorbance && rules.unit <= eUnitid_Unit_both;
    const int field = m_correctionFirst ? index : static_cast<std::uint8_t>(index + 1);
    if (field == 0) {
        if (!value.absorbance.empty())
            m_sampleTurbidityCorr = decfloat(value.absorbance);
        if (!value.transmittance.empty())
            m_transmittanceCorr = decfloat(value.transmittance);
    }
    if (field <= 1 && known && m_contextInterface) {
        if (!absorbance.isEmpty())
            m_contextInterface->notifyMeasuredValue(Quantity::Absorbance, field, absorbance);
        if (!transmittance.isEmpty())
            m_contextInterface->notifyMeasuredValue(Quantity::Transmittance, field, transmittance);
    }
    if (field == 0)
        return;
    if (rules.unit == eUnitid_Unit_both)
        m_results.push_back(value.absorbance + "/" + value.transmittance);
    else
        m_results.push_back(known ? value.result : std::string());
}

bool MF_TervalinPhotometric::afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_TervalinPhotometric::afterMethodFunctionExecuteImpl\n");
    if (skipsSample()) {
        MethodHelper::addResultInt(ctx, "DiffMeasure", 0, 0);
        return true;
    }
    MethodHelper::BeepOn(ctx, 0);
    MethodHelper::addResultInt(ctx, "DiffMeasure", 1, 0);
    measuring::writeMeasured(ctx, m_record.m_unit, m_cellFailed, "SampleTurbidityCorr", m_sampleTurbidityCorr,
                             m_transmittanceCorr, m_results);
    return true;
}

} // namespace method
