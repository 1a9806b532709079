#pragma once
// Step-to-screen adaptor of the lid sensor test screen.

#include "context/shared/CContext.h"

namespace context {

class ContextInterfaceLidTests : public CContext
{
    Q_OBJECT
public:
    using CContext::CContext;
Q_SIGNALS:
    // status: the lid is open; beforeFirstOperation: the state at the start.
    void sendLidStatus(bool status, bool beforeFirstOperation);
};

} // namespace context
