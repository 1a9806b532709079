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

std::optional<int64_t> leadingNumber(const std::string& text, int64_t min, int64_t max, std::size_t* end)
{
    const char* begin = text.c_str();
    char* stop = nullptr;
    errno = 0;
    const long long value = std::strtoll(begin, &stop, 10);
    if (stop == begin || errno == ERANGE || value < min || value > max)
        return std::nullopt;
    if (end != nullptr)
        *end = static_cast<std::size_t>(stop - begin);
    return value;
}

int64_t leadingInteger(const std::string& text, int64_t min, int64_t max)
{
    return leadingNumber(text, min, max).value_or(0);
}

std::optional<uint64_t> leadingUnsignedNumber(const std::string& text, uint64_t max)
{
    std::string::size_type i = text.find_first_not_of(" \t\n\v\f\r");
    if (i == std::string::npos || text[i] == '-')
        return std::nullopt;
    const char* begin = text.c_str() + i;
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(begin, &end, 10);
    if (end == begin || errno == ERANGE || value > max)
        return std::nullopt;
    return value;
}

uint64_t leadingUnsigned(const std::string& text, uint64_t max)
{
    return leadingUnsignedNumber(text, max).value_or(0);
}

bool isFiniteNumber(std::string_view text)
{
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    if (text.empty() || text.size() > 40)
        return false;
    bool point = false, digit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

bool isWholeNumber(std::string_view text)
{
    return isFiniteNumber(text) && text.find('.') == std::string_view::npos;
}

namespace {

bool everyField(std::string_view text, bool (*number)(std::string_view))
{
    for (;;) {
        const std::string_view::size_type comma = text.find(',');
        if (!number(text.substr(0, comma)))
            return false;
        if (comma == std::string_view::npos)
            return true;
        text.remove_prefix(comma + 1);
    }
}

} // namespace

bool isNumberList(std::string_view text)
{
    return everyField(text, isFiniteNumber);
}

bool isWholeNumberList(std::string_view text)
{
    return everyField(text, isWholeNumber);
}

bool isMeasuredValue(std::string_view text)
{
    const std::string_view::size_type bar = text.find('/');
    if (bar == std::string_view::npos)
        return isFiniteNumber(text);
    return isFiniteNumber(text.substr(0, bar)) && isFiniteNumber(text.substr(bar + 1));
}

} // namespace util
