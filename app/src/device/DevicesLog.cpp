#include "device/DevicesLog.h"

#include <cstdarg>
#include <cstdio>

namespace device {

namespace devices_log_detail {
void write(unsigned level, const char* format, va_list args)
{
    (void)level;
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
}
} // namespace devices_log_detail

void logDevicesError(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    devices_log_detail::write(0x00800000u, format, args);
    va_end(args);
}

void logDevicesNote(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    devices_log_detail::write(0x00000020u, format, args);
    va_end(args);
}

void logDevicesAny(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    devices_log_detail::write(0x000FFFFFu, format, args);
    va_end(args);
}

} // namespace device
