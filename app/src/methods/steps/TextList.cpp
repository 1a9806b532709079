#include "methods/steps/TextList.h"

#include <charconv>
#include <cmath>

namespace method {
namespace textlist {

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::vector<std::vector<std::string>> splitGroups(const std::string& text)
{
    std::vector<std::vector<std::string>> groups;
    for (const auto& group : split(text, ';')) {
        auto entries = split(group, ',');
        if (!entries.empty())
            groups.push_back(std::move(entries));
    }
    return groups;
}

std::string join(const std::vector<std::string>& entries, char separator, bool trailing)
{
    std::string text;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0)
            text += separator;
        text += entries[i];
    }
    if (trailing && !entries.empty())
        text += separator;
    return text;
}

std::string joinGroups(const std::vector<std::vector<std::string>>& groups, bool trailing)
{
    std::vector<std::string> joined;
    joined.reserve(groups.size());
    for (const auto& group : groups)
        joined.push_back(join(group, ','));
    return join(joined, ';', trailing);
}

std::optional<double> toNumber(const std::string& text)
{
    size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return std::nullopt;
    size_t end = text.find_last_not_of(" \t") + 1;
    if (text[begin] == '+')
        ++begin;
    double value = 0.0;
    const auto result = std::from_chars(text.data() + begin, text.data() + end, value);
    if (result.ec != std::errc() || result.ptr != text.data() + end)
        return std::nullopt;
    return value;
}

std::optional<double> leadingNumber(const std::string& text)
{
    size_t begin = text.find_first_not_of(" \t\n\v\f\r");
    if (begin == std::string::npos)
        return std::nullopt;
    if (text[begin] == '+' && begin + 1 < text.size() && text[begin + 1] != '-')
        ++begin;
    double value = 0.0;
    const auto result = std::from_chars(text.data() + begin, text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return std::nan("");
    if (result.ec != std::errc())
        return std::nullopt;
    return value;
}

std::vector<double> numbers(const std::string& text, char separator)
{
    std::vector<double> values;
    for (const auto& entry : split(text, separator))
        values.push_back(toNumber(entry).value_or(std::nan("")));
    return values;
}

int indexOfNumber(const std::string& list, double value)
{
    const auto values = numbers(list);
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i] == value)
            return static_cast<int>(i);
    }
    return -1;
}

std::optional<std::string> perTestValue(const std::string& text, int32_t entityNo)
{
    const std::string key = std::to_string(entityNo);
    for (const auto& group : splitGroups(text)) {
        if (group.front() == key)
            return group.size() > 1 ? group[1] : std::string();
    }
    return std::nullopt;
}

std::string setPerTestValue(const std::string& text, int32_t entityNo, const std::string& value)
{
    const std::string key = std::to_string(entityNo);
    auto groups = splitGroups(text);
    bool found = false;
    for (auto& group : groups) {
        if (group.front() == key) {
            group.resize(1);
            group.push_back(value);
            found = true;
            break;
        }
    }
    if (!found)
        groups.push_back({key, value});
    return joinGroups(groups);
}

} // namespace textlist
} // namespace method
