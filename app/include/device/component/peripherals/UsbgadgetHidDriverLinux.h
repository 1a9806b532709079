#pragma once
// The USB device port in HID mode: the HID gadget's node ("/dev/hidg0",
// below BRELANTIS_DEV_ROOT on a host) read and written in reports of 64
// bytes (a shorter write is padded with zero bytes). Non-blocking; a read
// waits up to its time-out for one report.

#include "device/AbstractDriver.h"

#include <atomic>
#include <cstdint>

namespace device {

class UsbgadgetHidDriverLinux : public AbstractDriver
{
public:
    static constexpr std::uint32_t kReportSize = 64;

    using AbstractDriver::AbstractDriver;
    ~UsbgadgetHidDriverLinux() override;

    bool open() override;
    bool close() override;
    bool isOpen() const { return m_fd >= 0; }
    // Polls readable when a report waits; -1 while closed.
    int descriptor() const { return m_fd; }
    // Up to one report into the buffer; got is 0 when none came in time.
    bool read(void* buffer, std::uint32_t count, std::uint32_t& got, int timeoutMs);
    // Writes the bytes as reports.
    bool write(const void* data, std::uint32_t count, std::uint32_t& written);
    // Whether a report can be written now, without waiting.
    bool writable() const;

private:
    std::atomic<int> m_fd{-1};
};

} // namespace device
