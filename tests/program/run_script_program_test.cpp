// scripts/run as a developer starts it from a terminal ("make run"): the
// simulators, the built-in reader on the bus, a USB stick plugged in and
// pulled, the program, and SIGTERM to the script ending the program in order
// before the simulators stop.
#include "gui_run.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using programtest::within;

// The script on a terminal of its own (a pseudo-terminal whose master this
// object reads), in the given run folder.
class ScriptOnTerminal
{
public:
    explicit ScriptOnTerminal(const std::string& runDir)
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        const std::string slave = ::ptsname(m_master);
        const std::string script = testsupport::sourcePath("scripts/run");
        const std::string bin = testsupport::programPath("brelantis-gui")
                                    .substr(0, testsupport::programPath("brelantis-gui").rfind('/'));
        m_pid = ::fork();
        if (m_pid != 0)
            return;
        // A session of its own, the terminal its controlling terminal.
        ::setsid();
        const int fd = ::open(slave.c_str(), O_RDWR);
        if (fd < 0)
            ::_exit(127);
        ::dup2(fd, 0);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        ::setenv("BRELANTIS_RUN_DIR", runDir.c_str(), 1);
        ::setenv("BRELANTIS_BIN_DIR", bin.c_str(), 1);
        ::unsetenv("DISPLAY");
        ::unsetenv("BRELANTIS_SIMULATORS");
        ::unsetenv("BRELANTIS_EEPROM");
        ::execl("/bin/bash", "bash", script.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ~ScriptOnTerminal()
    {
        // A program the script left behind goes too.
        const pid_t program = programPid();
        if (program > 0 && ::kill(program, 0) == 0)
            ::kill(program, SIGKILL);
        if (m_pid > 0 && !m_ended) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_master >= 0)
            ::close(m_master);
    }

    bool started() const { return m_pid > 0; }
    pid_t pid() const { return m_pid; }
    // The program's process id as the script told it, or 0.
    pid_t programPid()
    {
        const std::string& text = shown();
        const std::string::size_type at = text.find("brelantis-gui started (pid ");
        return at == std::string::npos ? 0 : static_cast<pid_t>(std::atol(text.c_str() + at + 27));
    }
    // What the terminal showed so far (read now).
    const std::string& shown()
    {
        char buffer[4096];
        pollfd pfd{m_master, POLLIN, 0};
        while (::poll(&pfd, 1, 0) > 0 && (pfd.revents & POLLIN) != 0) {
            const ssize_t n = ::read(m_master, buffer, sizeof buffer);
            if (n <= 0)
                break;
            m_shown.append(buffer, static_cast<std::size_t>(n));
        }
        return m_shown;
    }
    // The script's exit status once it has ended (-1 when it did not end in
    // time or not normally); the terminal is read meanwhile.
    int waitForEnd(int timeoutMs)
    {
        int status = 0;
        const bool ended = within(timeoutMs, [&] {
            shown();
            return ::waitpid(m_pid, &status, WNOHANG) == m_pid;
        });
        if (!ended)
            return -1;
        m_ended = true;
        shown();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    int m_master = -1;
    pid_t m_pid = -1;
    bool m_ended = false;
    std::string m_shown;
};

bool exists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

} // namespace

TEST(RunScript, SigtermFromATerminalEndsTheProgramInOrderThenTheSimulators)
{
    testsupport::TempDir folder;
    const std::string run = folder.file("run/");
    ScriptOnTerminal script(run);
    ASSERT_TRUE(script.started());
    const std::string output = run + "brelantis-gui.log";
    ASSERT_TRUE(within(120000,
                       [&] {
                           script.shown();
                           return testsupport::readFile(output).find(programtest::kReady) !=
                                  std::string::npos;
                       }))
        << script.shown() << testsupport::readFile(output);

    // The simulated built-in reader is on the bus, and a kit's code scanned
    // with the tool reaches the home screen as the reader's 35 bytes.
    EXPECT_TRUE(exists(run + "dev/usb/ttyBuiltInBCR"));
    EXPECT_TRUE(exists(run + "dev/ttyBuiltInBCR"));
    ASSERT_EQ(QProcess::execute(QString::fromStdString(testsupport::programPath("sim-barcode")),
                                {"--dev-root", QString::fromStdString(run + "dev/"), "--test", "10001",
                                 "--lot", "LOT00001"}),
              0);
    EXPECT_TRUE(within(60000, [&] {
        return testsupport::readFile(output).find(") valuessize(35)") != std::string::npos;
    })) << testsupport::readFile(output);
    // The log file has the line too while the program runs on: it is
    // written line by line, not a buffer at a time.
    const std::string logFile = run + "data/logs/KovaUV_VIS.log";
    EXPECT_TRUE(within(
        30000, [&] { return testsupport::readFile(logFile).find(") valuessize(35)") != std::string::npos; }));

    // A USB stick plugged in and pulled as the README says: the folder
    // "sda1" on the bus, moved away.
    const std::string stick = run + "dev/usb/sda1";
    ASSERT_TRUE(std::filesystem::create_directory(stick));
    EXPECT_TRUE(within(60000, [&] {
        const std::string log = testsupport::readFile(logFile);
        return log.find("USBMemoryStick recognized on mount point '") != std::string::npos &&
               log.find("/dev/usb/sda1'") != std::string::npos;
    })) << testsupport::readFile(logFile);
    std::filesystem::rename(stick, run + "usb-stick");
    EXPECT_TRUE(within(60000, [&] {
        return testsupport::readFile(logFile).find("unregister USBMemoryStick") != std::string::npos;
    })) << testsupport::readFile(logFile);

    ASSERT_EQ(::kill(script.pid(), SIGTERM), 0);
    EXPECT_EQ(script.waitForEnd(120000), 0) << script.shown();
    const std::string shown = script.shown();
    EXPECT_NE(shown.find("run: brelantis-gui ended (exit code 10"), std::string::npos) << shown;
    const std::string log = testsupport::readFile(logFile);
    EXPECT_NE(log.find("Exiting with ExitCode"), std::string::npos) << log;
    // The terminal shows the script's own lines, one per simulator; the
    // program's lines are in its files.
    for (const char* sim :
         {"measurecell-sim", "sim-lineprinter", "sim-peripheraluc", "sim-barcode", "sim-poweroff"})
        EXPECT_NE(shown.find(std::string("run: ") + sim + " started"), std::string::npos) << sim << shown;
    EXPECT_EQ(shown.find(programtest::kReady), std::string::npos) << shown;
    EXPECT_FALSE(exists(run + "dev/usb/ttyBuiltInBCR"));
}
