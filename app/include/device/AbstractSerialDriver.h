#pragma once
// Interface of the serial drivers (measuring cell, barcode reader, USB device
// port in CDC mode, line printer, remote-protocol port). Every operation
// returns true on success.

#include "device/AbstractDriver.h"

#include <cstdint>

namespace device {

class AbstractSerialDriver : public AbstractDriver
{
public:
    using AbstractDriver::AbstractDriver;

    virtual bool isOpen() = 0;
    // baud index 0..7 = 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200
    // (other: 9600); data bits 0 = 7, otherwise 8; parity 0 none, 1 even,
    // 2 odd; stop bits 1 = two, otherwise one; flow control 0 none,
    // 1 RTS/CTS, 2 XON/XOFF.
    virtual bool setCommParameters(std::uint32_t baudIndex, std::uint32_t dataBits, std::uint32_t parity,
                                   std::uint32_t stopBits, std::uint32_t flowControl) = 0;
    // A transfer of n bytes may take constant + n * perByte milliseconds.
    virtual bool setCommTimeouts(std::uint32_t readConstant, std::uint32_t readPerByte,
                                 std::uint32_t writeConstant, std::uint32_t writePerByte) = 0;
    virtual bool write(const void* data, std::uint32_t count, std::uint32_t& written) = 0;
    virtual bool read(void* buffer, std::uint32_t count, std::uint32_t& got) = 0;
    virtual bool drainWriteBuffer() = 0;
    virtual bool flushInputBuffer() = 0;
    virtual bool flushOutputBuffer() = 0;
    virtual bool flushIOBuffers() = 0;
    virtual bool setLocalLoopback(bool on) = 0;
    // True once the line has hung up (its peer or the terminal is gone):
    // traffic then fails at once, without waiting for a time-out, until the
    // line is opened again. Drivers that cannot tell answer false.
    virtual bool hungUp() { return false; }
    // True once for each time the peer behind the line went away since the
    // line was opened or last asked, while the line itself stays open for
    // the next peer (a PC link under the line was lost): its owner ends what
    // it held for that peer. Drivers that cannot tell answer false.
    virtual bool takePeerLoss() { return false; }
    // Whether the line takes data now, without waiting (its peer reads what
    // was sent before). Drivers that cannot tell answer true.
    virtual bool writable() { return true; }
    // Whether the line's device node is there: an owner that reopens a lost
    // line tries only a line that is present (a device node goes with its
    // device), so that an outage does not log a failed open every second.
    virtual bool present() { return true; }
    // The descriptor that polls readable when input waits (or the line
    // ends), for owners that sleep until then; -1 when closed or when the
    // driver has none.
    virtual int descriptor() const { return -1; }
};

} // namespace device
