#include "context/service/ServiceHomeContext.h"

#include "core/log.h"
#include "hmi/ContextManager.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"

namespace context {

ServiceHomeContext::ServiceHomeContext(hmi::ContextManager* manager)
    : ContextBase(QStringLiteral("ServiceHome.qml"), manager)
{
}

bool ServiceHomeContext::startRemoteService()
{
    hmi::ContextManager* manager = contextManager();
    const auto remote = manager != nullptr && manager->getProxyProvider() != nullptr
                            ? manager->getProxyProvider()->getRemoteServiceProxy()
                            : nullptr;
    bool ok = false;
    if (remote)
        remote->startService(ok);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ServiceHomeContext::%s(%d) %s", __func__, __LINE__,
             ok ? "started" : "not started");
    return ok;
}

} // namespace context
