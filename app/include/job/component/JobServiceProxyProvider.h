#pragma once
// Provider of the job service (number 24): its own two proxies, the resource
// service proxy and the result service proxy.

#include "coreex/CProxyProvider.h"
#include "job/component/JobServiceProxy.h"
#include "resource/component/ResourceServiceProxy.h"
#include "result/component/ResultServiceProxy.h"

namespace job::component {

class JobServiceProxyProvider : public coreex::CProxyProvider
{
public:
    static constexpr std::int32_t kNumber = 24;
    explicit JobServiceProxyProvider(coreex::CServiceHandler* handler) : CProxyProvider(handler, kNumber) {}

    COREEX_PROVIDER_PROXY(JobServiceProxy, JobServiceProxy)
    COREEX_PROVIDER_PROXY(JobServiceInternalProxy, JobServiceInternalProxy)
    COREEX_PROVIDER_PROXY(ResourceServiceProxy, resource::component::ResourceServiceProxy)
    COREEX_PROVIDER_PROXY(ResultServiceProxy, result::component::ResultServiceProxy)
};

} // namespace job::component
