#include "device/CellLog.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace device {

void cellLog(const char* channel, const char* format, ...)
{
    static const bool enabled = std::getenv("BRELANTIS_CELL_TRACE") != nullptr;
    if (!enabled)
        return;
    std::va_list args;
    va_start(args, format);
    std::fprintf(stderr, "%s|", channel);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
}

} // namespace device
