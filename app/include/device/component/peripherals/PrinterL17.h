#pragma once
// Printer model of the "USB-L17" printer: 700 ms line pause, character tables
// '0' to '5' only, serial number read in the printer's command mode
// ("XP0000 3958" with the access code, then "XP0304"; up to 10 s).

#include "device/component/peripherals/PrinterLxx.h"

namespace device::component {

class PrinterL17 : public PrinterLxx
{
public:
    // The printer's factory access code for its command mode.
    static constexpr const char* kDefaultAccessCode = "3958";

    explicit PrinterL17(LinePrinterProtocol* protocol) : PrinterLxx(protocol, 700) {}

    // A printer whose access code was changed needs the new one here.
    void setAccessCode(const std::string& code) { m_accessCode = code; }

    bool getSerialNumber(std::string& serialNumber) override;
    ELinePrinterType getPrinterType() override { return eLinePrinterTypeUSBL17; }
    bool setCodePage(std::uint32_t selector) override;

private:
    std::string m_accessCode = kDefaultAccessCode;
};

} // namespace device::component
