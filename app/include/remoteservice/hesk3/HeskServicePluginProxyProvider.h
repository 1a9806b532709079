#pragma once
// Provider of the remote-protocol plug-in (number 31); the import/export
// proxy is held but not read back.

#include "coreex/CProxyProvider.h"
#include "hmi/HmiProxy.h"
#include "importexport/component/ImportExportProxy.h"
#include "job/component/JobServiceProxy.h"
#include "resource/component/ResourceServiceProxy.h"

namespace hesk3::component {

class HeskServicePluginProxyProvider : public coreex::CProxyProvider
{
public:
    static constexpr std::int32_t kNumber = 31;
    explicit HeskServicePluginProxyProvider(coreex::CServiceHandler* handler)
        : CProxyProvider(handler, kNumber)
    {
    }

    COREEX_PROVIDER_PROXY(ResourceServiceProxy, resource::component::ResourceServiceProxy)
    COREEX_PROVIDER_PROXY(JobServiceProxy, job::component::JobServiceProxy)
    COREEX_PROVIDER_PROXY(HmiProxy, hmi::component::HmiProxy)
    COREEX_PROVIDER_STORE(ImportExportProxy, importexport::component::ImportExportProxy)
};

} // namespace hesk3::component
