#pragma once
// Provider number 1: the resource service's own provider, holding its proxy.

#include "coreex/CProxyProvider.h"

namespace resource::component {

class ResourceServiceProxy;

class ResourceServiceProxyProvider : public coreex::CProxyProvider
{
public:
    explicit ResourceServiceProxyProvider(coreex::CServiceHandler* handler)
        : coreex::CProxyProvider(handler, 1)
    {
    }

    COREEX_PROVIDER_PROXY(ResourceServiceProxy, ResourceServiceProxy)
};

} // namespace resource::component
