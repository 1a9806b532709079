#include "device/SerialDriverLinux.h"

#include "core/log.h"
#include "core/platform.h"

// termios2 (BOTHER) lives in the kernel's headers, which clash with glibc's
// <termios.h>; this file is kept out of unity batches for that reason.
#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace device {

namespace serial_linux_detail {

// Modem-control loopback bit (asm-generic/termios.h, not includable here).
constexpr int kTiocmLoop = 0x8000;

using Clock = std::chrono::steady_clock;

std::uint32_t baudRate(std::uint32_t index)
{
    static const std::uint32_t rates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    return index < 8 ? rates[index] : 9600;
}

// The time left until the deadline as poll() takes it: whole milliseconds
// rounded up, so that a time-out never ends early; -1 once it has passed.
int pollTimeout(Clock::time_point deadline)
{
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero())
        return -1;
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    return ms > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(ms);
}

// Errors of a terminal that has gone.
bool isHangupError(int error)
{
    return error == EIO || error == ENXIO || error == ENODEV || error == EPIPE;
}

// poll() flags of a line that has hung up.
constexpr short kHangupEvents = POLLHUP | POLLERR | POLLNVAL;

int ioctlRetry(int fd, unsigned long request, void* arg)
{
    int rc;
    do
        rc = ::ioctl(fd, request, arg);
    while (rc < 0 && errno == EINTR);
    return rc;
}

} // namespace serial_linux_detail

using namespace serial_linux_detail;

SerialDriverLinux::SerialDriverLinux(std::string nodeName) : AbstractSerialDriver(std::move(nodeName)) {}

bool SerialDriverLinux::open()
{
    if (getNodeName().empty()) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError, "SerialDriverLinux::open() missing path");
        return false;
    }
    close();
    const std::string path = core::platform::devPath(getNodeName());
    int fd;
    do
        fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError, "SerialDriverLinux::open() failed %s",
                       getNodeName().c_str());
        return false;
    }
    m_fd = fd;
    m_hungUp = false;
    return true;
}

bool SerialDriverLinux::hungUp()
{
    if (m_hungUp)
        return true;
    const int fd = m_fd;
    if (fd < 0)
        return false;
    pollfd pfd{fd, POLLIN, 0};
    if (::poll(&pfd, 1, 0) > 0 && (pfd.revents & kHangupEvents) != 0)
        lineHungUp("hungUp");
    return m_hungUp;
}

bool SerialDriverLinux::writable()
{
    const int fd = m_fd;
    pollfd pfd{fd, POLLOUT, 0};
    return fd >= 0 && !m_hungUp && ::poll(&pfd, 1, 0) > 0 && pfd.revents == POLLOUT;
}

bool SerialDriverLinux::lineHungUp(const char* operation)
{
    if (!m_hungUp.exchange(true))
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError, "SerialDriverLinux::%s() %s hung up", operation,
                       getNodeName().c_str());
    return false;
}

bool SerialDriverLinux::present()
{
    return !getNodeName().empty() && ::access(core::platform::devPath(getNodeName()).c_str(), F_OK) == 0;
}

bool SerialDriverLinux::close()
{
    int fd = m_fd.exchange(-1);
    if (fd >= 0)
        ::close(fd);
    return true;
}

bool SerialDriverLinux::isOpen()
{
    return m_fd >= 0;
}

bool SerialDriverLinux::setCommParameters(std::uint32_t baudIndex, std::uint32_t dataBits,
                                          std::uint32_t parity, std::uint32_t stopBits,
                                          std::uint32_t flowControl)
{
    const int fd = m_fd;
    if (fd < 0) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError,
                       "SerialDriverLinux::setCommParameters() port not open %s", getNodeName().c_str());
        return false;
    }
    termios2 tio{};
    if (ioctlRetry(fd, TCGETS2, &tio) < 0) {
        if (isHangupError(errno))
            return lineHungUp("setCommParameters");
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError,
                       "SerialDriverLinux::setCommParameters() TCGETS2 failed %s", getNodeName().c_str());
        return false;
    }
    const std::uint32_t baud = baudRate(baudIndex);
    tio.c_ispeed = baud;
    tio.c_ospeed = baud;

    const bool evenParity = parity == 1;
    const bool oddParity = parity == 2;
    tcflag_t cflag = BOTHER | CREAD | CLOCAL;
    cflag |= dataBits == 0 ? CS7 : CS8;
    if (evenParity || oddParity)
        cflag |= PARENB;
    if (oddParity)
        cflag |= PARODD;
    if (stopBits == 1)
        cflag |= CSTOPB;
    if (flowControl == 1)
        cflag |= CRTSCTS;
    tio.c_cflag = cflag;

    tcflag_t iflag = 0;
    if (!evenParity && !oddParity)
        iflag |= IGNPAR;
    if (flowControl == 2)
        iflag |= IXON | IXOFF | IXANY;
    tio.c_iflag = iflag;

    if (flowControl == 1) {
        tio.c_cc[VSTART] = 0;
        tio.c_cc[VSTOP] = 0;
    } else if (flowControl == 2) {
        tio.c_cc[VSTART] = 0x11;
        tio.c_cc[VSTOP] = 0x13;
    }
    // Reads never block in the kernel; read() waits in poll().
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    tio.c_oflag = 0;
    tio.c_lflag = 0;

    if (ioctlRetry(fd, TCSETS2, &tio) < 0) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError,
                       "SerialDriverLinux::setCommParameters() TCSETS2 failed %s", getNodeName().c_str());
        return false;
    }
    return true;
}

bool SerialDriverLinux::setCommTimeouts(std::uint32_t readConstant, std::uint32_t readPerByte,
                                        std::uint32_t writeConstant, std::uint32_t writePerByte)
{
    if (m_fd < 0) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError,
                       "SerialDriverLinux::setCommTimeouts() port not open %s", getNodeName().c_str());
        return false;
    }
    m_readTimeoutConstant = readConstant;
    m_readTimeoutPerByte = readPerByte;
    m_writeTimeoutConstant = writeConstant;
    m_writeTimeoutPerByte = writePerByte;
    return true;
}

bool SerialDriverLinux::read(void* buffer, std::uint32_t count, std::uint32_t& got)
{
    got = 0;
    const int fd = m_fd;
    if (fd < 0) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError, "SerialDriverLinux::read() port not open %s",
                       getNodeName().c_str());
        return false;
    }
    if (m_hungUp)
        return false;
    if (count == 0)
        return true;
    const std::uint32_t total = m_readTimeoutConstant + m_readTimeoutPerByte * count;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(total);
    auto* bytes = static_cast<unsigned char*>(buffer);
    for (;;) {
        const ssize_t n = ::read(fd, bytes + got, count - got);
        if (n > 0) {
            got += static_cast<std::uint32_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && isHangupError(errno)) {
            lineHungUp("read");
            return got > 0;
        } else if (n < 0 && errno != EAGAIN) {
            CORE_LOG_ERROR(DEVICES, core::log::kLevelError, "SerialDriverLinux::read() failed %s",
                           getNodeName().c_str());
            return false;
        }
        if (got == count)
            return true;
        const int wait = total == 0 ? 0 : pollTimeout(deadline);
        if (wait < 0)
            return got > 0;
        // Without VMIN a read of a hung-up terminal comes back empty at
        // once, like one of a silent line: poll() tells the two apart.
        pollfd pfd{fd, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, wait);
        if (n <= 0 && ready > 0 && (pfd.revents & kHangupEvents) != 0) {
            lineHungUp("read");
            return got > 0;
        }
        if (total == 0)
            return true;
    }
}

bool SerialDriverLinux::write(const void* data, std::uint32_t count, std::uint32_t& written)
{
    written = 0;
    const int fd = m_fd;
    if (fd < 0) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError, "SerialDriverLinux::write() port not open %s",
                       getNodeName().c_str());
        return false;
    }
    if (m_hungUp)
        return false;
    if (count == 0)
        return true;
    const std::uint32_t total = m_writeTimeoutConstant + m_writeTimeoutPerByte * count;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(total);
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (;;) {
        const ssize_t n = ::write(fd, bytes + written, count - written);
        if (n > 0) {
            written += static_cast<std::uint32_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && isHangupError(errno)) {
            return lineHungUp("write");
        } else if (n < 0 && errno != EAGAIN) {
            CORE_LOG_ERROR(DEVICES, core::log::kLevelError, "SerialDriverLinux::write() failed %s",
                           getNodeName().c_str());
            return false;
        }
        if (written == count)
            return true;
        const int wait = pollTimeout(deadline);
        if (wait < 0)
            return false;
        pollfd pfd{fd, POLLOUT, 0};
        if (::poll(&pfd, 1, wait) > 0 && (pfd.revents & kHangupEvents) != 0)
            return lineHungUp("write");
    }
}

bool SerialDriverLinux::drainWriteBuffer()
{
    const int fd = m_fd;
    if (fd < 0) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError,
                       "SerialDriverLinux::drainWriteBuffer() port not open %s", getNodeName().c_str());
        return false;
    }
    if (m_hungUp)
        return false;
    int rc;
    do
        rc = ::ioctl(fd, TCSBRK, 1);
    while (rc < 0 && errno == EINTR);
    if (rc < 0 && isHangupError(errno))
        return lineHungUp("drainWriteBuffer");
    if (rc < 0) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError, "SerialDriverLinux::drainWriteBuffer() failed %s",
                       getNodeName().c_str());
        return false;
    }
    return true;
}

bool SerialDriverLinux::flush(int queue, bool repeatOnEintr, const char* operation)
{
    const int fd = m_fd;
    if (fd < 0) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError, "SerialDriverLinux::%s() port not open %s", operation,
                       getNodeName().c_str());
        return false;
    }
    if (m_hungUp)
        return false;
    int rc;
    do
        rc = ::ioctl(fd, TCFLSH, queue);
    while (rc < 0 && errno == EINTR && repeatOnEintr);
    if (rc < 0 && isHangupError(errno))
        return lineHungUp(operation);
    if (rc < 0) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError, "SerialDriverLinux::%s() failed %s", operation,
                       getNodeName().c_str());
        return false;
    }
    return true;
}

bool SerialDriverLinux::flushInputBuffer()
{
    return flush(TCIFLUSH, true, "flushInputBuffer");
}

bool SerialDriverLinux::flushOutputBuffer()
{
    return flush(TCOFLUSH, false, "flushOutputBuffer");
}

bool SerialDriverLinux::flushIOBuffers()
{
    return flush(TCIOFLUSH, false, "flushIOBuffers");
}

bool SerialDriverLinux::setLocalLoopback(bool on)
{
    const int fd = m_fd;
    if (fd < 0) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError,
                       "SerialDriverLinux::setLocalLoopback() port not open %s", getNodeName().c_str());
        return false;
    }
    int bits = 0;
    if (::ioctl(fd, TIOCMGET, &bits) < 0) {
        if (errno == ENOTTY)
            return true; // no modem-control lines on this line
        if (isHangupError(errno))
            return lineHungUp("setLocalLoopback");
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError, "SerialDriverLinux::setLocalLoopback() failed %s",
                       getNodeName().c_str());
        return false;
    }
    if (on)
        bits |= kTiocmLoop;
    else
        bits &= ~kTiocmLoop;
    if (::ioctl(fd, TIOCMSET, &bits) < 0) {
        if (errno == ENOTTY)
            return true;
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError, "SerialDriverLinux::setLocalLoopback() failed %s",
                       getNodeName().c_str());
        return false;
    }
    return true;
}

} // namespace device
