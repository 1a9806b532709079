#pragma once
// The line printer's link as the printer models use it: raw writes, and
// commands whose one-line answers arrive framed by CR LF.

#include "core/future.h"

#include <string>

namespace device::component {

class LinePrinterProtocol
{
public:
    virtual ~LinePrinterProtocol() = default;

    virtual bool isOpen() = 0;
    // Writes all bytes; false on the first failed write.
    virtual bool write(const std::string& bytes) = 0;
    // Waits up to 5000 ms for the next reply line.
    virtual bool readReply(std::string& line) = 0;
    // Writes the command; the future answers the command's reply line. The
    // caller waits on it with its own time-out.
    virtual core::future<std::string> sendCommand(const std::string& command) = 0;
};

} // namespace device::component
