#pragma once
// Provider of the print and export service (number 33): the resource
// service proxy (read by the print routines) and the result service proxy.

#include "coreex/CProxyProvider.h"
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
    COREEX_PROVIDER_STORE(ResultServiceProxy, result::component::ResultServiceProxy)
};

} // namespace protocolservice::component
