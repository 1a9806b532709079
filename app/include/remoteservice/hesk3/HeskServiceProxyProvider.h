#pragma once
// Provider of the remote-protocol service (number 30).

#include "coreex/CProxyProvider.h"
#include "device/component/DriverManagerDriverRegistryProxy.h"
#include "job/component/JobServiceProxy.h"
#include "remoteservice/hesk3/HeskServiceProxy.h"
#include "resource/component/ResourceServiceProxy.h"
#include "setup/instrument/InstrumentInfoServiceProxy.h"

namespace hesk3::component {

class HeskServiceProxyProvider : public coreex::CProxyProvider
{
public:
    static constexpr std::int32_t kNumber = 30;
    explicit HeskServiceProxyProvider(coreex::CServiceHandler* handler) : CProxyProvider(handler, kNumber) {}

    COREEX_PROVIDER_PROXY(InstrumentInfoServiceProxy, instrument::component::InstrumentInfoServiceProxy)
    COREEX_PROVIDER_PROXY(HeskServiceProxy, HeskServiceProxy)
    COREEX_PROVIDER_PROXY(ResourceServiceProxy, resource::component::ResourceServiceProxy)
    COREEX_PROVIDER_PROXY(DriverRegistryProxy, device::component::DriverManagerDriverRegistryProxy)
    COREEX_PROVIDER_PROXY(JobServiceProxy, job::component::JobServiceProxy)
};

} // namespace hesk3::component
