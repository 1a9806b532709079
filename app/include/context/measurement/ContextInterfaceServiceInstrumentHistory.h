#pragma once
// Step-to-screen adaptor of the instrument-history step: no signals; made
// for the service instrument-history screen while the step hands it the
// export.

#include "context/shared/CContext.h"

namespace context {

class ContextInterfaceServiceInstrumentHistory : public CContext
{
public:
    using CContext::CContext;
};

} // namespace context
