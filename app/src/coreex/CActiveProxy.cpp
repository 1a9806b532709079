#include "coreex/CActiveProxy.h"

#include "coreex/LifeCycleRequests.h"

namespace coreex {

core::future<bool> CActiveProxy::systemStartInProgress()
{
    return postRequest<CsystemStartInProgressFutureRequest>(scheduler(), m_component);
}

core::future<bool> CActiveProxy::systemStarted()
{
    return postRequest<CsystemStartedFutureRequest>(scheduler(), m_component);
}

core::future<bool> CActiveProxy::systemShutdownInProgress()
{
    return postRequest<CsystemShutdownInProgressFutureRequest>(scheduler(), m_component);
}

core::future<bool> CActiveProxy::systemShutdown()
{
    return postRequest<CsystemShutdownFutureRequest>(scheduler(), m_component);
}

void CActiveProxy::appNotify(const AppNotificationPtr& notification)
{
    postCall<CProxyAppNotifyRequest>(scheduler(), m_component, notification);
}

void CActiveProxy::appTimeout(const AppNotificationPtr& notification)
{
    postCall<CProxyAppTimeout>(scheduler(), m_component, notification);
}

} // namespace coreex
