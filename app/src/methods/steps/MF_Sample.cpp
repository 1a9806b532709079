#include "methods/steps/MF_Sample.h"

#include "context/shared/ContextHelper.h"
#include "context/measurement/ContextInterfaceMeasureBlank.h"
#include "context/measurement/ContextInterfaceMeasureSpectro.h"
#include "context/shared/StepScreen.h"
#include "core/log.h"
#include "device/component/peripherals/ReaderSwitches.h"
#include "errorhandling/ErrorHandler.h"
#include "job/JobExecutionContext.h"
#include "methods/JobMessagePayloads.h"
#include "methods/Method.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/StepCell.h"
#include "methods/steps/StepWait.h"
#include "resource/SessionContainer.h"
#include "util/NonTranslationStr.h"

namespace method {

namespace mf_sample_detail {

constexpr std::uint16_t kSampleIdOk = 8121;

} // namespace mf_sample_detail

MF_Sample::MF_Sample() = default;
MF_Sample::~MF_Sample() = default;

bool MF_Sample::resolveRuntimeResourcesImpl(job::JobExecutionContext&, resource::SessionContainer& sessions)
{
    // Only an identifier entered per sample watches the cuvette, and only a
    // coded test kit's reads barcodes.
    m_measureCellSession = {};
    m_barcodeReaderSession = {};
    if (m_record.m_sampleIDType != eSampleIDTypeid_SampleIDType_Variable)
        return true;
    m_measureCellSession = resource::MeasureCellProxy_ExecuteSession("RES_MEASURECELL");
    sessions.add(m_measureCellSession, true);
    if (MethodHelper::getAnalysisType(*this) == eAnalysisTypeid_AnalysisType_Tervalin) {
        // The reader's switches the screens handed off come before this job's lease.
        device::component::readerswitches::waitIdle();
        m_barcodeReaderSession = resource::SerialBarcodeRdProxy_ExecuteSession("RES_SERIALBARCODERD");
        sessions.add(m_barcodeReaderSession, true);
    }
    return true;
}

bool MF_Sample::beforeMethodExecuteImpl(job::JobExecutionContext&)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Sample::beforeMethodExecuteImpl\n");
    return true;
}

bool MF_Sample::beforeMethodFunctionExecuteImpl(job::JobExecutionContext&)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Sample::beforeMethodFunctionExecuteImpl\n");
    return true;
}

bool MF_Sample::executeImpl(job::JobExecutionContext& ctx)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Sample::executeImpl\n");
    const int type = MethodHelper::getAnalysisType(*this);
    if (type == eAnalysisTypeid_AnalysisType_Tervalin)
        m_contextInterface = context::makeAdaptor<context::ContextInterfaceMeasureSpectro>(ctx);
    else if (ContextHelper::isPerformanceTestType(type))
        m_contextInterface = context::makeAdaptor<context::ContextInterfaceMeasureBlank>(
            ctx, context::ContextInterfaceMeasureBlank::Screen::PerformanceTest);
    else
        m_contextInterface = context::makeAdaptor<context::ContextInterfaceMeasureBlank>(
            ctx, context::ContextInterfaceMeasureBlank::Screen::Online);
    if (m_record.m_sampleIDType != eSampleIDTypeid_SampleIDType_Variable)
        return true;

    const bool codedTest = type == eAnalysisTypeid_AnalysisType_Tervalin;
    StepCell cell(m_measureCellSession.getProxy().get(),
                  codedTest ? m_barcodeReaderSession.getProxy().get() : nullptr);
    errorhandling::ErrorHandler* errors = MethodHelper::getErrorHandler(*this);
    if (cell.cell() == nullptr) {
        // Without its leased cell the step cannot watch the cuvette.
        if (errors != nullptr)
            errors->handleError(ctx, stepError(errorhandling::errJob, 33), true);
        return false;
    }
    StepWait wait(ctx);
    m_contextInterface->notifySetSampleIdValue();
    core::future<device::component::MeasureCellProxy::ScuvettePosChanged> cuvette =
        cell.cell()->cuvettePosChanged();
    wait.watch(cuvette);
    cell.cuvetteMonitor(true);
    StepCell::ScanCode scan;
    if (codedTest && !cell.watchScans(wait, scan))
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Sample::executeImp start barcode error\n");

    for (bool confirmed = false; !confirmed;) {
        wait.wait();
        job::JobMessage message;
        bool abort = false;
        if (takeStepMessage(ctx, errors, wait, abort, message)) {
            const std::uint16_t id = message.getMessageId();
            errorhandling::ErrInfo err;
            if (id == JobMessageMeasurementStop::kMessageId) {
                cell.stop(err);
                if (err.isError() && errors != nullptr)
                    errors->handleError(ctx, err, true);
                cell.switchOff();
                return false;
            }
            if (abort || (errors != nullptr && errors->hasError())) {
                cell.stop(err);
                if (err.isError() && errors != nullptr)
                    errors->handleError(ctx, err, true);
                CORE_LOG(ALWAYS, core::log::kLevelAny,
                         "MF_Sample::::execute: processInterrupts -> User Stop!\n");
                m_contextInterface->notifyAnalysisFinished(true);
                cell.switchOff();
                return false;
            }
            if (id == mf_sample_detail::kSampleIdOk) {
                Q_EMIT m_contextInterface->signal_sampleid_ok();
                confirmed = true;
            }
        }
        if (cuvette.readyAndNotRead()) {
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "MF_Sample::executeImpl cuvettePosChangedFuturet changed\n");
            wait.unwatch(scan);
            cell.switchOff();
            cell.detectLid(false);
            errorhandling::ErrInfo ignored;
            cell.stop(ignored);
            Q_EMIT m_contextInterface->signal_cuvette_pos_changed();
            requestTerminate(ctx);
            return false;
        }
        if (scan.readyAndNotRead()) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "barCodeInfofuture.readyAndNotRead() enter\n");
            cell.forwardScan(wait, scan, *m_contextInterface);
        }
    }
    if (codedTest) {
        wait.unwatch(scan);
        errorhandling::ErrInfo ignored;
        cell.stopAutoScan(ignored);
    }
    withStoredMethod(ctx, *this, [this](const Method& stored) {
        MethodHelper::getSampleRecord(stored, m_record);
        Q_EMIT m_contextInterface->signal_sampleid_done(QString::fromLatin1(m_record.m_sampleID.c_str()));
        return true;
    });
    // The cuvette monitor stays on for the measuring steps.
    return true;
}

bool MF_Sample::afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Sample::afterMethodFunctionExecuteImpl\n");
    MethodHelper::addResultValue(
        ctx, "SampleID",
        m_record.m_sampleIDType == eSampleIDTypeid_SampleIDType_None ? std::string() : m_record.m_sampleID, 0,
        0);
    m_record.m_sampleSize.rescale(-3);
    MethodHelper::addResultText(ctx, "SampleWeight", m_record.m_sampleSize,
                                static_cast<std::uint16_t>(m_record.m_sampleSizeUnit), 0);
    QString weightType = util::NonTranslationStr::getSampleSizeType_5g();
    if (m_record.m_sampleSizeType == eSampleSizeType_10g)
        weightType = util::NonTranslationStr::getSampleSizeType_10g();
    else if (m_record.m_sampleSizeType == eSampleSizeType_20g)
        weightType = util::NonTranslationStr::getSampleSizeType_20g();
    MethodHelper::addResultValue(ctx, "SampleWeightType", weightType.toStdString(), 0, 0);
    return true;
}

} // namespace method
