// The simulators' command lines and the request files a developer writes
// into the device root from a shell.
#include "cell_rig.h"

#include <cstdio>
#include <fcntl.h>
#include <functional>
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
