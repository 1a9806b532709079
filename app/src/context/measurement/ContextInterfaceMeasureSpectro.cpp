#include "context/measurement/ContextInterfaceMeasureSpectro.h"

#include "context/shared/StepScreen.h"

namespace context {

ContextInterfaceMeasureSpectro::ContextInterfaceMeasureSpectro(QObject* parent, ContextBase* receiver)
    : ContextInterfaceMeasureValues(parent, receiver),
      m_blankSRMeasure(stepScreenOf(receiver).blankSRMeasure()),
      m_spectroBMeasure(stepScreenOf(receiver).spectroBMeasure())
{
}

} // namespace context
