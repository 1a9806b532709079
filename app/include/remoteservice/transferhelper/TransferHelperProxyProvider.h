#pragma once
// Provider of the result-telegram sender (number 32): the resource service
// proxy (read by the telegram operations) and the result service proxy.

#include "coreex/CProxyProvider.h"
#include "resource/component/ResourceServiceProxy.h"
#include "result/component/ResultServiceProxy.h"

namespace transferhelper::component {

class TransferHelperProxyProvider : public coreex::CProxyProvider
{
public:
    static constexpr std::int32_t kNumber = 32;
    explicit TransferHelperProxyProvider(coreex::CServiceHandler* handler) : CProxyProvider(handler, kNumber)
    {
    }

    COREEX_PROVIDER_PROXY(ResourceServiceProxy, resource::component::ResourceServiceProxy)
    COREEX_PROVIDER_STORE(ResultServiceProxy, result::component::ResultServiceProxy)
};

} // namespace transferhelper::component
