#pragma once
// Provider of the remote service (number 35). Only the driver registry and
// the remote-protocol service proxies are read back.

#include "coreex/CProxyProvider.h"
#include "device/component/DriverManagerDriverRegistryProxy.h"
#include "hmi/HmiProxy.h"
#include "job/component/JobServiceProxy.h"
#include "remoteservice/hesk3/HeskServiceProxy.h"
#include "resource/component/ResourceServiceProxy.h"

namespace remoteservice::component {

class RemoteServiceProxyProvider : public coreex::CProxyProvider
{
public:
    static constexpr std::int32_t kNumber = 35;
    explicit RemoteServiceProxyProvider(coreex::CServiceHandler* handler) : CProxyProvider(handler, kNumber)
    {
    }

    COREEX_PROVIDER_STORE(ResourceServiceProxy, resource::component::ResourceServiceProxy)
    COREEX_PROVIDER_PROXY(DriverRegistryProxy, device::component::DriverManagerDriverRegistryProxy)
    COREEX_PROVIDER_STORE(HmiProxy, hmi::component::HmiProxy)
    COREEX_PROVIDER_PROXY(HeskServiceProxy, hesk3::component::HeskServiceProxy)
    COREEX_PROVIDER_STORE(JobServiceProxy, job::component::JobServiceProxy)
};

} // namespace remoteservice::component
