#include "methods/steps/MF_OpticalPath.h"

#include "context/shared/ContextHelper.h"
#include "context/measurement/ContextInterfaceMeasureBlank.h"
#include "core/log.h"
#include "errorhandling/ErrorHandler.h"
#include "job/JobExecutionContext.h"
#include "methods/JobMessagePayloads.h"
#include "methods/Method.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/StepCell.h"
#include "methods/steps/StepWait.h"
#include "resource/SessionContainer.h"

#include <optional>

namespace method {

namespace mf_opticalpath_detail {

constexpr std::uint16_t kPathWrong = 8112;
constexpr std::uint16_t kCodedTestPathWrong = 8125;
constexpr std::uint16_t kRecheckPassed = 8126;

} // namespace mf_opticalpath_detail

MF_OpticalPath::MF_OpticalPath() = default;
MF_OpticalPath::~MF_OpticalPath() = default;

bool MF_OpticalPath::resolveRuntimeResourcesImpl(job::JobExecutionContext&,
                                                 resource::SessionContainer& sessions)
{
    m_measureCellSession = resource::MeasureCellProxy_ExecuteSession("RES_MEASURECELL");
    sessions.add(m_measureCellSession, true);
    return true;
}

bool MF_OpticalPath::beforeMethodExecuteImpl(job::JobExecutionContext&)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_OpticalPath::beforeMethodExecuteImpl\n");
    return true;
}

bool MF_OpticalPath::beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_OpticalPath::beforeMethodFunctionExecuteImpl\n");
    m_nCuvettePos = 0;
    const int type = MethodHelper::getAnalysisType(*this);
    m_context = context::makeBlankAdaptor(ctx, type);
    if (ContextHelper::isPerformanceTestType(type))
        m_isServiceMode = m_context->isServiceMode();
    return true;
}

bool MF_OpticalPath::executeImpl(job::JobExecutionContext& ctx)
{
    using namespace mf_opticalpath_detail;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_OpticalPath::executeImpl\n");
    errorhandling::ErrorHandler* errors = MethodHelper::getErrorHandler(*this);
    const auto report = [&](const errorhandling::ErrInfo& err) {
        if (err.isError() && errors != nullptr)
            errors->handleError(ctx, err, true);
    };
    StepCell cell(m_measureCellSession.getProxy().get());
    if (cell.cell() == nullptr || !MethodHelper::getCuvette(*cell.cell(), m_nCuvettePos)) {
        report(stepError(errorhandling::errSystem, 559));
        requestTerminate(ctx);
        return false;
    }
    m_context->notifyCuvettePos(m_nCuvettePos, true);

    const int type = MethodHelper::getAnalysisType(*this);
    StepWait wait(ctx);
    core::future<device::component::MeasureCellProxy::ScuvettePosChanged> cuvette;
    // A stop of the coded-test kit's or the service-mode path check.
    const auto stopCheck = [&](bool settle) {
        errorhandling::ErrInfo ignored;
        cell.detectLid(false);
        cell.cuvetteMonitor(false);
        if (settle) {
            cell.stop(ignored);
            Q_EMIT m_context->signal_cuvette_pos_changed();
        } else {
            cell.cell()->stop(ignored);
        }
        requestTerminate(ctx);
        return false;
    };

    // The blank prompt's start may come before the path is accepted (its
    // screen shows the prompt from the start of the job): it is kept for the
    // blank step, which waits for it.
    std::optional<job::JobMessage> earlyStart;
    for (bool accepted = false; !accepted;) {
        wait.wait();
        job::JobMessage message;
        bool abort = false;
        if (takeStepMessage(ctx, errors, wait, abort, message)) {
            const std::uint16_t id = message.getMessageId();
            CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_OpticalPath::executeImpl futureJobMessagesIn %d", id);
            errorhandling::ErrInfo err;
            if (id == JobMessageMeasurementStop::kMessageId) {
                cell.cuvetteMonitor(false);
                cell.stop(err);
                report(err);
                CORE_LOG(ALWAYS, core::log::kLevelAny,
                         "MF_OpticalPath::executeImpl: JOB_MESSAGE_MEASUREMENT_STOP\n");
                return false;
            }
            if (abort || (errors != nullptr && errors->hasError()) ||
                id == JobMessageUserGoHomeFromOnlineBlank::kMessageId) {
                cell.cuvetteMonitor(false);
                cell.stop(err);
                report(err);
                CORE_LOG(ALWAYS, core::log::kLevelAny,
                         "MF_OpticalPath::::execute: processInterrupts -> User Stop!\n");
                m_context->notifyAnalysisFinished(true);
                requestTerminate(ctx);
                return false;
            }
            switch (id) {
            case JobMessagePathlengthContinue::kMessageId:
                CORE_LOG(ALWAYS, core::log::kLevelAny,
                         "MF_OpticalPath::execute: JOB_MESSAGE_OPTICALPATH_CONTINUE\n");
                wait.unwatch(cuvette);
                cell.cuvetteMonitor(false);
                accepted = true;
                continue;
            case kPathWrong:
                CORE_LOG(ALWAYS, core::log::kLevelAny,
                         "MF_OpticalPath::execute: JOB_MESSAGE_OPTICALPATH_ERRO\n");
                cell.cuvetteMonitor(true);
                wait.unwatch(cuvette);
                cuvette = cell.cell()->cuvettePosChanged();
                wait.watch(cuvette);
                break;
            case kRecheckPassed:
                wait.unwatch(cuvette);
                cell.cuvetteMonitor(false);
                CORE_LOG(ALWAYS, core::log::kLevelAny,
                         "MF_OpticalPath::executeImpl JOB_MESSAGE_OPL_RECHECK_PASS m_nCuvettePos=%d\n",
                         m_nCuvettePos);
                Q_EMIT m_context->signal_before_blank_cuvette_pos_recheck(m_nCuvettePos);
                break;
            case kCodedTestPathWrong:
                if (type == eAnalysisTypeid_AnalysisType_Tervalin)
                    return stopCheck(true);
                break;
            case JobMessageBlankDone::kMessageId:
                earlyStart = message;
                break;
            default:
                break;
            }
        }
        if (cuvette.readyAndNotRead()) {
            device::component::MeasureCellProxy::ScuvettePosChanged changed;
            cuvette.get(changed, StepWait::kNoLimit);
            if (changed._error.isError()) {
                // The holder cannot be watched: the check ends unanswered.
                cell.cuvetteMonitor(false);
                report(changed._error);
                m_context->notifyAnalysisFinished(true);
                requestTerminate(ctx);
                return false;
            }
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "MF_OpticalPath::executeImpl cuvettePosChangedFuturet changed sCuvettePos._pos=%d\n",
                     changed._pos);
            Q_EMIT m_context->signal_before_blank_cuvette_pos_changed(changed._pos);
            if (type == eAnalysisTypeid_AnalysisType_Tervalin)
                return stopCheck(true);
            if (m_isServiceMode)
                return stopCheck(false);
            m_context->notifyCuvettePos(changed._pos, false);
        }
    }

    if (earlyStart && !wait.passOn(*earlyStart))
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_OpticalPath: the early start is lost, no room\n");

    withStoredMethod(ctx, *this, [&](const Method& stored) {
        if (MethodHelper::getOpticalPathRecord(stored, m_record))
            return true;
        report(stepError(errorhandling::errJob, 560));
        return false;
    });
    return true;
}

bool MF_OpticalPath::afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx)
{
    m_record.m_currentPathLength.rescale(-1);
    const decfloat& length = m_record.m_currentPathLength;
    MethodHelper::addResultText(ctx, "OpticalPath", length,
                                static_cast<std::uint16_t>(m_record.m_opticalPathUnit), 0);
    decfloat millimetres = length;
    if (m_record.m_opticalPathUnit == eUnitid_Unit_inch)
        millimetres *= decfloat("25.4"); // exact: 25.4 mm to the inch
    MethodHelper::addResultText(ctx, "OpticalPath_Cal", millimetres, eUnitid_Unit_mm, 0);
    MethodHelper::addResultInt(ctx, "NormPathLength", m_record.m_normOpticalPath ? 1 : 0, 0);
    return true;
}

} // namespace method
