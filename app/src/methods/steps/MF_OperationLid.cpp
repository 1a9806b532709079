#include "methods/steps/MF_OperationLid.h"

#include "context/measurement/ContextInterfaceLidTests.h"
#include "context/shared/StepScreen.h"
#include "methods/steps/OperationTest.h"
#include "methods/steps/StepCell.h"

namespace method {

bool MF_OperationLid::executeImpl(job::JobExecutionContext& ctx)
{
    logHook("executeImpl");
    const auto screen = context::makeAdaptor<context::ContextInterfaceLidTests>(ctx);
    ServiceWatch watch(ctx, *this, kClassName);
    StepCell cell(m_session.getProxy().get());
    if (cell.cell() == nullptr)
        return false;
    const bool open = cell.detectLid(true);
    Q_EMIT screen->sendLidStatus(open, true);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_OperationLid::nexecuteImpl initLidStatus: %d\n", open ? 1 : 0);

    core::future<device::component::SgetlidStatus> reading = cell.cell()->getlidStatus();
    watch.watch(reading);
    for (;;) {
        const OperationMessage taken = nextOperationMessage(watch, &cell);
        if (taken == OperationMessage::Finish) {
            cell.switchOff();
            return true;
        }
        if (taken != OperationMessage::None)
            return cell.falseExit(ctx);
        if (!reading.readyAndNotRead())
            continue;
        const device::component::SgetlidStatus status = reading.get();
        // A reading that failed ends the test; the user-abort group reads as a plain reading.
        if (!isIgnorable(status._error)) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "error.getErrorCode() error %u\n",
                     status._error.getGroup());
            watch.report(status._error);
            cell.switchOff();
            return false;
        }
        const bool nowOpen = lid::isOpen(status);
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 nowOpen ? "MF_OperationLid::executeImpl lid open detected\n"
                         : "MF_OperationLid::executeImpl lid close detected\n");
        Q_EMIT screen->sendLidStatus(nowOpen, false);
        watch.unwatch(reading);
        reading = cell.cell()->getlidStatus();
        watch.watch(reading);
    }
}

} // namespace method
