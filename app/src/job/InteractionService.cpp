#include "job/InteractionService.h"

#include "coreex/MethodRequest.h"
#include "job/InteractionServiceProxy.h"

namespace interaction::component {

void InteractionService::setCancelAllHandler(std::function<void()> handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cancelAll = std::move(handler);
}

void InteractionService::cancelAllInteractionsImpl(bool& ok)
{
    std::function<void()> handler;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        handler = m_cancelAll;
    }
    ok = static_cast<bool>(handler);
    if (handler)
        handler();
}

namespace InteractionServiceProxy_namespace {
COREEX_VALUE_REQUEST(cancelAllInteractions, InteractionService, bool);
}

InteractionServiceProxy::InteractionServiceProxy(core::mfcall_scheduler* scheduler,
                                                 InteractionService* service)
    : coreex::CActiveProxy(scheduler, service), m_service(service)
{
}

core::future<bool> InteractionServiceProxy::cancelAllInteractions()
{
    return coreex::postRequest<InteractionServiceProxy_namespace::CcancelAllInteractionsMethodRequest>(
        scheduler(), m_service);
}

} // namespace interaction::component
