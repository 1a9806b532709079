#include "methods/steps/MF_ServiceInstrumentHistory.h"

#include "context/measurement/ContextInterfaceServiceInstrumentHistory.h"
#include "context/shared/StepScreen.h"

namespace method {

bool MF_ServiceInstrumentHistory::executeImpl(job::JobExecutionContext& ctx)
{
    logHook("executeImpl");
    // The adaptor has no signals; it tells the screen of the step.
    const auto adaptor = context::makeAdaptor<context::ContextInterfaceServiceInstrumentHistory>(ctx);
    if (auto* screen = dynamic_cast<context::StepScreen*>(context::receivingScreen(ctx)))
        screen->exportInstrumentHistory();
    return true;
}

} // namespace method
