#include "context/SetupServiceContext.h"

#include "context/ScreenPopups.h"
#include "context/ServiceHistoryContext.h"
#include "context/ServiceSettingsContext.h"
#include "hmi/ContextManager.h"
#include "methods/MethodHelper.h"

namespace context {

SetupServiceContext::SetupServiceContext(hmi::ContextManager* contextManager)
    : ContextBase(QString::fromLatin1(kPage), contextManager)
{
}

void SetupServiceContext::serviceHistoryButtonEvent()
{
    if (contextManager() != nullptr)
        contextManager()->pushContext(new ServiceHistoryContext(contextManager()));
}

void SetupServiceContext::serviceSettingsButtonEvent()
{
    if (contextManager() != nullptr)
        contextManager()->pushContext(new ServiceSettingsContext(contextManager()));
}

void SetupServiceContext::goBackButtonEvent()
{
    if (contextManager() != nullptr)
        contextManager()->popContext(this);
    Q_EMIT goBack();
}

void SetupServiceContext::resetServiceHistoryButtonEvent()
{
    if (const auto resources = projectResources(contextManager()))
        MethodHelper::resetServiceHistoryEepromData(resources);
}

} // namespace context
