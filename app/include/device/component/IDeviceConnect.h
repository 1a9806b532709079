#pragma once
// The USB-attached device components as the USB observer calls them.

#include <cstdint>
#include <string>

namespace device::component {

class IDeviceConnect
{
public:
    virtual ~IDeviceConnect() = default;
    // 14 line printer, 15 barcode reader, 19 USB stick, 21 charger status,
    // 2049 USB device port.
    virtual std::uint16_t getResourceType() = 0;
    // True when the component accepted the device (and published its proxy,
    // where it has one); the resource name comes back.
    virtual bool connect(const std::string& device, std::string& resourceName) = 0;
    virtual bool disconnect(const std::string& device, std::string& resourceName) = 0;
};

} // namespace device::component
