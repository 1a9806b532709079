#include "context/HomeScreens.h"

#include "context/ContextHelper.h"
#include "context/MethodListContext.h"
#include "hmi/ContextManager.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "translator/UVTranslator.h"
#include "util/MethodSlotIds.h"

namespace context {

ScreenStandIn::ScreenStandIn(const QString& qmlPage, hmi::ContextManager* contextManager, QString title)
    : ContextBase(qmlPage, contextManager), m_title(std::move(title))
{
}

} // namespace context
