#include "methods/steps/MF_LightSourceInitialization.h"

#include "core/shutdown_latch.h"
#include "methods/JobMessagePayloads.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/StepCell.h"

namespace method {

namespace mf_lightsource_detail {

constexpr std::uint32_t kStatusFinished = 2;
constexpr std::uint32_t kStatusFailed = 3;
constexpr std::uint8_t kLightSufficient = 3;
constexpr std::uint8_t kLightLow = 2;
constexpr std::uint8_t kLightFaulty = 1;
// The screen's pauses; the shutdown cuts them short.
constexpr std::uint32_t kPathSettleMs = 1000;
constexpr std::uint32_t kPathShortSettleMs = 200;

} // namespace mf_lightsource_detail

bool MF_LightSourceInitialization::executeImpl(job::JobExecutionContext& ctx)
{
    using namespace device::component;
    using namespace mf_lightsource_detail;
    if (!m_run.setUp(ctx, *this, m_session, kKind))
        return true;
    InitializationRun& run = m_run;
    auto& screen = *run.adaptor;
    const bool service = run.serviceTest();
    StepCell cell(m_session.getProxy().get());
    MeasureCellProxy& proxy = *cell.cell();
    bool lidOpen = cell.detectLid(true);
    ServiceWatch watch(ctx, *this, kClassName);
    core::future<MeasureCellProxy::SgetlidStatus> lidStatus = proxy.getlidStatus();
    watch.watch(lidStatus);
    const core::future<errorhandling::ErrInfo> cellError = proxy.getErrorInfo();
    watch.watch(cellError);
    const core::future<MeasureCellProxy::ScuvettePosChanged> cuvette = proxy.cuvettePosChanged();
    watch.watch(cuvette);
    core::future<MeasureCellProxy::SlightSoureEnergy> energy;
    const auto startCheck = [&] {
        watch.unwatch(energy);
        energy = proxy.lightSoureEnergy(true);
        run.report(kKind, kInitOnGoing);
        watch.watch(energy);
    };
    startCheck();
    bool measuring = true;
    // A false ending of the warm-up (lid detection off, the session left to
    // the job); the service test leaves with the exit sequence.
    const auto fail = [&] {
        run.reportEnd(kKind);
        if (service)
            return run.exitSequence(ctx, cell, m_session);
        cell.detectLid(false);
        return false;
    };

    for (bool keepGoing = true; keepGoing;) {
        job::JobMessage message;
        if (watch.nextMessage(message)) {
            if (watch.isStop(message)) {
                watch.stopOnMessage(&cell);
                if (service)
                    watch.terminateJob();
                run.reportEnd(kKind);
                return false;
            }
            if (message.getMessageId() == JobMessageContextOperFinish::kMessageId) {
                if (service) {
                    watch.unwatch(energy);
                    run.reportEnd(kKind);
                    cell.detectLid(false);
                    return true;
                }
                keepGoing = false;
            }
            if (watch.interrupted()) {
                watch.stopOnInterrupt(&cell);
                if (!service) {
                    run.reportEnd(kKind);
                    return false;
                }
                keepGoing = false;
            }
        }
        if (cellError.readyAndNotRead()) {
            errorhandling::ErrInfo err;
            cellError.get(err, StepWait::kNoLimit);
            watch.report(err);
        }
        if (lidStatus.readyAndNotRead()) {
            Q_EMIT screen.signal_cancelAllInteractions();
            MeasureCellProxy::SgetlidStatus status;
            lidStatus.get(status, StepWait::kNoLimit);
            if (status._error.isError()) {
                CORE_LOG(ALWAYS, core::log::kLevelAny,
                         "MF_LightSourceInitialization::executeImpl getLidFuture\n");
                if (status._error.getGroup() != errorhandling::errUserAborted) {
                    run.checkValid = false;
                    run.report(kKind, kInitFailed);
                    Q_EMIT screen.signal_popupInitializationShow(false);
                    keepGoing = false;
                }
            } else if (lid::isOpen(status)) {
                if (service) {
                    run.report(kKind, kInitFailed);
                    Q_EMIT screen.signal_popupInitializationShow(true);
                    return run.exitSequence(ctx, cell, m_session);
                }
                lidOpen = true;
                if (measuring) {
                    errorhandling::ErrInfo err;
                    cell.stop(err);
                    watch.report(err);
                    watch.unwatch(energy);
                    run.report(kKind, kInitFailed);
                    Q_EMIT screen.signal_popupLidOpenShow(false);
                    measuring = false;
                    run.checkValid = false;
                }
                watch.unwatch(lidStatus);
                lidStatus = proxy.getlidStatus();
                watch.watch(lidStatus);
            } else {
                lidOpen = false;
                if (!measuring) {
                    std::uint8_t position = 0;
                    const bool known = MethodHelper::getCuvette(proxy, position);
                    if (known && position == 0) {
                        Q_EMIT screen.signal_cancelAllInteractions();
                        core::shutdown_latch::sleep(kPathSettleMs,
                                                    "MF_LightSourceInitialization::pathSettle");
                        run.checkValid = false;
                        Q_EMIT screen.signal_pathLengthInvaild();
                        if (!service)
                            return fail();
                        keepGoing = false;
                    }
                    run.checkValid = true;
                    startCheck();
                    measuring = true;
                }
                Q_EMIT screen.signal_cancelAllInteractions();
                watch.unwatch(lidStatus);
                lidStatus = proxy.getlidStatus();
                watch.watch(lidStatus);
            }
        }
        if (energy.readyAndNotRead()) {
            MeasureCellProxy::SlightSoureEnergy result;
            energy.get(result, StepWait::kNoLimit);
            if (!run.checkValid) {
                // The end of a check the open lid interrupted: the cell's stop
                // ends it as failed. Only the check restarted once the lid is
                // closed counts.
                if (result._status == kStatusFinished && !service)
                    Q_EMIT screen.signal_cancelAllInteractions();
            } else if (result._status == kStatusFailed) {
                run.report(kKind, kInitFailed);
                Q_EMIT screen.signal_popupInitializationShow(true);
                run.checkValid = false;
                return fail();
            } else if (result._status == kStatusFinished) {
                std::uint8_t position = 0;
                if (!MethodHelper::getCuvette(proxy, position)) {
                    run.checkValid = false;
                    Q_EMIT screen.signal_popupInitializationShow(false);
                    return fail();
                }
                if (lidOpen || position == 0) {
                    run.checkValid = false;
                    run.report(kKind, kInitFailed);
                    if (service) {
                        Q_EMIT screen.signal_popupInitializationShow(true);
                        return run.exitSequence(ctx, cell, m_session);
                    }
                    if (lidOpen) {
                        Q_EMIT screen.signal_popupLidOpenShow(false);
                        measuring = false;
                    } else {
                        Q_EMIT screen.signal_cancelAllInteractions();
                        core::shutdown_latch::sleep(kPathShortSettleMs,
                                                    "MF_LightSourceInitialization::pathSettle");
                        Q_EMIT screen.signal_pathLengthInvaild();
                        return fail();
                    }
                } else if (result._lightLevel == kLightSufficient) {
                    run.report(kKind, kInitFinished);
                    return run.exitSequence(ctx, cell, m_session);
                } else if (result._lightLevel == kLightLow) {
                    run.report(kKind, kInitLow);
                    Q_EMIT screen.signal_popupLowLightShow();
                    return run.exitSequence(ctx, cell, m_session);
                } else if (result._lightLevel == kLightFaulty) {
                    run.report(kKind, kInitFailed);
                    Q_EMIT screen.signal_popupErrorLightShow();
                    return fail();
                }
            }
        }
    }
    run.reportEnd(kKind);
    return run.exitSequence(ctx, cell, m_session);
}

bool MF_LightSourceInitialization::afterMethodFunctionExecuteImpl(job::JobExecutionContext&)
{
    logHook("afterMethodFunctionExecuteImpl");
    core::shutdown_latch::sleep(kFinishedDelayMs, "MF_LightSourceInitialization::finishedDelay");
    m_run.finished(kKind);
    return true;
}

} // namespace method
