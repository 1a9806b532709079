#pragma once
// Provider of the print and export service (number 33): the resource
// service proxy (language, date format), the interaction service proxy (the
// export's retry question) and the result service proxy.

#include "coreex/CProxyProvider.h"
#include "job/interaction/InteractionServiceProxy.h"
#include "resource/component/ResourceServiceProxy.h"
#include "result/component/ResultServiceProxy.h"

namespace protocolservice::component {

class ProtocolServiceProxyProvider : public coreex::CProxyProvider
{
public:
    static constexpr std::int32_t kNumber = 33;
    explicit ProtocolServiceProxyProvider(coreex::CServiceHandler* handler)
        : CProxyProvider(handler, kNumber, "ORVPrinterDeviceScheduler")
    {
    }

    COREEX_PROVIDER_PROXY(ResourceServiceProxy, resource::component::ResourceServiceProxy)
    COREEX_PROVIDER_PROXY(InteractionServiceProxy, interaction::component::InteractionServiceProxy)
    COREEX_PROVIDER_STORE(ResultServiceProxy, result::component::ResultServiceProxy)
};

} // namespace protocolservice::component
