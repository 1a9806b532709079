#pragma once
// Step-to-screen adaptor of the scan online screen.

#include "context/CContext.h"

namespace context {

class ContextInterfaceMeasureScan : public CContext
{
    Q_OBJECT
public:
    using CContext::CContext;
};

} // namespace context
