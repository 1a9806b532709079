#pragma once
// printf-style lines of the measuring-cell link on a named log channel
// ("ALWAYS", "DEVICE").

namespace device {

void cellLog(const char* channel, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

} // namespace device
