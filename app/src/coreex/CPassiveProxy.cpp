#include "coreex/CPassiveProxy.h"

namespace coreex {

namespace detail_passive_proxy {

core::future<bool> callHook(CComponent* component, void (CComponent::*hook)(bool&))
{
    core::future<bool> result;
    bool ok = false;
    if (component != nullptr)
        (component->*hook)(ok);
    result.set(ok);
    return result;
}

} // namespace detail_passive_proxy

core::future<bool> CPassiveProxy::systemStartInProgress()
{
    return detail_passive_proxy::callHook(m_component, &CComponent::systemStartInProgressImpl);
}

core::future<bool> CPassiveProxy::systemStarted()
{
    return detail_passive_proxy::callHook(m_component, &CComponent::systemStartedImpl);
}

core::future<bool> CPassiveProxy::systemShutdownInProgress()
{
    return detail_passive_proxy::callHook(m_component, &CComponent::systemShutdownInProgressImpl);
}

core::future<bool> CPassiveProxy::systemShutdown()
{
    return detail_passive_proxy::callHook(m_component, &CComponent::systemShutdownImpl);
}

void CPassiveProxy::appNotify(const AppNotificationPtr& notification)
{
    if (m_component != nullptr)
        m_component->appNotifyImpl(notification);
}

void CPassiveProxy::appTimeout(const AppNotificationPtr& notification)
{
    if (m_component != nullptr)
        m_component->appTimeoutImpl(notification);
}

} // namespace coreex
