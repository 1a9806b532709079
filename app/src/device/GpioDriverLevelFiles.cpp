#include "device/GpioDriverLevelFiles.h"

#include "core/log.h"
#include "core/platform.h"
#include "device/GpioDriverLinux.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace device {

namespace gpio_files_detail {
std::string chipFolder(const std::string& node)
{
    return core::platform::sysfsPath("gpio-levels/" + node + "/");
}
} // namespace gpio_files_detail

std::string GpioDriverLevelFiles::levelFilePath(const std::string& node, std::uint32_t index)
{
    return gpio_files_detail::chipFolder(node) + "line" + std::to_string(index);
}

bool GpioDriverLevelFiles::writeLevelFile(const std::string& node, std::uint32_t index, std::uint8_t level)
{
    std::error_code ec;
    std::filesystem::create_directories(gpio_files_detail::chipFolder(node), ec);
    const std::string path = levelFilePath(node, index);
    const std::string temp = path + ".tmp" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const char text[2] = {level ? '1' : '0', '\n'};
    const bool written = ::write(fd, text, 2) == 2;
    ::close(fd);
    if (!written || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

bool GpioDriverLevelFiles::open()
{
    std::error_code ec;
    std::filesystem::create_directories(gpio_files_detail::chipFolder(getNodeName()), ec);
    if (ec) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError,
                       "GpioDriverLevelFiles::open() failed to open GPIO chip %s", getNodeName().c_str());
        return false;
    }
    m_open = true;
    return true;
}

bool GpioDriverLevelFiles::close()
{
    m_open = false;
    return true;
}

bool GpioDriverLevelFiles::setLevel(std::uint32_t index, std::uint8_t level)
{
    if (!m_open || index >= 32) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError,
                       "GpioDriverLevelFiles::setLevel() chip not open or index %d out of range",
                       static_cast<int>(index));
        return false;
    }
    if (!writeLevelFile(getNodeName(), index, level)) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError,
                       "GpioDriverLevelFiles::setLevel() failed to set output value of index %d",
                       static_cast<int>(index));
        return false;
    }
    return true;
}

bool GpioDriverLevelFiles::getLevel(std::uint32_t index, std::uint8_t& level)
{
    if (!m_open || index >= 32) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError,
                       "GpioDriverLevelFiles::getLevel() chip not open or index %d out of range",
                       static_cast<int>(index));
        return false;
    }
    const std::string path = levelFilePath(getNodeName(), index);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            level = 0;
            return true;
        }
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError,
                       "GpioDriverLevelFiles::getLevel() failed to get input value for index %d",
                       static_cast<int>(index));
        return false;
    }
    char c = '0';
    const ssize_t n = ::read(fd, &c, 1);
    ::close(fd);
    if (n < 0) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError,
                       "GpioDriverLevelFiles::getLevel() failed to get input value for index %d",
                       static_cast<int>(index));
        return false;
    }
    level = (n == 1 && c != '0') ? 1 : 0;
    return true;
}

AbstractGpioDriver* newGpioChipDriver(const std::string& node)
{
    if constexpr (core::platform::kTargetBuild)
        return new GpioDriverLinux(node);
    else
        return new GpioDriverLevelFiles(node);
}

} // namespace device
