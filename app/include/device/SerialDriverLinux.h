#pragma once
// Serial driver on a tty device node ("/dev/<node>", below BRELANTIS_DEV_ROOT on
// a host) with termios2, so that any baud rate is set as a number.
//
// The descriptor is non-blocking and VMIN/VTIME are 0: no kernel call blocks,
// all waiting happens in poll(), bounded by the remaining time-out. One thread
// may read while another writes; open, close and the two setters must not run
// concurrently with traffic.
//
// A line hangs up when the terminal goes (a USB adapter pulled out, the peer
// of a pseudo-terminal closed): reads then come back empty at once and poll()
// reports POLLHUP, or the calls fail with EIO. The driver takes either as the
// end of the line: it logs it once, and every later call fails at once until
// open() is called again.

#include "device/AbstractSerialDriver.h"

#include <atomic>

namespace device {

class SerialDriverLinux : public AbstractSerialDriver
{
public:
    explicit SerialDriverLinux(std::string nodeName);

    bool open() override;
    bool present() override;
    bool close() override;
    bool isOpen() override;
    bool setCommParameters(std::uint32_t baudIndex, std::uint32_t dataBits, std::uint32_t parity,
                           std::uint32_t stopBits, std::uint32_t flowControl) override;
    // Fails, storing nothing, while the port is closed.
    bool setCommTimeouts(std::uint32_t readConstant, std::uint32_t readPerByte, std::uint32_t writeConstant,
                         std::uint32_t writePerByte) override;
    // Gathers up to count bytes within readConstant + readPerByte * count ms:
    // true when all came, or at the time-out when at least one came. A total
    // time-out of 0 polls once and succeeds whatever was there.
    bool read(void* buffer, std::uint32_t count, std::uint32_t& got) override;
    // Writes all bytes within writeConstant + writePerByte * count ms; never
    // succeeds partially (got tells how much went out).
    bool write(const void* data, std::uint32_t count, std::uint32_t& written) override;
    bool drainWriteBuffer() override;
    bool flushInputBuffer() override;
    bool flushOutputBuffer() override;
    bool flushIOBuffers() override;
    // A line without modem-control lines (a pseudo-terminal, where TIOCMGET
    // fails with ENOTTY) has no loopback to set: that counts as success.
    bool setLocalLoopback(bool on) override;
    // Also looks at an idle line: a terminal that has gone polls as hung up.
    bool hungUp() override;
    bool writable() override;
    int descriptor() const override { return m_fd; }

private:
    bool flush(int queue, bool repeatOnEintr, const char* operation);
    // Marks the line hung up (logged the first time); answers false.
    bool lineHungUp(const char* operation);

    std::atomic<int> m_fd{-1};
    std::atomic<bool> m_hungUp{false};
    std::uint32_t m_readTimeoutConstant = 100;
    std::uint32_t m_readTimeoutPerByte = 10;
    std::uint32_t m_writeTimeoutConstant = 100;
    std::uint32_t m_writeTimeoutPerByte = 10;
};

} // namespace device
