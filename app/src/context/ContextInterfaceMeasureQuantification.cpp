#include "context/ContextInterfaceMeasureQuantification.h"

#include "context/StepScreen.h"

namespace context {

ContextInterfaceMeasureQuantification::ContextInterfaceMeasureQuantification(QObject* parent,
                                                                             ContextBase* receiver)
    : CContext(parent, receiver), m_curveParamMeasure(stepScreenOf(receiver).curveParamMeasure())
{
}

} // namespace context
