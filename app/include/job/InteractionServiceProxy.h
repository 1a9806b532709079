#pragma once
// Proxy of the interaction service: each operation is a request on the
// service's call scheduler and answers with a future set on that thread. A
// stopped scheduler drops the request and the future is never set.

#include "coreex/CActiveProxy.h"

namespace interaction::component {

class InteractionService;

class InteractionServiceProxy : public coreex::CActiveProxy
{
public:
    InteractionServiceProxy(core::mfcall_scheduler* scheduler, InteractionService* service);

    core::future<bool> cancelAllInteractions();

private:
    InteractionService* m_service;
};

} // namespace interaction::component
