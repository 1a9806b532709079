#include "context/setupmenu/ShutDownContext.h"

namespace context {

ShutDownContext::ShutDownContext(hmi::ContextManager* contextManager)
    : ContextBase(QString::fromLatin1(kPage), contextManager)
{
}

} // namespace context
