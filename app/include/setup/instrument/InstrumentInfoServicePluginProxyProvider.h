#pragma once
// Provider of the instrument-information plug-in (number 4): the resource
// service proxy.

#include "coreex/CProxyProvider.h"
#include "resource/component/ResourceServiceProxy.h"

namespace instrument::component {

class InstrumentInfoServicePluginProxyProvider : public coreex::CProxyProvider
{
public:
    static constexpr std::int32_t kNumber = 4;
    explicit InstrumentInfoServicePluginProxyProvider(coreex::CServiceHandler* handler)
        : CProxyProvider(handler, kNumber)
    {
    }

    COREEX_PROVIDER_PROXY(ResourceServiceProxy, resource::component::ResourceServiceProxy)
};

} // namespace instrument::component
