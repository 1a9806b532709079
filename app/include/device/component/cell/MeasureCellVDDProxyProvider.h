#pragma once
// What the measuring-cell component needs of the rest of the system: the
// resource service (to register and withdraw its proxy), the driver registry
// (its serial line and the lid and cuvette GPIO lines) and the HMI proxy
// (error popups from the cell thread). Its call scheduler is the driver
// manager's.

#include "coreex/CProxyProvider.h"
#include "device/component/DriverManagerDriverRegistryProxy.h"
#include "hmi/HmiProxy.h"
#include "resource/component/ResourceServiceProxy.h"

namespace device::component {

class MeasureCellVDDProxyProvider : public coreex::CProxyProvider
{
public:
    static constexpr std::int32_t kNumber = 18;
    static constexpr const char* kSchedulerName = "DriverManagerScheduler";

    explicit MeasureCellVDDProxyProvider(coreex::CServiceHandler* handler = nullptr)
        : CProxyProvider(handler, kNumber, kSchedulerName)
    {
    }

    COREEX_PROVIDER_PROXY(ResourceServiceProxy, resource::component::ResourceServiceProxy)
    COREEX_PROVIDER_PROXY(DriverRegistryProxy, DriverManagerDriverRegistryProxy)
    COREEX_PROVIDER_PROXY(HmiProxy, hmi::component::HmiProxy)
};

} // namespace device::component
