#include "methods/steps/InitializationStep.h"

#include "core/log.h"
#include "job/JobExecutionContext.h"
#include "job/JobServiceProxies.h"
#include "methods/JobMessagePayloads.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/StepCell.h"
#include "resource/component/ResourceServiceProxy.h"

namespace method {

namespace initialization_detail {

constexpr std::uint16_t kPathWrong = 8112; // JOB_MESSAGE_OPTICALPATH_ERRO

std::shared_ptr<resource::component::ResourceServiceProxy> resourcesOf(job::JobExecutionContext& ctx)
{
    return ctx.getServiceProxies() != nullptr ? ctx.getServiceProxies()->getResourceServiceProxy() : nullptr;
}

} // namespace initialization_detail

bool InitializationRun::serviceTest() const
{
    return analysisType == eAnalysisTypeid_AnalysisType_OperationInitial;
}

void InitializationRun::report(const InitializationKind& kind, int state)
{
    lastState = state;
    if (adaptor)
        (adaptor.get()->*kind.update)(state);
}

void InitializationRun::reportEnd(const InitializationKind& kind)
{
    if (lastState != kInitFinished && lastState != kInitLow && lastState != kInitFailed)
        report(kind, kInitFailed);
}

void InitializationRun::finished(const InitializationKind& kind)
{
    if (adaptor)
        (adaptor.get()->*kind.finished)(false);
}

bool InitializationRun::setUp(job::JobExecutionContext& ctx, const MFNode& step,
                              resource::MeasureCellProxy_ExecuteSession& session,
                              const InitializationKind& kind)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "%s::executeImpl\n", kind.className);
    checkValid = true;
    lastState = kInitNotInProgress;
    analysisType = MethodHelper::getAnalysisType(step);
    adaptor = context::makeInitializationAdaptor(ctx, analysisType);
    if (auto resources = initialization_detail::resourcesOf(ctx))
        resources->requestSession(session);
    if (session.isActive() && session.getProxy())
        return true;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "%s::executeImpl: RES_MEASURECELL not leased\n", kind.className);
    report(kind, kInitFailed);
    return false;
}

bool InitializationRun::exitSequence(job::JobExecutionContext& ctx, StepCell& cell,
                                     resource::MeasureCellProxy_ExecuteSession& session)
{
    cell.detectLid(false);
    if (auto resources = initialization_detail::resourcesOf(ctx))
        resources->releaseSession(session);
    return true;
}

bool InitializationRun::position(job::JobExecutionContext& ctx, const MFNode& step,
                                 resource::MeasureCellProxy_ExecuteSession& session,
                                 const InitializationKind& kind)
{
    using namespace device::component;
    if (!setUp(ctx, step, session, kind))
        return true;
    StepCell cell(session.getProxy().get());
    MeasureCellProxy& proxy = *cell.cell();
    cell.detectLid(kind.watchesLid);
    ServiceWatch watch(ctx, step, kind.className);
    core::future<MeasureCellProxy::SgetlidStatus> lidStatus;
    core::future<MeasureCellProxy::ScuvettePosChanged> cuvette;
    core::future<EInitialState> outcome;
    if (kind.watchesLid) {
        lidStatus = proxy.getlidStatus();
        watch.watch(lidStatus);
    }
    const core::future<errorhandling::ErrInfo> cellError = proxy.getErrorInfo();
    watch.watch(cellError);
    const auto watchCuvette = [&] {
        watch.unwatch(cuvette);
        cuvette = proxy.cuvettePosChanged();
        watch.watch(cuvette);
    };
    if (kind.watchesLid)
        watchCuvette();
    const auto start = [&] {
        watch.unwatch(outcome);
        outcome = (proxy.*kind.request)();
        watch.watch(outcome);
    };
    const bool service = serviceTest();
    if (kind.startsOnGoOn) {
        report(kind, kInitOnGoing);
        if (!service)
            start();
    } else {
        start();
        report(kind, kInitOnGoing);
    }

    for (bool keepGoing = true; keepGoing;) {
        job::JobMessage message;
        if (watch.nextMessage(message)) {
            if (watch.isStop(message)) {
                watch.stopOnMessage(&cell);
                // The service test's stop ends this step only; a Terminate
                // from outside (a shutdown) ends the job.
                if (!service || watch.wait().terminated()) {
                    reportEnd(kind);
                    return false;
                }
                keepGoing = false;
            }
            if (watch.interrupted()) {
                watch.stopOnInterrupt(&cell);
                if (service)
                    watch.terminateJob();
                reportEnd(kind);
                return false;
            }
            const std::uint16_t id = message.getMessageId();
            if (id == JobMessageContextOperGoOn::kMessageId && kind.startsOnGoOn)
                start();
            else if (id == initialization_detail::kPathWrong && kind.watchesLid)
                watchCuvette();
        }
        if (cellError.readyAndNotRead()) {
            // Only the first cell error of a run is seen; the positioning goes on.
            errorhandling::ErrInfo err;
            cellError.get(err, StepWait::kNoLimit);
            watch.report(err);
        }
        if (kind.watchesLid && lidStatus.readyAndNotRead()) {
            MeasureCellProxy::SgetlidStatus status;
            lidStatus.get(status, StepWait::kNoLimit);
            if (status._error.isOK()) {
                watch.unwatch(lidStatus);
                lidStatus = proxy.getlidStatus();
                watch.watch(lidStatus);
            } else if (status._error.getGroup() != errorhandling::errUserAborted) {
                checkValid = false;
                report(kind, kInitFailed);
                Q_EMIT adaptor->signal_popupInitializationShow(false);
                keepGoing = false;
            }
        }
        if (outcome.readyAndNotRead()) {
            EInitialState state = eInitialStateUnknown;
            outcome.get(state, StepWait::kNoLimit);
            if (state == eInitialStateSuccess) {
                report(kind, kInitFinished);
                return exitSequence(ctx, cell, session);
            }
            if (state == eInitialStateFailed) {
                checkValid = false;
                report(kind, kInitFailed);
                Q_EMIT adaptor->signal_popupInitializationShow(true);
                return exitSequence(ctx, cell, session);
            }
        }
    }
    reportEnd(kind);
    return exitSequence(ctx, cell, session);
}

} // namespace method
