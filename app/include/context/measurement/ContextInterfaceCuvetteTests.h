#pragma once
// Step-to-screen adaptor of the cuvette-changer test screen.

#include "context/shared/CContext.h"

namespace context {

class ContextInterfaceCuvetteTests : public CContext
{
    Q_OBJECT
public:
    using CContext::CContext;
Q_SIGNALS:
    // The holder position the cell reports (ECuvettePosition).
    void sendCuvettePosition(uint pos);
};

} // namespace context
