#pragma once
// The providers and life-cycle proxies of the peripheral device components.
// Every provider holds the resource service proxy and (except the USB
// observer's) the driver registry proxy, and finds its component's scheduler
// by its fixed name.

#include "coreex/CActiveProxy.h"
#include "coreex/CPassiveProxy.h"
#include "coreex/CProxyProvider.h"
#include "device/component/DriverManagerDriverRegistryProxy.h"
#include "resource/component/ResourceServiceProxy.h"

namespace device::component {

class DeviceVDDProxyProvider : public coreex::CProxyProvider
{
public:
    DeviceVDDProxyProvider(coreex::CServiceHandler* handler, std::int32_t number, const char* schedulerName)
        : coreex::CProxyProvider(handler, number, schedulerName)
    {
    }
    COREEX_PROVIDER_PROXY(ResourceServiceProxy, resource::component::ResourceServiceProxy)
    COREEX_PROVIDER_PROXY(DriverRegistryProxy, DriverManagerDriverRegistryProxy)
};

} // namespace device::component

// NAME with its component number and scheduler name.
#define DEVICE_VDD_PROVIDER(NAME, NUMBER, SCHEDULER)                                                         \
    class NAME : public ::device::component::DeviceVDDProxyProvider                                          \
    {                                                                                                        \
    public:                                                                                                  \
        static constexpr const char* kSchedulerName = SCHEDULER;                                             \
        explicit NAME(::coreex::CServiceHandler* handler)                                                    \
            : DeviceVDDProxyProvider(handler, NUMBER, SCHEDULER)                                             \
        {                                                                                                    \
        }                                                                                                    \
    }

#define DEVICE_ACTIVE_LIFECYCLE_PROXY(NAME)                                                                  \
    class NAME : public ::coreex::CActiveProxy                                                               \
    {                                                                                                        \
    public:                                                                                                  \
        using CActiveProxy::CActiveProxy;                                                                    \
    }

#define DEVICE_PASSIVE_LIFECYCLE_PROXY(NAME)                                                                 \
    class NAME : public ::coreex::CPassiveProxy                                                              \
    {                                                                                                        \
    public:                                                                                                  \
        using CPassiveProxy::CPassiveProxy;                                                                  \
    }

namespace device::component {

DEVICE_VDD_PROVIDER(LinePrinterVDDProxyProvider, 9, "ORVPrinterDeviceScheduler");
DEVICE_VDD_PROVIDER(BuzzerVDDProxyProvider, 10, "DriverManagerScheduler");
DEVICE_VDD_PROVIDER(USBObserverVDDProxyProvider, 11, "USBObserverScheduler");
DEVICE_VDD_PROVIDER(BarcodeReaderVDDProxyProvider, 12, "ORVBCRDeviceScheduler");
DEVICE_VDD_PROVIDER(E2promVDDProxyProvider, 13, "DriverManagerScheduler");
DEVICE_VDD_PROVIDER(USBChargerStatusVDDProxyProvider, 14, "USBChargerStatusDriverManagerScheduler");
DEVICE_VDD_PROVIDER(USBMemoryStickVDDProxyProvider, 15, "USBMemoryStickDriverManagerScheduler");
DEVICE_VDD_PROVIDER(SerialBarcodeRdVDDProxyProvider, 17, "DriverManagerScheduler");
DEVICE_VDD_PROVIDER(DetectPowerStatusVDDProxyProvider, 19, "DriverManagerScheduler");
DEVICE_VDD_PROVIDER(UsbgadgetVDDProxyProvider, 20, "USBgadgetDriverManagerScheduler");

// The peripheral microcontroller's provider: a passive component whose EEPROM
// proxy is served by a scheduler of its own.
class PeripheralUcVDDProxyProvider : public DeviceVDDProxyProvider
{
public:
    static constexpr const char* kSchedulerName = "PeripheralUcProxyScheduler";
    explicit PeripheralUcVDDProxyProvider(coreex::CServiceHandler* handler)
        : DeviceVDDProxyProvider(handler, 16, kSchedulerName)
    {
    }
};

DEVICE_ACTIVE_LIFECYCLE_PROXY(LinePrinterVDDLifeCycleProxy);
DEVICE_ACTIVE_LIFECYCLE_PROXY(BuzzerVDDLifeCycleProxy);
DEVICE_ACTIVE_LIFECYCLE_PROXY(USBObserverVDDLifeCycleProxy);
DEVICE_ACTIVE_LIFECYCLE_PROXY(BarcodeReaderVDDLifeCycleProxy);
DEVICE_ACTIVE_LIFECYCLE_PROXY(E2promVDDLifeCycleProxy);
DEVICE_PASSIVE_LIFECYCLE_PROXY(USBChargerStatusVDDLifeCycleProxy);
DEVICE_PASSIVE_LIFECYCLE_PROXY(USBMemoryStickVDDLifeCycleProxy);
DEVICE_PASSIVE_LIFECYCLE_PROXY(PeripheralUcVDDLifeCycleProxy);
DEVICE_ACTIVE_LIFECYCLE_PROXY(SerialBarcodeRdVDDLifeCycleProxy);
DEVICE_ACTIVE_LIFECYCLE_PROXY(DetectPowerStatusVDDLifeCycleProxy);
DEVICE_ACTIVE_LIFECYCLE_PROXY(UsbgadgetVDDLifeCycleProxy);

} // namespace device::component
