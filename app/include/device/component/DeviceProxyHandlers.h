#pragma once
// Registers the resource handlers of the peripheral device families with the
// handler registry, in three groups around the measuring cell's handler:
//   beforeCell: EEPROM (first, so that a request for class 1 with type 0
//               finds it), serial barcode reader;
//   afterCell:  power-off detection, USB device port;
//   further:    barcode readers, buzzer, EEPROM chip, line printer, USB stick,
//               USB charger status, USB observer (after methods and results).

namespace device::component {

enum class DeviceHandlerGroup
{
    beforeCell,
    afterCell,
    further
};

bool registerDeviceProxyHandlers(DeviceHandlerGroup group);
// Every group in order (tests).
bool registerAllDeviceProxyHandlers();

} // namespace device::component
