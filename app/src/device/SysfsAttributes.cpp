#include "device/SysfsAttributes.h"

#include "core/log.h"
#include "core/platform.h"
#include "core/whole_number.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace device {

namespace sysfs_detail {
void setError(int* error, int value)
{
    if (error)
        *error = value;
}
} // namespace sysfs_detail

bool getStringValue(const std::string& path, std::string& value, int* error)
{
    sysfs_detail::setError(error, 0);
    const std::string file = core::platform::mapInstrumentPath(path);
    int fd;
    do
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int err = errno;
        sysfs_detail::setError(error, err);
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError, "getStringValue() open %s failed %s", path.c_str(),
                       std::strerror(err));
        return false;
    }
    char buf[64];
    ssize_t n;
    do
        n = ::read(fd, buf, sizeof buf);
    while (n < 0 && errno == EINTR);
    const int err = n < 0 ? errno : 0;
    ::close(fd);
    if (n <= 0) {
        sysfs_detail::setError(error, err);
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError, "getStringValue() read %s failed %s", path.c_str(),
                       err ? std::strerror(err) : "empty file");
        return false;
    }
    value.assign(buf, static_cast<std::size_t>(n));
    return true;
}

bool getIntValue(const std::string& path, int& value, int* error)
{
    std::string text;
    if (!getStringValue(path, text, error))
        return false;
    value = static_cast<int>(core::leadingInteger(text, INT_MIN, INT_MAX));
    return true;
}

bool setStringValue(const std::string& path, const std::string& value, int* error)
{
    sysfs_detail::setError(error, 0);
    const std::string file = core::platform::mapInstrumentPath(path);
    // O_TRUNC: sysfs ignores it, and it keeps a plain file (a host's fake
    // tree) from holding the tail of a longer earlier value.
    int fd;
    do
        fd = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int err = errno;
        sysfs_detail::setError(error, err);
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError, "setStringValue() open %s failed %s", path.c_str(),
                       std::strerror(err));
        return false;
    }
    ssize_t n;
    do
        n = ::write(fd, value.data(), value.size());
    while (n < 0 && errno == EINTR);
    const int err = n < 0 ? errno : 0;
    ::close(fd);
    if (n < 0) {
        sysfs_detail::setError(error, err);
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError, "setStringValue() write %s failed %s", path.c_str(),
                       std::strerror(err));
        return false;
    }
    return true;
}

bool setIntValue(const std::string& path, int value, int* error)
{
    return setStringValue(path, std::to_string(value), error);
}

} // namespace device
