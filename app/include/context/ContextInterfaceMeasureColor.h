#pragma once
// Step-to-screen adaptor of the colour online screen (its rows arrive through signal_results).

#include "context/ContextInterfaceMeasureSpectrum.h"

namespace context {

class ContextInterfaceMeasureColor : public ContextInterfaceMeasureSpectrum
{
    Q_OBJECT
public:
    using ContextInterfaceMeasureSpectrum::ContextInterfaceMeasureSpectrum;
};

} // namespace context
