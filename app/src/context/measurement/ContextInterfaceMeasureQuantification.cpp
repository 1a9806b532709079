#include "context/measurement/ContextInterfaceMeasureQuantification.h"

#include "context/shared/StepScreen.h"

namespace context {

ContextInterfaceMeasureQuantification::ContextInterfaceMeasureQuantification(QObject* parent,
                                                                             ContextBase* receiver)
    : ContextInterfaceMeasureValues(parent, receiver),
      m_curveParamMeasure(stepScreenOf(receiver).curveParamMeasure())
{
}

} // namespace context
