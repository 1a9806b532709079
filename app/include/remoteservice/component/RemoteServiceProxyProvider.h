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

    void setResourceServiceProxy(const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy)
    {
        m_resourceService.set(proxy);
    }
    COREEX_PROVIDER_PROXY(DriverRegistryProxy, device::component::DriverManagerDriverRegistryProxy)
    void setHmiProxy(const std::shared_ptr<hmi::component::HmiProxy>& proxy) { m_hmi.set(proxy); }
    COREEX_PROVIDER_PROXY(HeskServiceProxy, hesk3::component::HeskServiceProxy)
    void setJobServiceProxy(const std::shared_ptr<job::component::JobServiceProxy>& proxy)
    {
        m_jobService.set(proxy);
    }

private:
    // Slots in hand-over order: resource service, driver registry, HMI,
    // remote-protocol service, job service.
    coreex::ProxySlot<resource::component::ResourceServiceProxy> m_resourceService{this};
    coreex::ProxySlot<hmi::component::HmiProxy> m_hmi{this};
    coreex::ProxySlot<job::component::JobServiceProxy> m_jobService{this};
};

} // namespace remoteservice::component
