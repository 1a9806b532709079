#include "device/component/DeviceNames.h"

#include "device/component/DeviceResource.h"
#include "device/component/peripherals/USBObserverProxy.h"

namespace device::component {

std::vector<std::string> configuredDeviceNames(DriverManagerDriverRegistryProxy* registry,
                                               const std::string& key)
{
    std::vector<std::string> names;
    if (registry != nullptr)
        registry->getDeviceNames(key, names);
    return names;
}

bool registerWithUsbObserver(resource::component::ResourceServiceProxy& service, IDeviceConnect* device,
                             const std::vector<std::string>& names)
{
    DeviceLease<resource::USBObserverProxy_ExecuteSession> lease(&service, "USBObserver");
    if (!lease.isActive())
        return false;
    bool ok = true;
    for (const std::string& name : names) {
        bool registered = false;
        ok &= lease.proxy()->registerDevice(device, name).get(registered, kDeviceWaitMs) && registered;
    }
    return ok;
}

} // namespace device::component
