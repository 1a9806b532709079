#pragma once
// The USB device port's gadget, registered under "UsbGadget". The gadget in
// configfs is set up by the USB device port component, and its lines have
// drivers of their own ("UsbGadgetCDC", "UsbGadgetHID"): this driver holds
// no device, and opening and closing it succeed.

#include "device/AbstractDriver.h"

namespace device {

class UsbgadgetDriverLinux : public AbstractDriver
{
public:
    using AbstractDriver::AbstractDriver;

    bool open() override { return true; }
    bool close() override { return true; }
};

} // namespace device
