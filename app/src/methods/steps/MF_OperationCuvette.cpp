#include "methods/steps/MF_OperationCuvette.h"

#include "context/measurement/ContextInterfaceCuvetteTests.h"
#include "context/shared/StepScreen.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/OperationTest.h"
#include "methods/steps/StepCell.h"

namespace method {

namespace mf_operationcuvette_detail {
// A holder position the cell did not deliver.
constexpr std::uint32_t kSystemError = 53;
constexpr std::uint16_t kNoPosition = 570;
} // namespace mf_operationcuvette_detail

bool MF_OperationCuvette::executeImpl(job::JobExecutionContext& ctx)
{
    using namespace mf_operationcuvette_detail;
    logHook("executeImpl");
    const auto screen = context::makeAdaptor<context::ContextInterfaceCuvetteTests>(ctx);
    ServiceWatch watch(ctx, *this, kClassName);
    StepCell cell(m_session.getProxy().get());
    if (cell.cell() == nullptr) {
        watch.report(stepError(kSystemError, kNoPosition));
        return false;
    }
    // Asked before the monitor runs, so that a move at switch-on is seen.
    core::future<device::component::ScuvettePosChanged> change = cell.cell()->cuvettePosChanged();
    cell.cuvetteMonitor(true);
    std::uint8_t position = 0;
    if (!MethodHelper::getCuvette(*cell.cell(), position) || position == 0) {
        watch.report(stepError(kSystemError, kNoPosition));
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_OperationCuvette::executeImpl: getCuvettePos error!\n");
        cell.switchOff();
        return false;
    }
    Q_EMIT screen->sendCuvettePosition(position);
    watch.watch(change);

    for (;;) {
        const OperationMessage taken = nextOperationMessage(watch, &cell);
        if (taken == OperationMessage::Finish) {
            cell.switchOff();
            errorhandling::ErrInfo err;
            cell.stop(err);
            if (err.isError()) {
                CORE_LOG(ALWAYS, core::log::kLevelAny,
                         "MF_OperationCuvette::executeImpl: stop cuvette detect error!\n");
                watch.report(err);
            }
            return true;
        }
        if (taken != OperationMessage::None)
            return cell.falseExit(ctx);
        if (!change.readyAndNotRead())
            continue;
        const device::component::ScuvettePosChanged moved = change.get();
        // The monitor hands over position 0 when the cell did not answer.
        if (moved._error.isError() || moved._pos == 0) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "error.getErrorCode() error %u\n",
                     moved._error.getGroup());
            watch.report(moved._error.isError() ? moved._error : stepError(kSystemError, kNoPosition));
            errorhandling::ErrInfo err;
            cell.stopSequence(ctx, watch.errors(), err);
            return cell.falseExit(ctx);
        }
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_OperationCuvette::executeImpl: CuvettePos= %d",
                 moved._pos);
        Q_EMIT screen->sendCuvettePosition(moved._pos);
        watch.unwatch(change);
        change = cell.cell()->cuvettePosChanged();
        watch.watch(change);
    }
}

} // namespace method
