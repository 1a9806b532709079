#include "support/event_wait.h"
#include "support/testsupport.h"

#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

bool exists(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

bool waitFor(bool wanted, const std::string& path)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(testsupport::kEventWaitMs);
    while (exists(path) != wanted) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace

// A simulator started by the run script ends when the script goes, even when
// nobody sends it a signal, and removes its link on the way out.
TEST(Simulators, StopWhenTheirParentGoes)
{
    testsupport::HostRoots roots;
    const std::string link = roots.devRoot() + "ttyUSB0";
    const pid_t parent = ::fork();
    ASSERT_GE(parent, 0);
    if (parent == 0) {
        const pid_t sim = ::fork();
        if (sim == 0) {
            const std::string program = testsupport::programPath("sim-lineprinter");
            std::string devRoot = roots.devRoot(), sysfsRoot = roots.sysfsRoot();
            ::execl(program.c_str(), program.c_str(), "--dev-root", devRoot.c_str(), "--sysfs-root",
                    sysfsRoot.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::_exit(waitFor(true, link) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(parent, &status, 0), parent);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the simulator never linked its terminal";
    EXPECT_TRUE(waitFor(false, link)) << "the simulator outlived its parent";
}
