#include "support/testsupport.h"

#include "setup/InstrumentEdition.h"
#include "simsupport/SimulatorSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <cstdio>

namespace fs = std::filesystem;

namespace testsupport {

namespace {
// The cases of a program share its process: each starts on an instrument
// whose edition no start has told, whatever the case before set.
class EditionReset : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo&) override { g_InstrumentType.restoreForTesting({}); }
};
const bool g_editionResetInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new EditionReset);
    return true;
}();
} // namespace

TempDir::TempDir()
{
    std::string pattern = (fs::temp_directory_path() / "brelantis-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern + "/";
}

TempDir::~TempDir()
{
    std::error_code ec;
    fs::remove_all(m_path, ec);
}

namespace {
const char* const kRootVariables[3] = {"BRELANTIS_DATA_ROOT", "BRELANTIS_SYSFS_ROOT", "BRELANTIS_DEV_ROOT"};
}

HostRoots::HostRoots()
{
    const std::string roots[3] = {dataRoot(), sysfsRoot(), devRoot()};
    for (int i = 0; i < 3; ++i) {
        if (const char* old = std::getenv(kRootVariables[i])) {
            m_had[i] = true;
            m_saved[i] = old;
        }
        fs::create_directories(roots[i]);
        ::setenv(kRootVariables[i], roots[i].c_str(), 1);
    }
}

HostRoots::~HostRoots()
{
    for (int i = 0; i < 3; ++i) {
        if (m_had[i])
            ::setenv(kRootVariables[i], m_saved[i].c_str(), 1);
        else
            ::unsetenv(kRootVariables[i]);
    }
}

FileSizeLimit::FileSizeLimit(unsigned long bytes)
{
    m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    m_saved[0] = limit.rlim_cur;
    m_saved[1] = limit.rlim_max;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    limit.rlim_cur = m_saved[0];
    limit.rlim_max = m_saved[1];
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_savedHandler);
}

std::string programPath(const std::string& name)
{
    return std::string(BRELANTIS_BIN_DIR) + "/" + name;
}

std::string sourcePath(const std::string& relative)
{
    return std::string(BRELANTIS_SOURCE_DIR) + "/" + relative;
}

bool regexMatch(const std::string& text, const std::string& pattern)
{
    return std::regex_match(text, std::regex(pattern));
}

bool regexSearch(const std::string& text, const std::string& pattern)
{
    return std::regex_search(text, std::regex(pattern));
}

std::string regexQuote(const std::string& text)
{
    std::string quoted;
    for (const char c : text) {
        if (std::strchr(".^$|()[]{}*+?\\", c) != nullptr && c != '\0')
            quoted += '\\';
        quoted += c;
    }
    return quoted;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool writeFile(const std::string& path, const std::string& contents)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    return static_cast<bool>(out);
}

bool controlSimulator(const std::string& controlPath, const std::string& lines, int timeoutMs)
{
    return simsupport::handRequest(controlPath, lines + "\n", timeoutMs) == simsupport::Handed::applied;
}

std::set<std::string> namesIn(const std::string& folder)
{
    std::set<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        names.insert(it->path().filename().string());
    return names;
}

} // namespace testsupport
