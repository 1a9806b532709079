#pragma once
// The provider the result service is built with: the service's own internal
// proxy (handed to the racks it creates) and the resource service proxy.

#include "coreex/CProxyProvider.h"
#include "resource/component/ResourceServiceProxy.h"
#include "result/component/ResultServiceInternalProxy.h"

namespace result::component {

class ResultServiceProxyProvider : public coreex::CProxyProvider
{
public:
    static constexpr std::int32_t kNumber = 26;

    explicit ResultServiceProxyProvider(coreex::CServiceHandler* handler = nullptr)
        : CProxyProvider(handler, kNumber)
    {
    }

    COREEX_PROVIDER_PROXY(ResultServiceInternalProxy, ResultServiceInternalProxy)
    COREEX_PROVIDER_PROXY(ResourceServiceProxy, resource::component::ResourceServiceProxy)
};

} // namespace result::component
