#pragma once
// Provider of the screens (number 29): every service proxy a screen uses.

#include "coreex/CProxyProvider.h"
#include "device/component/DriverManagerDriverRegistryProxy.h"
#include "hmi/HmiProxy.h"
#include "importexport/component/ImportExportProxy.h"
#include "job/component/JobServiceProxy.h"
#include "remoteservice/component/RemoteServiceProxy.h"
#include "remoteservice/hesk3/HeskServiceProxy.h"
#include "resource/component/ResourceServiceProxy.h"
#include "protocolservice/ProtocolServiceProxy.h"

namespace hmi::component {

class ProjectHmiPluginProxyProvider : public coreex::CProxyProvider
{
public:
    static constexpr std::int32_t kNumber = 29;
    explicit ProjectHmiPluginProxyProvider(coreex::CServiceHandler* handler)
        : CProxyProvider(handler, kNumber)
    {
    }

    COREEX_PROVIDER_PROXY(ResourceServiceProxy, resource::component::ResourceServiceProxy)
    COREEX_PROVIDER_PROXY(JobServiceProxy, job::component::JobServiceProxy)
    COREEX_PROVIDER_PROXY(HmiProxy, HmiProxy)
    COREEX_PROVIDER_PROXY(ImportExportProxy, importexport::component::ImportExportProxy)
    COREEX_PROVIDER_PROXY(ProtocolServiceProxy, protocolservice::component::ProtocolServiceProxy)
    COREEX_PROVIDER_PROXY(RemoteServiceProxy, remoteservice::component::RemoteServiceProxy)
    COREEX_PROVIDER_PROXY(HeskServiceProxy, hesk3::component::HeskServiceProxy)
    COREEX_PROVIDER_PROXY(DriverRegistryProxy, device::component::DriverManagerDriverRegistryProxy)
};

} // namespace hmi::component
