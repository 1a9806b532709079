#include "core/io/name_pattern.h"

#include <cctype>

namespace core::io {

std::string name_pattern(const char* format)
{
    std::string pattern;
    for (const char* c = format; *c != '\0'; ++c) {
        if (*c != '%') {
            pattern += *c;
            continue;
        }
        if (c[1] == '%') {
            pattern += '%';
            ++c;
            continue;
        }
        // Flags and a width: "%04d", "%.2d".
        ++c;
        while (*c == '0' || *c == '.' || *c == '-')
            ++c;
        int width = 0;
        while (std::isdigit(static_cast<unsigned char>(*c)))
            width = width * 10 + (*c++ - '0');
        if (*c == '\0')
            break;
        if (*c == 'd' || *c == 'u' || *c == 'i')
            pattern += width > 0 ? std::string(static_cast<std::size_t>(width), '#') : std::string("#*");
        else
            pattern += '*';
    }
    return pattern;
}

} // namespace core::io
