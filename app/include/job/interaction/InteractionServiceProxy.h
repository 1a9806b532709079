#pragma once
// Proxies of the interaction service: each operation is a request on the
// service's call scheduler and answers with a future set on that thread
// (start: when the interaction is answered). A stopped scheduler drops the
// request and the future is never set. The futures of type long only tell
// that the request has run.

#include "coreex/CActiveProxy.h"
#include "job/interaction/Interaction.h"

#include <memory>

namespace interaction::component {

class InteractionService;

class InteractionServiceProxy : public coreex::CActiveProxy
{
public:
    InteractionServiceProxy(core::mfcall_scheduler* scheduler, InteractionService* service);

    core::future<long> enable();
    core::future<long> disable();
    core::future<long> cancelAllInteractions();
    core::future<long> cancel(const std::shared_ptr<AbstractInteraction>& interaction,
                              const InteractionResult& result);
    core::future<bool> isEnabled();
    core::future<InteractionResult> start(const std::shared_ptr<AbstractInteraction>& interaction);
    core::future<short> suppressPopups();
    core::future<short> showPopups();

private:
    InteractionService* m_service; // not owned
};

// How a presenter answers an interaction.
class InteractionServiceInternalProxy : public coreex::CActiveProxy
{
public:
    InteractionServiceInternalProxy(core::mfcall_scheduler* scheduler, InteractionService* service);

    core::future<long> respond(const std::shared_ptr<AbstractInteraction>& interaction,
                               const InteractionResult& result);

private:
    InteractionService* m_service; // not owned
};

} // namespace interaction::component
