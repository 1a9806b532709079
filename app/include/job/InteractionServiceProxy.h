#pragma once
// Proxy of the interaction service: each operation is a request on the
// service's call scheduler and answers with a future set on that thread. A
// stopped scheduler drops the request and the future is never set.

#include "core/future.h"

namespace core {
class mfcall_scheduler;
}

namespace interaction::component {

class InteractionService;

class InteractionServiceProxy
{
public:
    InteractionServiceProxy(core::mfcall_scheduler* scheduler, InteractionService* service)
        : m_scheduler(scheduler), m_service(service)
    {
    }
    virtual ~InteractionServiceProxy() = default;

    core::future<bool> cancelAllInteractions();

private:
    core::mfcall_scheduler* m_scheduler;
    InteractionService* m_service;
};

} // namespace interaction::component
