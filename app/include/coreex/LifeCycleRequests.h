#pragma once
// Requests of the life-cycle and application operations of active proxies.

#include "coreex/CComponent.h"
#include "coreex/MethodRequest.h"

namespace coreex {

#define COREEX_LIFECYCLE_REQUEST(NAME, HOOK)                                                                           \
    class NAME : public ValueMethodRequest<CComponent, bool, &CComponent::HOOK>                                        \
    {                                                                                                                  \
    public:                                                                                                            \
        using base_type = ValueMethodRequest<CComponent, bool, &CComponent::HOOK>;                                     \
        using base_type::base_type;                                                                                    \
    }

COREEX_LIFECYCLE_REQUEST(CsystemStartInProgressFutureRequest, systemStartInProgressImpl);
COREEX_LIFECYCLE_REQUEST(CsystemStartedFutureRequest, systemStartedImpl);
COREEX_LIFECYCLE_REQUEST(CsystemShutdownInProgressFutureRequest, systemShutdownInProgressImpl);
COREEX_LIFECYCLE_REQUEST(CsystemShutdownFutureRequest, systemShutdownImpl);
#undef COREEX_LIFECYCLE_REQUEST

class CProxyAppNotifyRequest : public CallMethodRequest<CComponent, &CComponent::appNotifyImpl, AppNotificationPtr>
{
public:
    using base_type = CallMethodRequest<CComponent, &CComponent::appNotifyImpl, AppNotificationPtr>;
    using base_type::base_type;
};

class CProxyAppTimeout : public CallMethodRequest<CComponent, &CComponent::appTimeoutImpl, AppNotificationPtr>
{
public:
    using base_type = CallMethodRequest<CComponent, &CComponent::appTimeoutImpl, AppNotificationPtr>;
    using base_type::base_type;
};

} // namespace coreex
