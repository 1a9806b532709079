#include "util/fieldtext.h"

#include "core/whole_number.h"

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
    return everyField(text, core::isWholeNumber);
}

bool isMeasuredValue(std::string_view text)
{
    const std::string_view::size_type bar = text.find('/');
    if (bar == std::string_view::npos)
        return isFiniteNumber(text);
    return isFiniteNumber(text.substr(0, bar)) && isFiniteNumber(text.substr(bar + 1));
}

} // namespace util
