#include "methods/steps/MF_Blank.h"

#include "context/measurement/ContextInterfaceMeasureBlank.h"
#include "context/shared/ContextHelper.h"
#include "core/datetime.h"
#include "core/log.h"
#include "core/shutdown_latch.h"
#include "device/component/peripherals/ReaderSwitches.h"
#include "errorhandling/ErrorHandler.h"
#include "job/JobExecutionContext.h"
#include "job/JobSamsara.h"
#include "methods/JobMessagePayloads.h"
#include "methods/MeasuringRun.h"
#include "methods/Method.h"
#include "methods/SavedBlanks.h"
#include "methods/helper/MethodHelper.h"
#include "methods/records/MFColorRecord.h"
#include "methods/records/MFOpticalPathRecord.h"
#include "methods/records/MFSampleRecord.h"
#include "methods/records/MFScanRecord.h"
#include "methods/records/MFWavePathRecord.h"
#include "methods/steps/BlankDataText.h"
#include "methods/steps/StepWait.h"
#include "methods/steps/TextList.h"
#include "resource/SessionContainer.h"
#include "result/ResultRack.h"

#include <atomic>

namespace method {

namespace mf_blank_detail {

constexpr std::uint16_t kPathWrong = 8112;
constexpr int kSiteBlankStart = 17;
constexpr int kSiteBlankEnd = 18;
// The screen's pause before the blank's end; cut short by the shutdown.
constexpr std::uint32_t kBeforeWaitMs = 300;
constexpr std::uint32_t kPhotometricResultMs = 2000;

std::atomic<int> g_executeCount{0};

bool isPhotometricType(int type)
{
    switch (type) {
    case eAnalysisTypeid_AnalysisType_Photometric:
    case eAnalysisTypeid_AnalysisType_Quantification:
    case eAnalysisTypeid_AnalysisType_Tervalin:
    case eAnalysisTypeid_AnalysisType_PhotometricAccuracy:
    case eAnalysisTypeid_AnalysisType_PhotometricNoise:
    case eAnalysisTypeid_AnalysisType_PhotometricDrift:
    case eAnalysisTypeid_AnalysisType_StrayLight:
    case eAnalysisTypeid_AnalysisType_TervalinNivora:
        return true;
    default:
        return false;
    }
}

bool isSpectralType(int type)
{
    return type == eAnalysisTypeid_AnalysisType_Scan ||
           type == eAnalysisTypeid_AnalysisType_WavelengthAccuracy ||
           type == eAnalysisTypeid_AnalysisType_BaselineFlatness;
}

std::vector<int> asInts(const std::vector<std::uint32_t>& values)
{
    return std::vector<int>(values.begin(), values.end());
}

} // namespace mf_blank_detail

struct MF_Blank::Futures
{
    CellEvents events;
    StepCell::ScanCode scan;
    core::future<bool> singleMode;
    measuring::AskedBatches<Cell::SblanksObtained> values;
    core::future<errorhandling::ErrInfo> spectral;
    core::future<errorhandling::ErrInfo> photometric;

    // Forgets a running blank: its answers are no longer looked at.
    void abandon(StepWait& wait)
    {
        values.abandon(wait);
        wait.unwatch(singleMode);
        wait.unwatch(spectral);
        wait.unwatch(photometric);
        singleMode = {};
        spectral = {};
        photometric = {};
    }
};

MF_Blank::MF_Blank() = default;
MF_Blank::~MF_Blank() = default;

bool MF_Blank::onSuspend(job::JobExecutionContext&)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Blank::onSuspend\n");
    return true;
}

bool MF_Blank::onTerminate(job::JobExecutionContext&)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Blank::onTerminate\n");
    return true;
}

bool MF_Blank::onResume(job::JobExecutionContext&)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Blank::onResume\n");
    return true;
}

bool MF_Blank::resolveRuntimeResourcesImpl(job::JobExecutionContext&, resource::SessionContainer& sessions)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Blank::resolveRuntimeResourcesImpl\n");
    m_measureCellSession = resource::MeasureCellProxy_ExecuteSession("RES_MEASURECELL");
    sessions.add(m_measureCellSession, true);
    if (MethodHelper::getAnalysisType(*this) == eAnalysisTypeid_AnalysisType_Tervalin) {
        // The reader's switches the screens handed off come before this job's lease.
        device::component::readerswitches::waitIdle();
        m_barcodeSession = resource::SerialBarcodeRdProxy_ExecuteSession("RES_SERIALBARCODERD");
        sessions.add(m_barcodeSession, true);
    }
    return true;
}

bool MF_Blank::beforeMethodExecuteImpl(job::JobExecutionContext&)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Blank::beforeMethodExecuteImpl\n");
    return true;
}

// ---------------------------------------------------------------------------
// Saved blanks

void MF_Blank::setSavedBlank(int slot, const std::string& text)
{
    if (slot < savedblanks::kFixedPathSlot || slot > 8)
        return;
    savedblanks::savedTime(m_record, slot) = core::datetime(true).toString();
    savedblanks::content(m_record, slot) = text;
}

std::string MF_Blank::selectTervalinBlank(int position) const
{
    const int slot = position >= 1 && position <= 8 ? position : 1;
    MFWavePathRecord wavePath;
    MethodHelper::getWavePathRecord(*this, wavePath);
    const bool blankSR = m_context && m_context->blankSRMeasure();
    const std::vector<blankdatatext::Entry> entries =
        blankdatatext::parse(savedblanks::content(m_record, slot));
    const auto find = [&](const decfloat& nm) -> const blankdatatext::Entry* {
        const std::uint32_t wanted = measuring::tenthsOf(nm);
        for (const auto& entry : entries)
            if (entry.wavelengthTenths() == wanted)
                return &entry;
        return nullptr;
    };
    std::vector<blankdatatext::Entry> taken;
    if (wavePath.m_backgroundCorrect && !wavePath.m_lamdaCorrect.isZero() && !blankSR)
        if (const blankdatatext::Entry* correction = find(wavePath.m_lamdaCorrect))
            taken.push_back(*correction);
    if (const blankdatatext::Entry* first = find(wavePath.m_wavelength1))
        taken.push_back(*first);
    return blankdatatext::write(taken);
}

// ---------------------------------------------------------------------------
// Preparation

void MF_Blank::refreshRecord(job::JobExecutionContext& ctx)
{
    withStoredMethod(ctx, *this, [this](const Method& stored) {
        MethodHelper::getBlankRecord(stored, m_record);
        return true;
    });
}

bool MF_Blank::planWavelengths(int type)
{
    MFWavePathRecord wavePath;
    MethodHelper::getWavePathRecord(*this, wavePath);
    const auto withCorrection = [&](bool correction) {
        if (correction)
            measuring::putCorrectionFirst(m_wavelengths, wavePath);
    };
    const auto ruleP = [&] {
        m_wavelengths = measuring::fixedWavelengths(wavePath);
        withCorrection(wavePath.m_backgroundCorrect);
    };
    const auto range = [&] {
        m_measurementType = eMeasurementType_Scan;
        m_minWavelength = wavePath.m_minWavelength;
        m_maxWavelength = wavePath.m_maxWavelength;
        m_step = wavePath.m_step;
        m_minWavelength.rescale(-1);
        m_maxWavelength.rescale(-1);
        m_step.rescale(-1);
        // A range the cell cannot scan selects no blank.
        return !m_step.isSpecial() && !m_minWavelength.isSpecial() && !m_maxWavelength.isSpecial() &&
               decfloat(0) < m_step && !(m_maxWavelength < m_minWavelength);
    };

    switch (type) {
    case eAnalysisTypeid_AnalysisType_Tervalin: {
        m_wavelengths.clear();
        MethodHelper::getSortedWavelengths({wavePath.m_wavelength1}, m_wavelengths);
        const bool correction = !wavePath.m_lamdaCorrect.isZero();
        withCorrection(m_context->onlyBlankMeasure()
                           ? correction
                           : correction && wavePath.m_backgroundCorrect && !m_context->blankSRMeasure());
        return true;
    }
    case eAnalysisTypeid_AnalysisType_WavelengthAccuracy:
    case eAnalysisTypeid_AnalysisType_BaselineFlatness:
    case eAnalysisTypeid_AnalysisType_Scan:
        return range();
    case eAnalysisTypeid_AnalysisType_Photometric:
    case eAnalysisTypeid_AnalysisType_PhotometricAccuracy:
    case eAnalysisTypeid_AnalysisType_PhotometricNoise:
    case eAnalysisTypeid_AnalysisType_PhotometricDrift:
    case eAnalysisTypeid_AnalysisType_StrayLight:
    case eAnalysisTypeid_AnalysisType_TervalinNivora:
        ruleP();
        return true;
    case eAnalysisTypeid_AnalysisType_Quantification:
        m_wavelengths =
            measuring::quantificationWavelengths(wavePath, MethodHelper::getCalculationType(*this));
        withCorrection(wavePath.m_backgroundCorrect);
        return !m_wavelengths.empty();
    case eAnalysisTypeid_AnalysisType_Color: {
        MFColorRecord colour;
        MethodHelper::getColorRecord(*this, colour);
        switch (MethodHelper::getMeasurementTypeOfColorScale(colour.m_colorScale)) {
        case eMeasurementType_Photo:
            ruleP();
            return true;
        case eMeasurementType_Scan:
            return range();
        default:
            return false;
        }
    }
    default:
        return false;
    }
}

bool MF_Blank::beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Blank::beforeMethodFunctionExecuteImpl\n");
    refreshRecord(ctx);
    m_measurementType = eMeasurementType_Photo;
    m_analysisType = MethodHelper::getAnalysisType(*this);
    m_context = context::makeBlankAdaptor(ctx, m_analysisType);
    if (ContextHelper::isPerformanceTestType(m_analysisType))
        m_isServiceMode = m_context->isServiceMode();
    const bool codedTest = m_analysisType == eAnalysisTypeid_AnalysisType_Tervalin;
    m_cell = StepCell(m_measureCellSession.getProxy().get(),
                      codedTest ? m_barcodeSession.getProxy().get() : nullptr);
    errorhandling::ErrorHandler* errors = MethodHelper::getErrorHandler(*this);
    if (!planWavelengths(m_analysisType) || m_cell.cell() == nullptr) {
        // Nothing the cell could measure: refused before it is asked.
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Blank: no blank for analysis type %d\n", m_analysisType);
        if (errors != nullptr)
            errors->handleError(ctx, stepError(errorhandling::errJob, 561), true);
        m_context->notifyAnalysisFinished(true);
        requestTerminate(ctx);
        return false;
    }
    m_context->notifyInitWavelength(mf_blank_detail::asInts(m_wavelengths), m_measurementType, true);

    m_lidOpen = m_cell.detectLid(true);
    m_context->notifyLidDetected(!m_lidOpen, true);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Blank before initLidStatus = %d, m_remeasureBlank=%d\n",
             m_lidOpen, m_record.m_remeasureBlank);
    m_backToSample = false;
    if (m_record.m_remeasureBlank || m_context->isBlankRestart()) {
        if (!prepareWait(ctx, m_analysisType))
            return false;
    }
    m_backToBlank = false;
    m_blanks.clear();
    m_usedZeroTime.clear();
    refreshRecord(ctx);
    return true;
}

bool MF_Blank::prepareWait(job::JobExecutionContext& ctx, int type)
{
    errorhandling::ErrorHandler* errors = MethodHelper::getErrorHandler(*this);
    const bool codedTest = type == eAnalysisTypeid_AnalysisType_Tervalin;
    StepWait wait(ctx);
    Futures futures;
    m_cell.watchLidAndCuvette(wait, futures.events);
    const auto startScan = [&] {
        if (!m_cell.watchScans(wait, futures.scan))
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "MF_Blank::beforeMethodFunctionExecuteImpl start barcode error\n");
    };
    if (codedTest && m_cell.readLidOpen())
        startScan();
    // Stops A (8115) and B (user stop, error, leaving for home).
    const auto stop = [&](bool userStop) {
        errorhandling::ErrInfo err;
        if (codedTest) {
            wait.unwatch(futures.scan);
            m_cell.stopAutoScan(err);
        }
        m_cell.stopSequence(ctx, errors, err);
        if (userStop) {
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "MF_Blank::::beforeMethodFunctionExecuteImpl: processInterrupts -> User Stop!\n");
            m_context->notifyAnalysisFinished(true);
        } else {
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "MF_Blank::beforeMethodFunctionExecuteImpl: JOB_MESSAGE_MEASUREMENT_STOP \n");
        }
        requestTerminate(ctx);
        return false;
    };

    for (;;) {
        wait.wait();
        job::JobMessage message;
        bool abort = false;
        bool proceed = false;
        if (takeStepMessage(ctx, errors, wait, abort, message)) {
            const std::uint16_t id = message.getMessageId();
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "MF_Blank::beforeMethodFunctionExecuteImpl futureJobMessagesIn %d", id);
            if (id == JobMessageMeasurementStop::kMessageId)
                return stop(false);
            if (abort || (errors != nullptr && errors->hasError()) ||
                id == JobMessageUserGoHomeFromOnlineBlank::kMessageId)
                return stop(true);
            switch (id) {
            case JobMessagePathlengthContinue::kMessageId:
                m_cell.cuvetteMonitor(false);
                proceed = true;
                break;
            case mf_blank_detail::kPathWrong:
                measuring::rearm(wait, futures.events.cuvette, m_cell.cell()->cuvettePosChanged());
                break;
            case JobMessageBlankDone::kMessageId:
                m_cell.cuvetteMonitor(false);
                m_context->notifyLidDetected(true, false);
                proceed = true;
                break;
            case JobMessageContextBackSample::kMessageId:
                m_backToSample = true;
                m_cell.cuvetteMonitor(false);
                proceed = true;
                break;
            default:
                break;
            }
        }
        if (!proceed && futures.events.cuvette.readyAndNotRead()) {
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "MF_Blank::beforeMethodFunctionExecuteImpl cuvettePosChangedFuturet");
            return endOnCuvetteChange(ctx, wait, futures);
        }
        if (!proceed && futures.scan.readyAndNotRead()) {
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "MF_Blank::beforeMethodFunctionExecuteImpl barCodeInfofuture");
            m_cell.forwardScan(wait, futures.scan, *m_context);
        }
        if (!proceed && futures.events.lid.readyAndNotRead()) {
            Cell::SgetlidStatus status;
            futures.events.lid.get(status, StepWait::kNoLimit);
            const bool open = lid::isOpen(status);
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "MF_Blank::beforeMethodFunctionExecuteImpl getLidFuture _isOpen=%d\n", open);
            if (!isIgnorable(status._error)) {
                CORE_LOG(ALWAYS, core::log::kLevelAny, "error.getErrorCode() error ");
                return failBlank(ctx, errors, status._error);
            }
            if (!open) {
                m_context->notifyLidDetected(true, false);
                proceed = true;
            } else {
                if (codedTest)
                    startScan();
                m_context->notifyLidDetected(false, true);
                m_cell.watchLid(wait, futures.events);
            }
        }
        if (proceed) {
            if (codedTest) {
                wait.unwatch(futures.scan);
                errorhandling::ErrInfo err;
                m_cell.stopAutoScan(err);
                if (err.isError())
                    CORE_LOG(ALWAYS, core::log::kLevelAny,
                             "MF_Blank::beforeMethodFunctionExecuteImpl stop barcode error\n");
            }
            return true;
        }
    }
}

// ---------------------------------------------------------------------------
// Execution

void MF_Blank::appendBlank(int index, std::uint32_t wavelength, const std::string& value,
                           const std::string& gain)
{
    m_blanks.push_back({wavelength, gain, value});
    MFWavePathRecord wavePath;
    const QString v = QString::fromStdString(value);
    const QString g = QString::fromStdString(gain);
    const auto field = [&](int at) { m_context->notifyValue(1, at, static_cast<int>(wavelength), v, g); };
    const auto point = [&](int at) {
        m_context->notifyValue(2, at, static_cast<int>(wavelength), v, QString());
    };
    switch (m_analysisType) {
    case eAnalysisTypeid_AnalysisType_Tervalin:
        MethodHelper::getWavePathRecord(*this, wavePath);
        if (m_context->onlyBlankMeasure())
            field(wavePath.m_lamdaCorrect.isZero() ? index + 1 : index);
        else
            field(wavePath.m_backgroundCorrect ? index : index + 1);
        return;
    case eAnalysisTypeid_AnalysisType_Scan:
    case eAnalysisTypeid_AnalysisType_WavelengthAccuracy:
    case eAnalysisTypeid_AnalysisType_BaselineFlatness:
        point(index);
        return;
    case eAnalysisTypeid_AnalysisType_Color: {
        MFColorRecord colour;
        MethodHelper::getColorRecord(*this, colour);
        const int kind = MethodHelper::getMeasurementTypeOfColorScale(colour.m_colorScale);
        if (kind == eMeasurementType_Scan) {
            point(0);
            return;
        }
        if (kind != eMeasurementType_Photo)
            return;
        break;
    }
    default:
        if (!mf_blank_detail::isPhotometricType(m_analysisType))
            return;
        break;
    }
    MethodHelper::getWavePathRecord(*this, wavePath);
    field(wavePath.m_backgroundCorrect ? index : index + 1);
}

void MF_Blank::startBlankMeasurement(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors,
                                     StepWait& wait, Futures& futures, bool checkCuvette)
{
    if (!jobSamsaraAdventure(mf_blank_detail::kSiteBlankStart))
        return;
    if (checkCuvette && !measuring::holderAnswers(ctx, errors, m_cell, 1396))
        return;
    if (m_measurementType == eMeasurementType_Scan) {
        MFScanRecord scan;
        MethodHelper::getScanRecord(*this, scan);
        measuring::rearm(wait, futures.singleMode,
                         m_cell.cell()->singleModeParamSet(static_cast<std::uint32_t>(scan.m_scanSpeed),
                                                           static_cast<std::uint32_t>(scan.m_unit)));
    } else {
        measuring::rearm(wait, futures.photometric, m_cell.cell()->calibrateBlank(m_wavelengths));
        futures.values.ask(wait, m_cell.cell()->blanksObtained());
    }
}

bool MF_Blank::endOnCuvetteChange(job::JobExecutionContext& ctx, StepWait& wait, Futures& futures)
{
    errorhandling::ErrInfo err;
    if (m_analysisType == eAnalysisTypeid_AnalysisType_Tervalin) {
        wait.unwatch(futures.scan);
        m_cell.stopAutoScan(err);
        if (err.isError())
            CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Blank: stop barcode error\n");
        core::shutdown_latch::sleep(StepCell::kStopSettleMs, "MF_Blank::endOnCuvetteChange");
    }
    m_cell.cuvetteMonitor(false);
    m_cell.detectLid(false);
    m_cell.stop(err);
    Q_EMIT m_context->signal_cuvette_pos_changed();
    requestTerminate(ctx);
    return false;
}

bool MF_Blank::failBlank(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors,
                         const errorhandling::ErrInfo& err)
{
    if (errors != nullptr)
        errors->handleError(ctx, err, true);
    errorhandling::ErrInfo stopped;
    m_cell.stopSequence(ctx, errors, stopped);
    m_cell.switchOff();
    // Told as failed, not as a stop nobody made.
    m_context->notifyAnalysisFailed();
    m_context->notifyAnalysisFinished(true);
    requestTerminate(ctx);
    return false;
}

bool MF_Blank::measureBlank(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors,
                            Outcome& outcome)
{
    const bool codedTest = m_analysisType == eAnalysisTypeid_AnalysisType_Tervalin;
    StepWait wait(ctx);
    Futures futures;
    m_cell.watchLidAndCuvette(wait, futures.events);
    const bool lidOpen = m_cell.readLidOpen();
    CORE_LOG(ALWAYS, core::log::kLevelAny, "mf_blank::executeImpl lid status before loop: %d", lidOpen);
    m_blanks.clear();
    m_usedZeroTime.clear(); // the zero of this run is measured now
    int index = 0;
    int incomplete = 0;
    if (!lidOpen)
        startBlankMeasurement(ctx, errors, wait, futures, false);
    else
        m_context->notifyLidDetected(false, false);

    const auto fail = [&](const errorhandling::ErrInfo& err) {
        outcome = Outcome::Failed;
        return failBlank(ctx, errors, err);
    };
    const auto stopScan = [&](bool report) {
        if (!codedTest)
            return;
        wait.unwatch(futures.scan);
        errorhandling::ErrInfo err;
        m_cell.stopAutoScan(err);
        if (err.isError() && report && errors != nullptr)
            errors->handleError(ctx, err, true);
        else if (err.isError())
            CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Blank::executeImp stop barcode error");
    };
    // Starts the blank anew from its first value; three incomplete blanks in
    // a row fail it. Nothing the ended blank still delivers is counted.
    const auto restart = [&](bool wasIncomplete) {
        if (wasIncomplete && ++incomplete >= kIncompleteLimit)
            return false;
        futures.abandon(wait);
        m_blanks.clear();
        m_context->notifyInitWavelength(mf_blank_detail::asInts(m_wavelengths), m_measurementType, false);
        startBlankMeasurement(ctx, errors, wait, futures, false);
        index = 0;
        return true;
    };
    const auto complete = [&] {
        m_context->notifyStopButtonEnable(false);
        outcome = Outcome::Done;
        return true;
    };

    for (;;) {
        wait.wait();
        job::JobMessage message;
        bool abort = false;
        if (takeStepMessage(ctx, errors, wait, abort, message)) {
            const std::uint16_t id = message.getMessageId();
            CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_blank::executeImpl futureJobMessagesIn %d", id);
            errorhandling::ErrInfo err;
            if (id == JobMessageMeasurementStop::kMessageId) {
                m_cell.stopSequence(ctx, errors, err);
                stopScan(true);
                CORE_LOG(ALWAYS, core::log::kLevelAny,
                         "MF_Blank::executeImpl: JOB_MESSAGE_MEASUREMENT_STOP\n");
                outcome = Outcome::Stopped;
                return false;
            }
            if (abort || (errors != nullptr && errors->hasError()) ||
                id == JobMessageUserGoHomeFromOnlineBlank::kMessageId) {
                m_cell.stopSequence(ctx, errors, err);
                stopScan(false);
                CORE_LOG(ALWAYS, core::log::kLevelAny,
                         "MF_Blank::::execute: processInterrupts -> User Stop!\n");
                m_context->notifyAnalysisFinished(true);
                requestTerminate(ctx);
                outcome = Outcome::Stopped;
                return false;
            }
            if (id == JobMessageBlankDone::kMessageId) {
                errorhandling::ErrInfo ignored;
                m_cell.stop(ignored);
                futures.abandon(wait);
                // The stopped blank has ended for the lid and job arbitration.
                jobSamsaraAdventure(mf_blank_detail::kSiteBlankEnd);
                restart(false);
            }
        }
        if (futures.events.cuvette.readyAndNotRead()) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Blank::executeImpl cuvettePosChangedFuture");
            outcome = Outcome::Stopped;
            return endOnCuvetteChange(ctx, wait, futures);
        }
        if (futures.scan.readyAndNotRead())
            m_cell.forwardScan(wait, futures.scan, *m_context);
        if (futures.events.lid.readyAndNotRead()) {
            Cell::SgetlidStatus status;
            futures.events.lid.get(status, StepWait::kNoLimit);
            const bool open = lid::isOpen(status);
            CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Blank::executeImp getLidFuture lidOpen=%d\n", open);
            m_cell.watchLid(wait, futures.events);
            if (!isIgnorable(status._error)) {
                wait.unwatch(futures.events.lid);
                CORE_LOG(ALWAYS, core::log::kLevelAny, "error.getErrorCode() error ");
                return fail(status._error);
            }
            if (!open) {
                measuring::drain(futures.singleMode);
                measuring::drain(futures.values.future);
                measuring::drain(futures.spectral);
                measuring::drain(futures.photometric);
                m_context->notifyLidDetected(true, false);
                m_blanks.clear();
                m_context->notifyInitWavelength(mf_blank_detail::asInts(m_wavelengths), m_measurementType,
                                                false);
                stopScan(true);
                jobSamsaraAdventure(mf_blank_detail::kSiteBlankEnd);
                startBlankMeasurement(ctx, errors, wait, futures, true);
                index = 0;
            } else {
                futures.abandon(wait);
                m_context->notifyLidDetected(false, false);
                if (codedTest && !m_cell.watchScans(wait, futures.scan))
                    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Blank::executeImp start barcode error");
                errorhandling::ErrInfo ignored;
                m_cell.stop(ignored);
            }
        }
        if (futures.singleMode.readyAndNotRead()) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Blank::executeImpl singleModeFuture\n");
            bool accepted = false;
            futures.singleMode.get(accepted, StepWait::kNoLimit);
            if (!accepted)
                return fail(stepError(errorhandling::errSendScanBlank, 66));
            MFScanRecord scan;
            MethodHelper::getScanRecord(*this, scan);
            measuring::rearm(wait, futures.spectral,
                             m_cell.cell()->scanBlank(m_minWavelength, m_maxWavelength, m_step,
                                                      static_cast<std::uint32_t>(scan.m_scanSpeed)));
            futures.values.ask(wait, m_cell.cell()->blanksObtained());
        }
        // Values first: a blank's end is judged on all the values before it.
        const auto takeValues = [&](const Cell::SblanksObtained& values) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Blank::executeImpl blankObtainFuture res.size=%d\n",
                     static_cast<int>(values._blank.size()));
            for (const auto& blank : values._blank)
                appendBlank(index++, blank._wavelength, blank._referBlank, blank._sampleBlank);
            // No more values after the blank's last delivery, or once the
            // cell has left the blank (it answers with an error then); the
            // blank's own answer tells how it ended.
            if (isIgnorable(values._err) && !values._last)
                futures.values.ask(wait, m_cell.cell()->blanksObtained());
        };
        // At the blank's end: the batch asked for before it.
        const auto takeRest = [&] { futures.values.takeRest(wait, takeValues); };
        if (futures.values.future.readyAndNotRead())
            futures.values.take(wait, StepWait::kNoLimit, takeValues);
        if (futures.spectral.readyAndNotRead()) {
            errorhandling::ErrInfo err;
            futures.spectral.get(err, StepWait::kNoLimit);
            if (!isIgnorable(err))
                return fail(err);
            takeRest();
            decfloat count = m_maxWavelength;
            count -= m_minWavelength;
            count /= m_step;
            count += decfloat(1);
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "MF_Blank::executeImpl scanBlankFuture m_blanks.size=%d,measCount=%d",
                     static_cast<int>(m_blanks.size()), count.toInt());
            jobSamsaraAdventure(mf_blank_detail::kSiteBlankEnd);
            if (!m_blanks.empty() && static_cast<int>(m_blanks.size()) == count.toInt())
                return complete();
            if (!restart(true))
                return fail(stepError(errorhandling::errMeasureTimeout, 34));
        }
        if (futures.photometric.readyAndNotRead()) {
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "MF_Blank::executeImpl calibBlankFuture, m_blanks.size()=%d,m_wavelengths.size()=%d",
                     static_cast<int>(m_blanks.size()), static_cast<int>(m_wavelengths.size()));
            errorhandling::ErrInfo err;
            futures.photometric.get(err, mf_blank_detail::kPhotometricResultMs);
            if (!isIgnorable(err))
                return fail(err);
            if (err.isError() && !codedTest) {
                CORE_LOG(ALWAYS, core::log::kLevelAny, "mf_blank::executeImpl GOT calibBlankFuture error");
                continue;
            }
            jobSamsaraAdventure(mf_blank_detail::kSiteBlankEnd);
            takeRest();
            if (!m_blanks.empty() && m_blanks.size() == m_wavelengths.size())
                return complete();
            if (!restart(true))
                return fail(stepError(errorhandling::errMeasureTimeout, 34));
        }
    }
}

bool MF_Blank::reuseBlank(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors, bool& measure)
{
    MFOpticalPathRecord path;
    MethodHelper::getOpticalPathRecord(*this, path);
    std::uint8_t position = 0;
    if (!MethodHelper::getCuvette(*m_cell.cell(), position)) {
        if (errors != nullptr)
            errors->handleError(ctx, stepError(errorhandling::errSystem, 570), true);
        m_context->notifyAnalysisFinished(true);
        m_cell.switchOff();
        requestTerminate(ctx);
        return false;
    }
    std::string text;
    const bool codedTest = m_analysisType == eAnalysisTypeid_AnalysisType_Tervalin;
    if (path.m_pathLengthType == ePathLengthType_Fixed && codedTest) {
        text = selectTervalinBlank(position);
    } else if (path.m_pathLengthType == ePathLengthType_Fixed) {
        text = m_record.m_content;
        if (m_context->curveParamMeasure()) {
            const std::vector<std::string> parts = textlist::split(text, ';');
            text = parts.size() == 1 ? parts[0] : parts.size() > 1 ? parts[1] : std::string();
        }
    } else {
        const int slot = savedblanks::stepSlot(path.m_pathLengthType, position, codedTest);
        if (slot > savedblanks::kFixedPathSlot)
            text = savedblanks::content(m_record, slot);
        else
            CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Blank::executeImpl invalid cuvette pos\n");
    }
    if (codedTest) {
        // The time of the zeros at the kit's own wavelengths; one of unknown
        // time takes the last one saved.
        m_usedZeroTime = savedblanks::earliestZeroTime(m_record, position >= 1 && position <= 8 ? position : 1,
                                                       selectTervalinBlank(position));
        if (m_usedZeroTime.empty())
            m_usedZeroTime = m_record.m_zeroBlanksSaveTime;
    }
    const std::vector<blankdatatext::Blank> saved = blankdatatext::toBlanks(text);
    // Nothing usable saved for the position: the blank is measured.
    measure = saved.empty();
    m_blanks.clear();
    for (std::size_t i = 0; i < saved.size(); ++i)
        appendBlank(static_cast<int>(i), saved[i]._wavelength, saved[i]._referBlank, saved[i]._sampleBlank);
    return true;
}

bool MF_Blank::executeImpl(job::JobExecutionContext& ctx)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Blank::executeImpl index= %d\n",
             ++mf_blank_detail::g_executeCount);
    errorhandling::ErrorHandler* errors = MethodHelper::getErrorHandler(*this);
    const bool codedTest = m_analysisType == eAnalysisTypeid_AnalysisType_Tervalin;
    // One pass per blank; the user going back from the wait makes a new one.
    for (;;) {
        bool measure = m_record.m_remeasureBlank || (m_context->isBlankRestart() && !m_backToSample);
        if (measure)
            m_record.m_remeasureBlank = true;
        if (!measure) {
            if (!reuseBlank(ctx, errors, measure))
                return false;
            if (measure)
                m_record.m_remeasureBlank = true;
        }
        if (measure) {
            Outcome outcome = Outcome::Done;
            if (!measureBlank(ctx, errors, outcome))
                return false;
        }
        if (codedTest) {
            if (m_record.m_remeasureBlank)
                MethodHelper::BeepOn(ctx, 0);
            return true;
        }
        core::shutdown_latch::sleep(mf_blank_detail::kBeforeWaitMs, "MF_Blank::beforeWait");
        if (m_context->onlyBlankMeasure()) {
            m_cell.cuvetteMonitor(false);
            Q_EMIT m_context->signal_blank_analysis_done(false, m_record.m_remeasureBlank);
            if (m_record.m_remeasureBlank)
                MethodHelper::BeepOn(ctx, 0);
            return true;
        }
        bool userStop = false;
        bool cuvetteChanged = false;
        if (!backExecuteImpl(ctx, errors, userStop, cuvetteChanged)) {
            if (cuvetteChanged)
                Q_EMIT m_context->signal_cuvette_pos_changed();
            if (userStop || cuvetteChanged) {
                m_cell.switchOff();
                requestTerminate(ctx);
                return false;
            }
            return true;
        }
        m_record.m_remeasureBlank = true;
        m_backToBlank = true;
        m_blanks.clear();
        m_context->notifyInitWavelength(mf_blank_detail::asInts(m_wavelengths), m_measurementType, false);
        m_context->notifyStopButtonEnable(true);
    }
}

bool MF_Blank::backExecuteImpl(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors,
                               bool& userStop, bool& cuvetteChanged)
{
    userStop = false;
    cuvetteChanged = false;
    bool lidOpen = m_cell.detectLid(true);
    m_context->notifyLidDetected(!lidOpen, true);
    Q_EMIT m_context->signal_blank_analysis_done(false, m_record.m_remeasureBlank);
    if (m_record.m_remeasureBlank)
        MethodHelper::BeepOn(ctx, 0);
    CORE_LOG(ALWAYS, core::log::kLevelAny, " MF_Blank::backExecuteImpl bLidStatus %d\n", lidOpen);

    StepWait wait(ctx);
    Futures futures;
    m_cell.watchLidAndCuvette(wait, futures.events);
    for (;;) {
        wait.wait();
        job::JobMessage message;
        bool abort = false;
        if (takeStepMessage(ctx, errors, wait, abort, message)) {
            const std::uint16_t id = message.getMessageId();
            CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Blank::backExecuteImpl futureJobMessagesIn %d", id);
            if (id == JobMessageMeasurementStop::kMessageId) {
                m_cell.cuvetteMonitor(false);
                m_cell.detectLid(false);
                CORE_LOG(ALWAYS, core::log::kLevelAny,
                         "MF_Blank::::backExecuteImpl: JOB_MESSAGE_MEASUREMENT_STOP\n");
                userStop = true;
                return false;
            }
            if (abort || (errors != nullptr && errors->hasError()) ||
                id == JobMessageUserGoHomeFromOnlineBlank::kMessageId) {
                userStop = true;
                errorhandling::ErrInfo err;
                m_cell.stopSequence(ctx, errors, err);
                CORE_LOG(ALWAYS, core::log::kLevelAny,
                         "MF_Blank::::backExecuteImpl: processInterrupts -> User Stop!\n");
                m_context->notifyAnalysisFinished(true);
                return false;
            }
            if (id == JobMessageContextBackBlank::kMessageId)
                m_backToBlank = true;
            else if (id == JobMessageContextBackSample::kMessageId)
                m_backToBlank = false;
            else if (id == JobMessageMeasurementGo::kMessageId) {
                m_cell.detectLid(false);
                m_cell.cuvetteMonitor(false);
                return false;
            } else if (id == JobMessageMeasurementBack::kMessageId) {
                m_lidOpen = lidOpen;
                return true;
            }
        }
        if (futures.events.cuvette.readyAndNotRead()) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Blank::backExecuteImpl cuvettePosChangedFuture");
            m_cell.cuvetteMonitor(false);
            m_cell.detectLid(false);
            errorhandling::ErrInfo ignored;
            m_cell.stop(ignored);
            cuvetteChanged = true;
            return false;
        }
        if (futures.events.lid.readyAndNotRead()) {
            Cell::SgetlidStatus status;
            futures.events.lid.get(status, StepWait::kNoLimit);
            const bool open = lid::isOpen(status);
            CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Blank::backExecuteImpl lidFuture lidIsOpen:%d\n",
                     open);
            if (!isIgnorable(status._error)) {
                // The lid cannot be watched: the run ends as on a stop.
                CORE_LOG(ALWAYS, core::log::kLevelAny, "error.getErrorCode() error ");
                if (errors != nullptr)
                    errors->handleError(ctx, status._error, true);
                errorhandling::ErrInfo err;
                m_cell.stopSequence(ctx, errors, err);
                m_context->notifyAnalysisFinished(true);
                userStop = true;
                return false;
            }
            if (!open) {
                m_context->notifyLidDetected(true, false);
                m_lidOpen = false;
                return m_backToBlank;
            }
            lidOpen = true;
            m_context->notifyLidDetected(false, false);
            m_cell.watchLid(wait, futures.events);
        }
    }
}

// ---------------------------------------------------------------------------
// After the blank

bool MF_Blank::afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Blank::afterMethodFunctionExecuteImpl\n");
    const bool codedTest = m_analysisType == eAnalysisTypeid_AnalysisType_Tervalin;
    // A coded test names the zero it used: the stored one of its own
    // wavelengths, or the one it has just measured.
    const std::string zeroTime = !codedTest                ? m_record.m_zeroBlanksSaveTime
                                 : !m_usedZeroTime.empty() ? m_usedZeroTime
                                                           : core::datetime(true).toString();
    MethodHelper::addResultValue(ctx, "StandardBlankSaveTime", zeroTime, 0, 0);
    m_cell.detectLid(false);
    const std::string text = blankdatatext::fromBlanks(m_blanks);
    MFOpticalPathRecord path;
    MethodHelper::getOpticalPathRecord(*this, path);
    const int slot = savedblanks::blankSlot(path, codedTest, [this] {
        std::uint8_t position = 0;
        return m_cell.cell() != nullptr && MethodHelper::getCuvette(*m_cell.cell(), position) ? int(position)
                                                                                              : 0;
    });
    m_record.m_remeasureBlank = false;
    setSavedBlank(slot, text);
    if (!m_isServiceMode && !codedTest) {
        // The stored method, with this blank in the slot, becomes the rack's
        // method; the blank screen stores it with the method.
        const MFBlankRecord measured = m_record;
        withStoredMethod(ctx, *this, [&](const Method& stored) {
            MethodHelper::getBlankRecord(stored, m_record);
            m_record.m_remeasureBlank = false;
            if (slot >= savedblanks::kFixedPathSlot) {
                savedblanks::content(m_record, slot) = savedblanks::content(measured, slot);
                savedblanks::savedTime(m_record, slot) = savedblanks::savedTime(measured, slot);
            }
            Method copy(stored);
            std::shared_ptr<MFNode> blank;
            if (MethodHelper::findMFByType(copy, kTypeId, blank) >= 0)
                static_cast<MF_Blank&>(*blank).getRecord() = m_record;
            if (result::ResultRack* rack = ctx.getResultRack(std::string()))
                rack->setMethod(copy);
            return false;
        });
    }
    if (!m_context->onlyBlankMeasure()) {
        MFSampleRecord sample;
        MethodHelper::getSampleRecord(*this, sample);
        if (sample.m_sampleIDType == eSampleIDTypeid_SampleIDType_Variable)
            m_context->notifyStopButtonEnable(false);
        m_context->notifyAnalysisFinished(false);
        return true;
    }
    m_context->notifyAnalysisFinished(false);
    requestTerminate(ctx);
    return false;
}

} // namespace method
