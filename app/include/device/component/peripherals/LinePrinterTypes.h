#pragma once
// Values the line printer reports.

#include <cstdint>

namespace device::component {

// Result of the printer identification ("I2").
enum ELinePrinterType : std::int32_t
{
    eLinePrinterTypeNone = 0,   // no answer within 5000 ms
    eLinePrinterTypeUSBL17 = 1, // I2 A "USB-L17"
    eLinePrinterTypeL41 = 2,    // I2 A "L-41"
    eLinePrinterTypeL43 = 3,    // I2 A "L-43"
    eLinePrinterTypeL47 = 4,    // I2 A "L-47"
    eLinePrinterTypeOther = 5,  // any other answer
};

// Printer status; every printer model reports ready.
enum EStatus : std::int32_t
{
    eStatusReady = 1,
};

} // namespace device::component
