#pragma once
// Provider of the setup delegate plug-in (number 7). The plug-in uses the
// resource service and driver registry proxies while it starts and the
// import/export proxy for the databases; it hands the provider on to the
// system information service and the remote-protocol port driver.

#include "coreex/CProxyProvider.h"
#include "device/component/DriverManagerDriverRegistryProxy.h"
#include "hmi/HmiProxy.h"
#include "importexport/component/ImportExportProxy.h"
#include "job/component/JobServiceProxy.h"
#include "remoteservice/component/RemoteServiceProxy.h"
#include "resource/component/ResourceServiceProxy.h"
#include "setup/component/SetupManagerProxy.h"

namespace setup::component {

class SetupDelegatePluginProxyProvider : public coreex::CProxyProvider
{
public:
    static constexpr std::int32_t kNumber = 7;
    explicit SetupDelegatePluginProxyProvider(coreex::CServiceHandler* handler)
        : CProxyProvider(handler, kNumber)
    {
    }

    COREEX_PROVIDER_PROXY(ResourceServiceProxy, resource::component::ResourceServiceProxy)
    COREEX_PROVIDER_PROXY(DriverRegistryProxy, device::component::DriverManagerDriverRegistryProxy)
    COREEX_PROVIDER_PROXY(JobServiceProxy, job::component::JobServiceProxy)
    COREEX_PROVIDER_PROXY(ImportExportProxy, importexport::component::ImportExportProxy)
    COREEX_PROVIDER_PROXY(RemoteServiceProxy, remoteservice::component::RemoteServiceProxy)
    COREEX_PROVIDER_PROXY(SetupManagerProxy, SetupManagerProxy)
    COREEX_PROVIDER_PROXY(HmiProxy, hmi::component::HmiProxy)
};

} // namespace setup::component
