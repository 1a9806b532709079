#pragma once
// The printer operations of the system, as one printer model carries them out.

#include "device/component/peripherals/LinePrinterTypes.h"

#include <cstdint>
#include <string>

namespace core {
class FrameBuffer;
}

namespace device::component {

class ILinePrinterFunctions
{
public:
    virtual ~ILinePrinterFunctions() = default;

    // Prints one line of UTF-8 text; false (nothing sent) when a character
    // has no byte in the selected code page, or when a write failed.
    virtual bool printText(const std::string& text) = 0;
    // Prints an image as raster lines; false when a write failed.
    virtual bool printFramebuffer(const core::FrameBuffer& image) = 0;
    virtual EStatus getStatus() = 0;
    virtual bool getSerialNumber(std::string& serialNumber) = 0;
    virtual bool getFirmwareVersion(std::string& version) = 0;
    virtual ELinePrinterType getPrinterType() = 0;
    // Selects the printer's character table by an ASCII digit ('3' code page
    // 1252, '4' code page 1251, '6' UTF-8, any other code page 437).
    virtual bool setCodePage(std::uint32_t selector) = 0;
};

} // namespace device::component
