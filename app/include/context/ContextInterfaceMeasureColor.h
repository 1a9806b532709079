#pragma once
// Step-to-screen adaptor of the colour online screen (its rows arrive through signal_results).

#include "context/CContext.h"

namespace context {

class ContextInterfaceMeasureColor : public CContext
{
    Q_OBJECT
public:
    using CContext::CContext;
};

} // namespace context
