// The simulators' command lines and the request files a developer writes
// into the device root from a shell.
#include "cell_rig.h"
#include "support/PtyFixture.h"
#include "support/simulator.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using celltest::CellRig;

namespace simrequesttest {

bool exists(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

std::string level(const std::string& chip, std::uint32_t line)
{
    return testsupport::readFile(device::GpioDriverLevelFiles::levelFilePath(chip, line)).substr(0, 1);
}

// Standard output and exit code of a program run with the arguments.
int run(const std::string& command, std::string& out)
{
    out.clear();
    std::FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr)
        return -1;
    char buffer[512];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A writer that still holds the control file when the simulator comes to
// take it (echo's "> file" opened it, a stopped shell has not written yet,
// or a second line follows the first) has every line applied: none goes
// into a file already read and deleted.
TEST(SimulatorRequests, LinesWrittenIntoAControlFileBeingTakenAreApplied)
{
    const struct
    {
        const char* before;
        const char* after;
    } cases[] = {{"", "lid=0\ncuvette=1\n"}, {"lid=0\n", "cuvette=1\n"}};
    for (const auto& c : cases) {
        CellRig rig;
        const std::string path = rig.roots().devRoot() + "ttyCell.ctl";
        ASSERT_EQ(level("gpiochip2", 2), "1") << "the lid starts closed";
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        const std::string before = c.before;
        ASSERT_EQ(::write(fd, before.data(), before.size()), static_cast<ssize_t>(before.size()));
        // The simulator takes the file from its path while it is open here.
        EXPECT_TRUE(testsupport::eventually([&] { return !exists(path); })) << c.before;
        const std::string after = c.after;
        ASSERT_EQ(::write(fd, after.data(), after.size()), static_cast<ssize_t>(after.size()));
        ::close(fd);
        EXPECT_TRUE(testsupport::eventually([&] { return !exists(path) && !exists(path + ".taken"); }));
        EXPECT_EQ(level("gpiochip2", 2), "0") << c.before;
        EXPECT_EQ(level("gpiochip3", 1), "1") << c.before;
    }
}

// A kit scanned with the tool ("sim-barcode --test"), its standard error
// read as it comes.
class KitScan
{
public:
    KitScan(const std::string& devRoot, const std::string& lot)
    {
        std::vector<std::string> argv{testsupport::programPath("sim-barcode"), "--dev-root", devRoot, "--test",
                                      "10001", "--lot", lot};
        std::vector<char*> cargv;
        for (std::string& a : argv)
            cargv.push_back(a.data());
        cargv.push_back(nullptr);
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(out[1], 2);
            ::execv(cargv[0], cargv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        m_error = out[0];
    }
    ~KitScan()
    {
        if (m_pid > 0 && m_code == -2) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_error >= 0)
            ::close(m_error);
    }
    // What it wrote on standard error so far.
    const std::string& said()
    {
        pollfd pfd{m_error, POLLIN, 0};
        char buffer[512];
        ssize_t n = 0;
        while (::poll(&pfd, 1, 0) > 0 && (n = ::read(m_error, buffer, sizeof buffer)) > 0)
            m_said.append(buffer, static_cast<std::size_t>(n));
        return m_said;
    }
    // Its exit code, once it has ended (it gives up by itself).
    int exitCode()
    {
        int status = 0;
        if (m_code == -2 && m_pid > 0 && ::waitpid(m_pid, &status, 0) == m_pid)
            m_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return m_code;
    }

private:
    pid_t m_pid = -1;
    int m_error = -1;
    int m_code = -2;
    std::string m_said;
};

// The lots of the kit codes the reader sent on its line, until `count`
// came or the wait ran out.
std::vector<std::string> lotsSent(int line, std::size_t count)
{
    std::string bytes;
    const std::size_t reading = 35;
    testsupport::eventually([&] {
        pollfd pfd{line, POLLIN, 0};
        char buffer[512];
        ssize_t n = 0;
        while (::poll(&pfd, 1, 0) > 0 && (n = ::read(line, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, static_cast<std::size_t>(n));
        return bytes.size() >= count * reading;
    });
    std::vector<std::string> lots;
    for (std::size_t at = 0; at + reading <= bytes.size(); at += reading)
        lots.push_back(bytes.substr(at + 3, bytes.find(' ', at + 3) - at - 3));
    return lots;
}

// Two kits scanned at once while the reader has not yet taken the first:
// the second waits for its turn instead of taking the first's place, and
// each scan tells "scanned" (exit code 0) only for a code the reader sent.
// Without a reader a scan fails and leaves nothing behind.
TEST(SimulatorRequests, KitsScannedTogetherAreEachSentOrFail)
{
    testsupport::HostRoots roots;
    const std::string request = roots.devRoot() + "ttyBarcode.scan";
    {
        KitScan alone(roots.devRoot(), "NOREADER");
        EXPECT_EQ(alone.exitCode(), 1);
        EXPECT_NE(alone.said().find("no reader took the code"), std::string::npos) << alone.said();
        EXPECT_TRUE(testsupport::namesIn(roots.devRoot()).empty());
    }

    testsupport::Simulator reader(roots, "sim-barcode", "ttyBarcode");
    ASSERT_TRUE(reader.linked());
    const int line = ::open((roots.devRoot() + "ttyBarcode").c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(line, 0);
    testsupport::makeLineRaw(line);
    // The reader is held until both scans have handed their codes over.
    ASSERT_EQ(::kill(reader.pid(), SIGSTOP), 0);
    KitScan first(roots.devRoot(), "FIRST");
    EXPECT_TRUE(testsupport::eventually([&] { return exists(request); }));
    KitScan second(roots.devRoot(), "SECOND");
    EXPECT_TRUE(testsupport::eventually([&] {
        return second.said().find("waiting for the reader") != std::string::npos ||
               testsupport::readFile(request).find("SECOND") != std::string::npos;
    }));
    ASSERT_EQ(::kill(reader.pid(), SIGCONT), 0);
    const int firstEnd = first.exitCode();
    const int secondEnd = second.exitCode();
    EXPECT_EQ(firstEnd, 0) << first.said();
    EXPECT_EQ(secondEnd, 0) << second.said();
    const std::size_t scanned = (firstEnd == 0 ? 1 : 0) + (secondEnd == 0 ? 1 : 0);
    const std::vector<std::string> lots = lotsSent(line, scanned);
    ::close(line);
    EXPECT_EQ(lots.size(), scanned);
    for (const auto& [lot, end] : {std::pair{"FIRST", firstEnd}, {"SECOND", secondEnd}})
        EXPECT_EQ(std::count(lots.begin(), lots.end(), lot), end == 0 ? 1 : 0) << lot << " exited " << end;
    EXPECT_EQ(testsupport::namesIn(roots.devRoot()), (std::set<std::string>{"ttyBarcode"}));
}

// --help lists the options on standard output and ends at once; a wrong
// argument ends with 2.
TEST(SimulatorRequests, HelpListsTheOptions)
{
    testsupport::HostRoots roots;
    for (const char* sim :
         {"measurecell-sim", "sim-lineprinter", "sim-peripheraluc", "sim-poweroff", "sim-barcode"}) {
        std::string out;
        EXPECT_EQ(run(testsupport::programPath(sim) + " --help", out), 0) << sim;
        EXPECT_EQ(out.rfind(std::string("usage: ") + sim, 0), 0u) << out;
        EXPECT_NE(out.find("--dev-root"), std::string::npos) << out;
        EXPECT_EQ(run(testsupport::programPath(sim) + " --dev-root", out), 2) << sim;
    }
    std::string out;
    ASSERT_EQ(run(testsupport::programPath("sim-barcode") + " -h", out), 0);
    for (const char* option : {"--test NUMBER", "1 to 65535", "--lot LOT", "--expiry YYYY-MM", "--link"})
        EXPECT_NE(out.find(option), std::string::npos) << option << " in\n" << out;
    EXPECT_FALSE(exists(roots.devRoot() + "ttyBarcode")) << "--help started a reader";
}

} // namespace simrequesttest
