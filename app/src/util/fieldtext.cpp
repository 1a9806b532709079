#include "util/fieldtext.h"

#include <cerrno>
#include <cstdlib>

namespace util {

std::string cutFirstField(std::string& text)
{
    const std::string::size_type comma = text.find(',');
    if (comma == std::string::npos)
        return text;
    std::string field = text.substr(0, comma);
    text.erase(0, comma + 1);
    return field;
}

int64_t leadingInteger(const std::string& text, int64_t min, int64_t max)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(begin, &end, 10);
    if (end == begin || errno == ERANGE || value < min || value > max)
        return 0;
    return value;
}

uint64_t leadingUnsigned(const std::string& text, uint64_t max)
{
    std::string::size_type i = text.find_first_not_of(" \t\n\v\f\r");
    if (i == std::string::npos || text[i] == '-')
        return 0;
    const char* begin = text.c_str() + i;
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(begin, &end, 10);
    if (end == begin || errno == ERANGE || value > max)
        return 0;
    return value;
}

} // namespace util
