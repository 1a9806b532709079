#pragma once
// Provider of the setup delegate (number 5): the resource service proxy.

#include "coreex/CProxyProvider.h"
#include "resource/component/ResourceServiceProxy.h"

namespace setup::component {

class SetupDelegateProxyProvider : public coreex::CProxyProvider
{
public:
    static constexpr std::int32_t kNumber = 5;
    explicit SetupDelegateProxyProvider(coreex::CServiceHandler* handler) : CProxyProvider(handler, kNumber)
    {
    }

    COREEX_PROVIDER_PROXY(ResourceServiceProxy, resource::component::ResourceServiceProxy)
};

} // namespace setup::component
