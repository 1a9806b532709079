#include "core/platform.h"

#include "core/whole_number.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace core::platform {
namespace {

std::string rootFrom(const char* variable, const char* fallback)
{
    std::string root = fallback;
    if (!kTargetBuild) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0')
            root = value;
    }
    if (root.empty() || root.back() != '/')
        root += '/';
    return root;
}

std::string basename(const std::string& word)
{
    const auto slash = word.find_last_of('/');
    return slash == std::string::npos ? word : word.substr(slash + 1);
}

bool isDangerousProgram(const std::string& word)
{
    static const char* const kPrograms[] = {"shutdown", "reboot", "poweroff", "halt",
                                            "hwclock",  "mount",  "umount"};
    const std::string name = basename(word);
    for (const char* p : kPrograms)
        if (name == p)
            return true;
    return false;
}

bool isDeviceOrSysfsPath(std::string target)
{
    while (!target.empty() && (target.front() == ' ' || target.front() == '\t' || target.front() == '"' ||
                               target.front() == '\''))
        target.erase(0, 1);
    if (target == "/dev/null" || target == "/dev/stdout" || target == "/dev/stderr")
        return false;
    return target.rfind("/sys/", 0) == 0 || target.rfind("/dev/", 0) == 0 || target == "/sys" ||
           target == "/dev";
}

} // namespace

std::string dataRoot() { return rootFrom("BRELANTIS_DATA_ROOT", "/media/data/"); }
std::string sysfsRoot() { return rootFrom("BRELANTIS_SYSFS_ROOT", "/sys/"); }
std::string devRoot() { return rootFrom("BRELANTIS_DEV_ROOT", "/dev/"); }

static std::string below(const std::string& root, const std::string& relative)
{
    std::size_t skip = 0;
    while (skip < relative.size() && relative[skip] == '/')
        ++skip;
    return root + relative.substr(skip);
}

std::string dataPath(const std::string& relative) { return below(dataRoot(), relative); }
std::string sysfsPath(const std::string& relative) { return below(sysfsRoot(), relative); }
std::string devPath(const std::string& relative) { return below(devRoot(), relative); }

std::string mapInstrumentPath(const std::string& path)
{
    struct Mapping
    {
        const char* prefix;
        std::string (*root)();
    };
    static const Mapping kMappings[] = {{"/media/data/", dataRoot}, {"/sys/", sysfsRoot}, {"/dev/", devRoot}};
    for (const auto& m : kMappings) {
        const std::size_t n = std::strlen(m.prefix);
        if (path.compare(0, n, m.prefix) == 0)
            return m.root() + path.substr(n);
        if (path.size() + 1 == n && path.compare(0, path.size(), m.prefix, path.size()) == 0)
            return m.root();
    }
    return path;
}

namespace {

// Splits a shell command line into its simple commands (at ; | & ( ) ` and
// newlines) and their words, keeping redirection operators as words of their
// own. Quotes group words; nothing is expanded.
std::vector<std::vector<std::string>> splitCommands(const std::string& line)
{
    std::vector<std::vector<std::string>> commands(1);
    std::string word;
    bool inWord = false;
    char quote = 0;
    auto endWord = [&] {
        if (inWord)
            commands.back().push_back(word);
        word.clear();
        inWord = false;
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote != 0) {
            if (c == quote)
                quote = 0;
            else
                word += c;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            inWord = true;
        } else if (c == ';' || c == '|' || c == '&' || c == '(' || c == ')' || c == '`' || c == '\n') {
            endWord();
            commands.emplace_back();
        } else if (c == '>') {
            endWord();
            commands.back().push_back(">");
            while (i + 1 < line.size() && line[i + 1] == '>')
                ++i;
        } else if (c == ' ' || c == '\t') {
            endWord();
        } else {
            word += c;
            inWord = true;
        }
    }
    endWord();
    return commands;
}

} // namespace

long hostPauseMs(const char* variable, long maxMs)
{
    if (kTargetBuild)
        return 0;
    const char* value = std::getenv(variable);
    if (value == nullptr)
        return 0;
    const auto pause = core::wholeUnsigned(value, static_cast<uint64_t>(LONG_MAX));
    return pause ? std::min(static_cast<long>(*pause), maxMs) : 0;
}

bool mustWithhold(const std::string& commandLine)
{
    if (kTargetBuild)
        return false;
    for (auto& words : splitCommands(commandLine)) {
        std::vector<std::string> argv;
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (words[i] == ">") {
                if (i + 1 < words.size() && isDeviceOrSysfsPath(words[i + 1]))
                    return true;
                ++i;
            } else {
                argv.push_back(words[i]);
            }
        }
        if (mustWithhold(argv))
            return true;
    }
    return false;
}

bool mustWithhold(const std::vector<std::string>& argv)
{
    if (kTargetBuild)
        return false;
    std::size_t first = 0;
    while (first < argv.size()) {
        const std::string name = basename(argv[first]);
        if (name == "sudo" || name == "env" || name == "nohup" || name == "exec" || name == "busybox" ||
            argv[first].find('=') != std::string::npos)
            ++first;
        else
            break;
    }
    if (first >= argv.size())
        return false;
    if (isDangerousProgram(argv[first]))
        return true;
    // Programs that write to a file named among their arguments.
    const std::string name = basename(argv[first]);
    if (name == "tee" || name == "dd" || name == "cp" || name == "mv" || name == "install") {
        for (std::size_t i = first + 1; i < argv.size(); ++i) {
            const std::string& arg = argv[i];
            if (isDeviceOrSysfsPath(arg) || (arg.rfind("of=", 0) == 0 && isDeviceOrSysfsPath(arg.substr(3))))
                return true;
        }
    }
    return false;
}

bool setSystemClock(const timespec& ts, bool* withheld)
{
    if (withheld != nullptr)
        *withheld = !kTargetBuild;
    if (!kTargetBuild)
        return true;
    return clock_settime(CLOCK_REALTIME, &ts) == 0;
}

} // namespace core::platform
