#pragma once
// Provider of the HMI component (number 28): its own proxy.

#include "coreex/CProxyProvider.h"
#include "hmi/HmiProxy.h"

namespace hmi::component {

class HmiProxyProvider : public coreex::CProxyProvider
{
public:
    static constexpr std::int32_t kNumber = 28;
    explicit HmiProxyProvider(coreex::CServiceHandler* handler) : CProxyProvider(handler, kNumber) {}

    COREEX_PROVIDER_PROXY(HmiProxy, HmiProxy)
};

} // namespace hmi::component
