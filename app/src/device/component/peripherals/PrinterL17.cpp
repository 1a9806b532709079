#include "device/component/peripherals/PrinterL17.h"

#include "core/log.h"
#include "device/component/peripherals/LinePrinterProtocol.h"

namespace device::component {

bool PrinterL17::getSerialNumber(std::string& serialNumber)
{
    std::string answer;
    // Command mode with the printer's four-digit access code; only whether it
    // answers matters.
    if (!m_protocol->sendCommand("XP0000 " + m_accessCode + "\r\n").get(answer, kReplyTimeoutMs))
        return false;
    if (!m_protocol->sendCommand("XP0304\r\n").get(answer, kReplyTimeoutMs)) {
        CORE_LOG(DEVICES, core::log::kLevelAny, "XP0304 not supported");
        return false;
    }
    return quotedValue(answer, serialNumber);
}

bool PrinterL17::setCodePage(std::uint32_t selector)
{
    if (selector < '0' || selector > '5')
        return false;
    return PrinterLxx::setCodePage(selector);
}

} // namespace device::component
