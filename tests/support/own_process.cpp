#include "support/own_process.h"

#include <sstream>

namespace testsupport::own_process {

namespace {

const char* g_preload = nullptr;

// GoogleTest's pattern: '*' any text, '?' one character.
bool matchesPattern(const char* name, const char* pattern)
{
    if (*pattern == '\0')
        return *name == '\0';
    if (*pattern == '*')
        return matchesPattern(name, pattern + 1) || (*name != '\0' && matchesPattern(name + 1, pattern));
    if (*name == '\0')
        return false;
    return (*pattern == '?' || *pattern == *name) && matchesPattern(name + 1, pattern + 1);
}

bool matchesAny(const std::string& name, const std::string& patterns)
{
    std::istringstream list(patterns);
    std::string pattern;
    while (std::getline(list, pattern, ':')) {
        if (matchesPattern(name.c_str(), pattern.c_str()))
            return true;
    }
    return false;
}

} // namespace

std::string areaOf(const std::string& program)
{
    const std::string base = program.substr(program.find_last_of('/') + 1);
    return base.rfind("test_", 0) == 0 ? base.substr(5) : std::string();
}

std::vector<std::string> patterns(const std::string& area, const std::string& listText)
{
    std::vector<std::string> found;
    std::istringstream lines(listText);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string lineArea;
        std::string pattern;
        if (line.empty() || line[0] < 'a' || line[0] > 'z' || !(fields >> lineArea >> pattern))
            continue;
        if (lineArea == area)
            found.push_back(pattern);
    }
    return found;
}

bool matchesFilter(const std::string& name, const std::string& filter)
{
    const std::size_t dash = filter.find('-');
    std::string positive = filter.substr(0, dash);
    if (positive.empty())
        positive = "*";
    if (!matchesAny(name, positive))
        return false;
    return dash == std::string::npos || !matchesAny(name, filter.substr(dash + 1));
}

std::string excluding(const std::string& filter, const std::vector<std::string>& names)
{
    std::string result = filter.empty() ? std::string("*") : filter;
    result += result.find('-') == std::string::npos ? "-" : ":";
    for (std::size_t i = 0; i < names.size(); ++i)
        result += (i == 0 ? "" : ":") + names[i];
    return result;
}

Preload::Preload(const char* library)
{
    g_preload = library;
}

const char* preloadedLibrary()
{
    return g_preload;
}

} // namespace testsupport::own_process
