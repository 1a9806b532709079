#include "methods/steps/MF_OperationUsbA.h"

#include "context/measurement/ContextInterfaceUsbaTests.h"
#include "context/shared/StepScreen.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/OperationTest.h"

namespace method {

bool MF_OperationUsbA::executeImpl(job::JobExecutionContext& ctx)
{
    logHook("executeImpl");
    if (MethodHelper::getAnalysisType(*this) == eAnalysisTypeid_AnalysisType_OperationUsbB) {
        const auto screen = context::makeAdaptor<context::ContextInterfaceUsbaTests>(ctx);
        Q_EMIT screen->update_UsbB_CheckResult(false);
        return true;
    }
    // The screen checks the ports; the job runs until it finishes.
    ServiceWatch watch(ctx, *this, kClassName);
    for (;;) {
        const OperationMessage taken = nextOperationMessage(watch, nullptr);
        if (taken == OperationMessage::Finish)
            return true;
        if (taken != OperationMessage::None) {
            watch.terminateJob();
            return false;
        }
    }
}

} // namespace method
