#include "context/measurement/ContextInterfaceMeasureInitialization.h"

#include "context/shared/StepScreen.h"
#include "methods/MFEnums.h"

namespace context {

ContextInterfaceMeasureInitialization::ContextInterfaceMeasureInitialization(QObject* parent,
                                                                             ContextBase* receiver,
                                                                             Screen screen)
    : CContext(parent, receiver), m_screen(screen)
{
}

std::shared_ptr<ContextInterfaceMeasureInitialization>
makeInitializationAdaptor(const job::JobExecutionContext& ctx, int analysisType)
{
    using Screen = ContextInterfaceMeasureInitialization::Screen;
    return makeAdaptor<ContextInterfaceMeasureInitialization>(
        ctx,
        analysisType == eAnalysisTypeid_AnalysisType_OperationInitial ? Screen::InitialTest : Screen::Home);
}

} // namespace context
