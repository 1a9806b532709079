#include "device/E2promDriverLinux.h"

#include "core/log.h"
#include "core/platform.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace device {

E2promDriverLinux::E2promDriverLinux(std::string nodeName) : AbstractE2promDriver(std::move(nodeName)) {}

bool E2promDriverLinux::open()
{
    close();
    const std::string path = core::platform::sysfsPath("bus/i2c/devices/" + getNodeName() + "/eeprom");
    int fd;
    do
        fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError,
                       "E2promDriverLinux::open() failed to open eeprom %s file %s", path.c_str(),
                       std::strerror(errno));
        return false;
    }
    m_fd = fd;
    return true;
}

bool E2promDriverLinux::close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    return true;
}

namespace e2prom_detail {

// The log texts of one direction.
struct TransferTexts
{
    const char* seekFailed;
    const char* ioFailed;
    const char* shortCount;
};

// Seeks to offset and moves count bytes with io (::read or ::write) in one call;
// a short count fails.
template <typename Data, typename Io>
bool transferAt(int fd, std::uint32_t offset, Data data, std::uint32_t count, Io io,
                const TransferTexts& texts)
{
    if (fd < 0)
        return false;
    if (::lseek(fd, static_cast<off_t>(offset), SEEK_SET) < 0) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError, texts.seekFailed, std::strerror(errno));
        return false;
    }
    ssize_t n;
    do
        n = io(fd, data, count);
    while (n < 0 && errno == EINTR);
    if (n < 0) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError, texts.ioFailed, std::strerror(errno));
        return false;
    }
    if (static_cast<std::uint32_t>(n) != count) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError, texts.shortCount, static_cast<int>(n),
                       static_cast<int>(count));
        return false;
    }
    return true;
}

} // namespace e2prom_detail

bool E2promDriverLinux::read(std::uint32_t offset, void* buffer, std::uint32_t count)
{
    static const e2prom_detail::TransferTexts texts{
        "E2promDriverLinux::read() failed to seek %s", "E2promDriverLinux::read() failed to read %s",
        "E2promDriverLinux::read() could not read expected number of bytes, read %d, expected %d"};
    return e2prom_detail::transferAt(m_fd, offset, buffer, count, ::read, texts);
}

bool E2promDriverLinux::write(std::uint32_t offset, const void* data, std::uint32_t count)
{
    static const e2prom_detail::TransferTexts texts{
        "E2promDriverLinux::write() failed to seek %s", "E2promDriverLinux::write() failed to write %s",
        "E2promDriverLinux::write() could not write expected number of bytes, written %d, expected %d"};
    return e2prom_detail::transferAt(m_fd, offset, data, count, ::write, texts);
}

} // namespace device
