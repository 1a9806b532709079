#include "job/InteractionService.h"

#include "core/mfcall_request.h"
#include "core/mfcall_scheduler.h"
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

class CcancelAllInteractionsMethodRequest : public core::mfcall_request
{
public:
    CcancelAllInteractionsMethodRequest(InteractionService* target, const core::future<bool>& result)
        : m_target(target), m_result(result)
    {
    }
    bool execute() override
    {
        bool ok = false;
        if (m_target != nullptr)
            m_target->cancelAllInteractionsImpl(ok);
        m_result.set(ok);
        return false;
    }

private:
    InteractionService* m_target;
    core::future<bool> m_result;
};

} // namespace InteractionServiceProxy_namespace

core::future<bool> InteractionServiceProxy::cancelAllInteractions()
{
    core::future<bool> result;
    auto* request =
        new InteractionServiceProxy_namespace::CcancelAllInteractionsMethodRequest(m_service, result);
    if (m_scheduler != nullptr)
        m_scheduler->post(request);
    else
        delete request;
    return result;
}

} // namespace interaction::component
