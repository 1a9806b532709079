#pragma once
// Hot-plugged device components announce their device names to the USB
// observer while they start.

#include "device/component/DriverManagerDriverRegistryProxy.h"
#include "device/component/IDeviceConnect.h"
#include "resource/component/ResourceServiceProxy.h"

#include <string>
#include <vector>

namespace device::component {

// The device names the configuration lists under the key (empty when none).
std::vector<std::string> configuredDeviceNames(DriverManagerDriverRegistryProxy* registry,
                                               const std::string& key);

// Leases "USBObserver" and registers each name with the device; every wait is
// bounded. False when the lease is refused or a registration did not succeed.
bool registerWithUsbObserver(resource::component::ResourceServiceProxy& service, IDeviceConnect* device,
                             const std::vector<std::string>& names);

} // namespace device::component
