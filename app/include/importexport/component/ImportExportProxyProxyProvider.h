#pragma once
// The import/export component's provider (number 34): it holds the resource
// service proxy, which the component fetches at the start of every operation
// that opens sessions or imports.

#include "coreex/CProxyProvider.h"

namespace resource::component {
class ResourceServiceProxy;
}

namespace importexport::component {

class ImportExportProxyProxyProvider : public coreex::CProxyProvider
{
public:
    static constexpr std::int32_t kNumber = 34;
    explicit ImportExportProxyProxyProvider(coreex::CServiceHandler* handler)
        : coreex::CProxyProvider(handler, kNumber)
    {
    }

    COREEX_PROVIDER_PROXY(ResourceServiceProxy, resource::component::ResourceServiceProxy)
};

} // namespace importexport::component
