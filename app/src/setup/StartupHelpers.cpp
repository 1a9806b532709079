#include "setup/StartupHelpers.h"

#include "core/io/fio_dir_iter.h"
#include "core/io/path_spec.h"
#include "core/log.h"
#include "core/platform.h"
#include "core/string_converter.h"
#include "core/whole_number.h"
#include "importexport/FileSafety.h"
#include "importexport/WatertestMethodSet.h"

#include <QMessageLogContext>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace startup_detail {

std::atomic<int> g_crashNesting{0};
std::atomic<int> g_crashLogFd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the crash handler needs lock-free atomics");

constexpr char kWatertest[] = "uvspec/watertest/";
constexpr char kWatertestDiff[] = "uvspec/watertest_differetiation/";
constexpr char kInstallPrefix[] = "resources/";

// Appends the decimal text of n to buffer at pos (async-signal-safe).
std::size_t appendNumber(char* buffer, std::size_t pos, int n)
{
    char digits[12];
    std::size_t count = 0;
    unsigned int value = n < 0 ? 0u - static_cast<unsigned int>(n) : static_cast<unsigned int>(n);
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    if (n < 0)
        buffer[pos++] = '-';
    while (count > 0)
        buffer[pos++] = digits[--count];
    return pos;
}

void writeAll(int fd, const char* text, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, text, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        text += n;
        size -= static_cast<std::size_t>(n);
    }
}

// "*.xml" regular, readable files of a folder in name order.
std::vector<std::string> methodFiles(const std::string& folder)
{
    std::vector<std::string> files;
    const core::io::path_spec dir(folder);
    if (!dir.is_directory())
        return files;
    for (core::io::fio_dir_iter it(dir); it != core::io::fio_dir_iter(); ++it) {
        const std::string& path = it->get_path();
        if (path.size() < 4 || path.compare(path.size() - 4, 4, ".xml") != 0)
            continue;
        if (!it->is_file() || ::access(path.c_str(), R_OK) != 0)
            continue;
        files.push_back(path);
    }
    std::sort(files.begin(), files.end());
    return files;
}

// std::atoi-like reading of a part: leading blanks, a sign, digits; 0 when
// there is no number or it does not fit.
long parsePart(const std::string& part)
{
    return static_cast<long>(core::leadingInteger(part, LONG_MIN, LONG_MAX));
}

std::string namePart(const std::string& name, std::size_t from, std::size_t length)
{
    return from <= name.size() ? name.substr(from, length) : std::string();
}

std::string firstMethodFile(const std::string& folder)
{
    const std::vector<std::string> files = methodFiles(folder);
    return files.empty() ? std::string() : files.front();
}

// A method file of the installation, named as it is; false (and no file)
// when there is none or it cannot be read.
bool readInstalledMethodFile(const std::string& path, importexport::WatertestMethodSet::File& file)
{
    file = importexport::WatertestMethodSet::File();
    importexport::FileBytes bytes;
    pugi::xml_parse_status status = pugi::status_ok;
    if (path.empty() || !importexport::readBoundedFile(path, bytes, status) ||
        bytes.size() > importexport::WatertestMethodSet::kMaxFileBytes)
        return false;
    file.name = core::io::path_spec(path).get_filename();
    file.bytes.assign(bytes.data(), bytes.size());
    return true;
}

} // namespace startup_detail

void installCrashHandlers()
{
    struct sigaction action = {};
    action.sa_handler = crashSignalHandler;
    sigemptyset(&action.sa_mask);
    for (int signal : kCrashSignals)
        ::sigaction(signal, &action, nullptr);
}

void crashSignalHandler(int signal)
{
    using namespace startup_detail;
    const int savedErrno = errno;
    if (g_crashNesting.fetch_add(1) + 1 > 1) {
        g_crashNesting.fetch_sub(1);
        errno = savedErrno;
        return;
    }
    static constexpr char kText[] = "Crash error: sigal number(";
    char line[64];
    std::size_t size = sizeof(kText) - 1;
    std::memcpy(line, kText, size);
    size = appendNumber(line, size, signal);
    line[size++] = ')';
    line[size++] = '\n';
    writeAll(STDERR_FILENO, line, size);
    const int fd = g_crashLogFd.load();
    if (fd >= 0)
        writeAll(fd, line, size);

    // Default action: a fault signal recurs at the faulting instruction; any
    // other signal is raised again and delivered when the handler returns.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    g_crashNesting.fetch_sub(1);
    ::raise(signal);
    errno = savedErrno;
}

void setCrashLogFile(const std::string& path)
{
    using namespace startup_detail;
    const int fd = path.empty() ? -1 : ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    const int old = g_crashLogFd.exchange(fd);
    if (old >= 0)
        ::close(old);
}

std::string formatQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const QByteArray local = text.toLocal8Bit();
    std::string file = context.file != nullptr ? context.file : "--File--";
    const auto slash = file.find_last_of('/');
    if (slash != std::string::npos)
        file.erase(0, slash + 1);
    const char* function = context.function != nullptr ? context.function : "--Func--";
    const char* typeName = "Unknown";
    switch (type) {
    case QtDebugMsg:
        typeName = "Debug";
        break;
    case QtWarningMsg:
        typeName = "Warning";
        break;
    case QtCriticalMsg:
        typeName = "Critical";
        break;
    case QtFatalMsg:
        typeName = "Fatal";
        break;
    case QtInfoMsg:
        typeName = "Info";
        break;
    }
    return fmt::sprintf("QmlQt..%s: %s (%s:%u, %s)", typeName, local.constData(), file,
                        static_cast<unsigned int>(context.line), function);
}

void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!core::log::log_channel_ALWAYS().passes(core::log::kLevelAny))
        return;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "%s", formatQtMessage(type, context, text));
}

bool createDatabaseDirectories()
{
    const core::io::path_spec database(core::platform::dataPath("database/"));
    bool result = false;
    for (int attempt = 0; attempt < 3 && !result; ++attempt)
        result = database.create_directory();
    const core::io::path_spec backup(core::platform::dataPath("backup/"));
    if (backup.exists() && result)
        result = removeDirectory(backup.get_path(), true);
    backup.create_directory();
    return result;
}

void parseMethodFileDate(const std::string& name, int& year, std::uint8_t& month, std::uint8_t& day)
{
    using namespace startup_detail;
    const long y = parsePart(namePart(name, 2, 4));
    const long m = parsePart(namePart(name, 6, 2));
    const long d = parsePart(namePart(name, 8, 2));
    year = y >= INT_MIN && y <= INT_MAX ? static_cast<int>(y) : 0;
    month = m >= 0 && m <= UINT8_MAX ? static_cast<std::uint8_t>(m) : 0;
    day = d >= 0 && d <= UINT8_MAX ? static_cast<std::uint8_t>(d) : 0;
}

bool isMethodCopyCurrent(const std::string& installationFolder, const std::string& dataFolder)
{
    using namespace startup_detail;
    const std::string installed = firstMethodFile(installationFolder);
    const std::string copied = firstMethodFile(dataFolder);
    if (installed.empty() || copied.empty())
        return false;
    int installedYear = 0, copiedYear = 0;
    std::uint8_t installedMonth = 0, installedDay = 0, copiedMonth = 0, copiedDay = 0;
    parseMethodFileDate(core::io::path_spec(installed).get_basename(), installedYear, installedMonth,
                        installedDay);
    parseMethodFileDate(core::io::path_spec(copied).get_basename(), copiedYear, copiedMonth, copiedDay);
    const auto key = [](int year, std::uint8_t month, std::uint8_t day) {
        return std::make_tuple(static_cast<unsigned int>(year), month, day);
    };
    return key(copiedYear, copiedMonth, copiedDay) >= key(installedYear, installedMonth, installedDay);
}

void copyWatertestMethods()
{
    using namespace startup_detail;
    using Set = importexport::WatertestMethodSet;
    // An update that a power cut cut short is completed or dropped first.
    Set::finish();
    const core::io::path_spec normal(core::platform::dataPath(kWatertest));
    const core::io::path_spec diff(core::platform::dataPath(kWatertestDiff));
    const std::string installNormal =
        core::io::path_spec(std::string(kInstallPrefix) + kWatertest).get_path();
    const std::string installDiff =
        core::io::path_spec(std::string(kInstallPrefix) + kWatertestDiff).get_path();

    if (normal.is_directory() && diff.is_directory() &&
        isMethodCopyCurrent(installNormal, normal.get_path()) &&
        isMethodCopyCurrent(installDiff, diff.get_path()))
        return;

    // Both folders are replaced as one set; the differentiation file only
    // comes with the main one. A set that cannot be written leaves the one
    // installed.
    Set::File normalFile;
    Set::File diffFile;
    const std::string normalSource = firstMethodFile(installNormal);
    const bool normalRead = readInstalledMethodFile(normalSource, normalFile);
    const std::string diffSource = firstMethodFile(installDiff);
    if (normalRead)
        readInstalledMethodFile(diffSource, diffFile);
    const bool normalOk = Set::installUnchecked(normalFile, diffFile) == Set::Result::installed && normalRead;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "--backupDB_normal=%s ok=%d\n", normalSource, normalOk ? 1 : 0);
    // The line carries the first copy's result.
    CORE_LOG(ALWAYS, core::log::kLevelAny, "--backupDB_diff=%s ok=%d\n", diffSource, normalOk ? 1 : 0);
}

bool removeDirectory(const std::string& path, bool recursive)
{
    return core::io::path_spec(path).remove_directory(std::string(), recursive);
}

std::string toUtf8String(const wchar_t* text)
{
    const core::string_converter converted(text);
    return converted.c_str() != nullptr ? std::string(converted.c_str()) : std::string();
}
