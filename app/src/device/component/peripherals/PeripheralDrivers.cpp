#include "device/component/peripherals/PeripheralDrivers.h"

#include "device/E2promDriverLinux.h"
#include "device/GpioDriverLevelFiles.h"
#include "device/PwmDriverLinux.h"
#include "device/SerialDriverLinux.h"
#include "device/component/peripherals/UsbgadgetHidDriverLinux.h"
#include "util/SharedConstants.h"

#include <functional>
#include <vector>

namespace device::component {

int registerPeripheralDrivers(DriverManagerDriverRegistryProxy& registry)
{
    using Factory = std::function<AbstractDriver*(const std::string&)>;
    const Factory serial = [](const std::string& node) { return new SerialDriverLinux(node); };
    const struct
    {
        const char* key;
        Factory make;
    } devices[] = {
        {kSerialPeripheralUc, serial},
        {util::devname::kSerialBarcodeRd, serial},
        {util::devname::kUsbGadgetCDC, serial},
        {"BuiltInBCR", serial},
        {util::devname::kUsbGadgetHID,
         [](const std::string& node) { return new UsbgadgetHidDriverLinux(node); }},
        {util::devname::kPowerOffDetGpioChip,
         [](const std::string& node) { return newGpioChipDriver(node); }},
        {util::devname::kBuzzerPwmChip, [](const std::string& node) { return new PwmDriverLinux(node); }},
        {util::devname::kE2prom, [](const std::string& node) { return new E2promDriverLinux(node); }},
    };
    int registered = 0;
    for (const auto& device : devices) {
        std::string node;
        if (!registry.getModuleNodeName(device.key, node) || node.empty())
            continue;
        std::shared_ptr<AbstractDriver> present;
        registry.getDriver(node, present);
        if (present)
            continue;
        bool accepted = false;
        registry.registerDriver(accepted, device.make(node));
        registered += accepted ? 1 : 0;
    }
    // The printer ports are serial lines too.
    std::vector<std::string> ports;
    registry.getDeviceNames("PrinterPort", ports);
    for (const std::string& port : ports) {
        std::shared_ptr<AbstractDriver> present;
        registry.getDriver(port, present);
        if (present)
            continue;
        bool accepted = false;
        registry.registerDriver(accepted, serial(port));
        registered += accepted ? 1 : 0;
    }
    return registered;
}

} // namespace device::component
