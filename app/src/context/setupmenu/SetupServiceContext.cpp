#include "context/setupmenu/SetupServiceContext.h"

#include "context/shared/ScreenPopups.h"
#include "context/setupmenu/ServiceHistoryContext.h"
#include "context/setupmenu/ServiceSettingsContext.h"
#include "hmi/ContextManager.h"
#include "methods/helper/MethodHelper.h"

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
