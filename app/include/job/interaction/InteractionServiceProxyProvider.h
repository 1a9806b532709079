#pragma once
// Provider of the interaction service (number 23); it receives no proxy.

#include "coreex/CProxyProvider.h"

namespace interaction::component {

class InteractionServiceProxyProvider : public coreex::CProxyProvider
{
public:
    static constexpr std::int32_t kNumber = 23;
    explicit InteractionServiceProxyProvider(coreex::CServiceHandler* handler)
        : CProxyProvider(handler, kNumber)
    {
    }
};

} // namespace interaction::component
