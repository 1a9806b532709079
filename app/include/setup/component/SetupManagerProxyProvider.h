#pragma once
// Provider of the setup manager (number 6): the resource service proxy and
// the job service proxy; only the latter is read back.

#include "coreex/CProxyProvider.h"
#include "job/component/JobServiceProxy.h"
#include "resource/component/ResourceServiceProxy.h"

namespace setup::component {

class SetupManagerProxyProvider : public coreex::CProxyProvider
{
public:
    static constexpr std::int32_t kNumber = 6;
    explicit SetupManagerProxyProvider(coreex::CServiceHandler* handler)
        : CProxyProvider(handler, kNumber, "DriverManagerScheduler")
    {
    }

    COREEX_PROVIDER_STORE(ResourceServiceProxy, resource::component::ResourceServiceProxy)
    COREEX_PROVIDER_PROXY(JobServiceProxy, job::component::JobServiceProxy)
};

} // namespace setup::component
