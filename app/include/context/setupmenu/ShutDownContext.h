#pragma once
// The shutdown popup: the last screen while the instrument powers off, the
// shutdown picture over the whole display. The home screen pushes it as part
// of its power-off; it starts nothing and is never popped.

#include "context/shared/ContextBase.h"

namespace context {

class ShutDownContext : public ContextBase
{
    Q_OBJECT
public:
    static constexpr const char* kPage = "PopUpShutDown.qml";
    explicit ShutDownContext(hmi::ContextManager* contextManager);
};

} // namespace context
