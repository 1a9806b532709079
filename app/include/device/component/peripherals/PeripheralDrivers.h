#pragma once
// Finding a device's driver through the driver registry, and creating the
// drivers of the peripheral devices from the device configuration.
//
// Device keys and drivers chosen here (no configuration fixes them elsewhere):
//   "SerialPeripheralUc"    serial line of the peripheral microcontroller
//   "SerialBarcodeRd"       serial line of the built-in barcode reader
//   "UsbGadgetCDC"          serial line of the USB device port (CDC mode)
//   "UsbGadgetHID"          HID gadget node of the USB device port
//   "PowerOffDet_GpioChip"  GPIO chip of the power-off input and output
//   "Buzzer_PwmChip"        PWM chip of the buzzer
//   "E2prom"                the EEPROM chip
//   "BuiltInBCR"            serial line of the built-in barcode reader
//   "PrinterPort" (list)    serial lines of the line printer

#include "device/component/DriverManagerDriverRegistryProxy.h"

#include <memory>
#include <string>

namespace device::component {

inline constexpr char kSerialPeripheralUc[] = "SerialPeripheralUc";

// The driver configured under the device key, of the wanted kind; empty
// when the key is not configured or no such driver is registered.
template <typename Driver>
std::shared_ptr<Driver> findDeviceDriver(DriverManagerDriverRegistryProxy* registry,
                                         const std::string& deviceKey)
{
    if (registry == nullptr)
        return nullptr;
    std::string node;
    if (!registry->getModuleNodeName(deviceKey, node) || node.empty())
        return nullptr;
    std::shared_ptr<AbstractDriver> driver;
    registry->getDriver(node, driver);
    return std::dynamic_pointer_cast<Driver>(driver);
}

// Creates and registers the drivers of the keys above that are configured
// and not registered yet. Returns how many it registered.
int registerPeripheralDrivers(DriverManagerDriverRegistryProxy& registry);

} // namespace device::component
