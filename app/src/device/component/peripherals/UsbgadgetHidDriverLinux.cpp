#include "device/component/peripherals/UsbgadgetHidDriverLinux.h"

#include "core/log.h"
#include "core/platform.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace device {

UsbgadgetHidDriverLinux::~UsbgadgetHidDriverLinux()
{
    close();
}

bool UsbgadgetHidDriverLinux::open()
{
    if (m_fd >= 0)
        return true;
    const std::string path = core::platform::devPath(getNodeName());
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError, "UsbgadgetHidDriverLinux::open() cannot open %s: %s",
                       path.c_str(), std::strerror(errno));
        return false;
    }
    m_fd = fd;
    return true;
}

bool UsbgadgetHidDriverLinux::close()
{
    const int fd = m_fd.exchange(-1);
    return fd < 0 || ::close(fd) == 0;
}

bool UsbgadgetHidDriverLinux::read(void* buffer, std::uint32_t count, std::uint32_t& got, int timeoutMs)
{
    got = 0;
    const int fd = m_fd;
    if (fd < 0 || buffer == nullptr)
        return false;
    pollfd pfd{fd, POLLIN, 0};
    int ready = 0;
    do
        ready = ::poll(&pfd, 1, timeoutMs);
    while (ready < 0 && errno == EINTR);
    if (ready <= 0)
        return ready == 0;
    std::uint8_t report[kReportSize];
    const ssize_t n = ::read(fd, report, sizeof report);
    if (n < 0)
        return errno == EAGAIN;
    got = std::min<std::uint32_t>(count, static_cast<std::uint32_t>(n));
    std::memcpy(buffer, report, got);
    return true;
}

bool UsbgadgetHidDriverLinux::write(const void* data, std::uint32_t count, std::uint32_t& written)
{
    written = 0;
    const int fd = m_fd;
    if (fd < 0 || data == nullptr)
        return false;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    while (written < count) {
        std::uint8_t report[kReportSize] = {};
        const std::uint32_t chunk = std::min(kReportSize, count - written);
        std::memcpy(report, bytes + written, chunk);
        ssize_t n = -1;
        for (int attempt = 0; attempt < 100; ++attempt) {
            n = ::write(fd, report, sizeof report);
            if (n >= 0 || (errno != EAGAIN && errno != EINTR))
                break;
            pollfd pfd{fd, POLLOUT, 0};
            ::poll(&pfd, 1, 10);
        }
        if (n != static_cast<ssize_t>(sizeof report))
            return false;
        written += chunk;
    }
    return true;
}

bool UsbgadgetHidDriverLinux::writable() const
{
    const int fd = m_fd;
    pollfd pfd{fd, POLLOUT, 0};
    return fd >= 0 && ::poll(&pfd, 1, 0) > 0 && pfd.revents == POLLOUT;
}

} // namespace device
