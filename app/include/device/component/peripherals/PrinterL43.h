#pragma once
// Printer model of the "L-41", "L-43" and "L-47" printers: 100 ms line pause,
// serial number by the "I4" query; a character outside the code page prints
// as "?" (the USB-L17 refuses the line, and the report prints it as an image).

#include "device/component/peripherals/PrinterLxx.h"

namespace device::component {

class PrinterL43 : public PrinterLxx
{
public:
    explicit PrinterL43(LinePrinterProtocol* protocol) : PrinterLxx(protocol, 100, true) {}

    bool getSerialNumber(std::string& serialNumber) override;
    ELinePrinterType getPrinterType() override { return eLinePrinterTypeL43; }
};

} // namespace device::component
