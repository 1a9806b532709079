#pragma once
// The proxy through which racks made by the result service have their result
// messages delivered on the service's thread. A refused request (stopped
// scheduler) answers -1 at once; the message is then not delivered.

#include "coreex/CActiveProxy.h"

#include <memory>
#include <vector>

namespace result {
class IResultMessageSubscriber;
class ResultMessage;
} // namespace result

namespace result::component {

class ResultService;

class ResultServiceInternalProxy : public coreex::CActiveProxy
{
public:
    ResultServiceInternalProxy(core::mfcall_scheduler* scheduler, ResultService* service);

    // Ready once the subscribers have been called; its value has no meaning
    // (0), except -1 for a request the scheduler refused.
    core::future<long> dispatchResultMessage(const std::vector<IResultMessageSubscriber*>& subscribers,
                                             const std::shared_ptr<ResultMessage>& message);
};

} // namespace result::component
