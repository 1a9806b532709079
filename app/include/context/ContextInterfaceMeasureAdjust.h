#pragma once
// Step-to-screen adaptor of the adjustment online screen.

#include "context/CContext.h"

namespace context {

class ContextInterfaceMeasureAdjust : public CContext
{
    Q_OBJECT
public:
    using CContext::CContext;
};

} // namespace context
