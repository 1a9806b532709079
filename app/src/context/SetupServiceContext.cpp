#include "context/SetupServiceContext.h"

#include "context/HomeScreens.h"
#include "context/ScreenPopups.h"
#include "hmi/ContextManager.h"
#include "methods/MethodHelper.h"
#include "translator/UVTranslator.h"

namespace context {

SetupServiceContext::SetupServiceContext(hmi::ContextManager* contextManager)
    : ContextBase(QString::fromLatin1(kPage), contextManager)
{
}

void SetupServiceContext::serviceHistoryButtonEvent()
{
    if (contextManager() != nullptr)
        contextManager()->pushContext(new ScreenStandIn(QStringLiteral("ScreenStandIn.qml"), contextManager(),
                                                        translator::UVTranslator::current().getServiceHistoryStr()));
}

void SetupServiceContext::serviceSettingsButtonEvent()
{
    if (contextManager() != nullptr)
        contextManager()->pushContext(new ScreenStandIn(QStringLiteral("ScreenStandIn.qml"), contextManager(),
                                                        translator::UVTranslator::current().getSetupSettingsText()));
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
