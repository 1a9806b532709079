#pragma once
// The provider the resource monitor is built with: the resource service
// proxy (taken by the monitor in its start-in-progress step) and the
// monitor's own proxy.

#include "coreex/CProxyProvider.h"
#include "resource/component/ResourceMonitorProxy.h"
#include "resource/component/ResourceServiceProxy.h"

namespace resource::component {

class ResourceMonitorProxyProvider : public coreex::CProxyProvider
{
public:
    static constexpr std::int32_t kNumber = 2;

    explicit ResourceMonitorProxyProvider(coreex::CServiceHandler* handler = nullptr)
        : CProxyProvider(handler, kNumber)
    {
    }

    COREEX_PROVIDER_PROXY(ResourceServiceProxy, ResourceServiceProxy)
    COREEX_PROVIDER_PROXY(ResourceMonitorProxy, ResourceMonitorProxy)
};

} // namespace resource::component
