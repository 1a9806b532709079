#pragma once
// Step-to-screen adaptor of the photometric online screen.

#include "context/CContext.h"

namespace context {

class ContextInterfaceMeasurePhoto : public CContext
{
    Q_OBJECT
public:
    using CContext::CContext;
};

} // namespace context
