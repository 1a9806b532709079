// scripts/run as a developer starts it from a terminal ("make run"): the
// simulators, the built-in reader on the bus, a USB stick plugged in and
// pulled, the program and its window with the tools the terminal names,
// SIGTERM to the script ending the program in order before the simulators
// stop, and Ctrl-C typed on make's terminal reaching the program alone.
#include "gui_run.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using programtest::within;

// The script on a terminal of its own (a pseudo-terminal whose master this
// object reads), in the given run folder: started itself, or by make as
// "make run" starts it (the build taken as done), the terminal's foreground
// process group as a shell gives it to the command it runs.
class ScriptOnTerminal
{
public:
    enum class Start
    {
        kScript,
        kMakeRun,
    };

    // The edition as EDITION names it; none, the script's default. The
    // environment's variables are set besides.
    explicit ScriptOnTerminal(const std::string& runDir, Start start = Start::kScript,
                              const char* edition = nullptr,
                              const std::vector<std::pair<std::string, std::string>>& environment = {})
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        const std::string slave = ::ptsname(m_master);
        const std::string script = testsupport::sourcePath("scripts/run");
        const std::string source = script.substr(0, script.rfind("/scripts/run"));
        const std::string bin = testsupport::programPath("brelantis-gui")
                                    .substr(0, testsupport::programPath("brelantis-gui").rfind('/'));
        m_pid = ::fork();
        if (m_pid != 0)
            return;
        // A session of its own, the terminal its controlling terminal, the
        // interrupt and quit keys' signals as a terminal's shell leaves them.
        ::setsid();
        const int fd = ::open(slave.c_str(), O_RDWR);
        if (fd < 0)
            ::_exit(127);
        ::dup2(fd, 0);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        ::signal(SIGINT, SIG_DFL);
        ::signal(SIGQUIT, SIG_DFL);
        ::setenv("BRELANTIS_RUN_DIR", runDir.c_str(), 1);
        ::setenv("BRELANTIS_BIN_DIR", bin.c_str(), 1);
        // A user's terminal: no display, and neither the platform nor the
        // sanitizer options the test run chooses (the script sets its own).
        ::unsetenv("DISPLAY");
        ::unsetenv("QT_QPA_PLATFORM");
        ::unsetenv("ASAN_OPTIONS");
        ::unsetenv("BRELANTIS_SIMULATORS");
        ::unsetenv("BRELANTIS_EEPROM");
        for (const char* options :
             {"CELL_ARGS", "PRINTER_ARGS", "PERIPHERAL_ARGS", "BARCODE_ARGS", "POWEROFF_ARGS"})
            ::unsetenv(options);
        for (const auto& [name, value] : environment)
            ::setenv(name.c_str(), value.c_str(), 1);
        if (edition != nullptr)
            ::setenv("EDITION", edition, 1);
        else
            ::unsetenv("EDITION");
        ::unsetenv("MAKEFLAGS");
        ::unsetenv("MFLAGS");
        ::unsetenv("MAKELEVEL");
        if (start == Start::kMakeRun)
            ::execlp("make", "make", "--no-print-directory", "-C", source.c_str(), "-o", "build-run",
                     "run", static_cast<char*>(nullptr));
        else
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
    // True once the program's output says it is ready; the terminal is read
    // meanwhile.
    bool waitForReady(const std::string& output)
    {
        return within(120000, [&] {
            shown();
            return testsupport::readFile(output).find(programtest::kReady) != std::string::npos;
        });
    }
    // The terminal's foreground process group.
    pid_t foregroundGroup() const { return ::tcgetpgrp(m_master); }
    // Types the terminal's interrupt character (Ctrl-C).
    bool typeInterrupt() const
    {
        termios settings{};
        if (::tcgetattr(m_master, &settings) != 0)
            return false;
        const char key = static_cast<char>(settings.c_cc[VINTR]);
        return ::write(m_master, &key, 1) == 1;
    }
    // The exit status of the script (or make) once it has ended (-1 when it
    // did not end in time, 128 + the signal when a signal ended it); the
    // terminal is read meanwhile.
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
        return WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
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

// What a tool run on the display prints (empty when it failed).
QByteArray toolOutput(const std::string& display, const QString& tool, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display));
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QByteArray();
    return process.readAllStandardOutput();
}

// The Debian packages scripts/setup installs.
QStringList setupPackages()
{
    const QString text =
        QString::fromStdString(testsupport::readFile(testsupport::sourcePath("scripts/setup")));
    const int start = text.indexOf(QStringLiteral("packages=("));
    const int end = text.indexOf(QLatin1Char(')'), start);
    if (start < 0 || end < 0)
        return {};
    return text.mid(start + 10, end - start - 10)
        .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

} // namespace

TEST(RunScript, SigtermFromATerminalEndsTheProgramInOrderThenTheSimulators)
{
    testsupport::TempDir folder;
    const std::string run = folder.file("run/");
    ScriptOnTerminal script(run);
    ASSERT_TRUE(script.started());
    const std::string output = run + "brelantis-gui.log";
    ASSERT_TRUE(script.waitForReady(output)) << script.shown() << testsupport::readFile(output);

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

    // The window on the script's own display, found, placed and pictured
    // with the tools the terminal names, each with the Debian package that
    // scripts/setup installs.
    const std::string text = script.shown();
    const std::string::size_type at = text.find("the virtual display :");
    ASSERT_NE(at, std::string::npos) << text;
    const std::string display = text.substr(at + 20, text.find('.', at + 20) - at - 20);
    const QStringList packages = setupPackages();
    for (const auto& [tool, package] :
         {std::pair{"x11vnc ", "x11vnc"}, {"xdotool ", "xdotool"}, {"xwd ", "x11-apps"}}) {
        const std::string::size_type line = text.find(tool);
        ASSERT_NE(line, std::string::npos) << tool << text;
        EXPECT_NE(
            text.substr(line, text.find('\n', line) - line).find(std::string("(Debian package ") + package),
            std::string::npos)
            << tool << text;
        EXPECT_TRUE(packages.contains(QString::fromLatin1(package)))
            << package << " not installed by scripts/setup";
    }
    QList<QByteArray> windows;
    ASSERT_TRUE(within(60000,
                       [&] {
                           windows = toolOutput(display, QStringLiteral("xdotool"),
                                                {"search", "--name", "KovaPlus"})
                                         .trimmed()
                                         .split('\n');
                           return !windows.value(0).isEmpty();
                       }))
        << "xdotool finds no window on " << display;
    EXPECT_TRUE(toolOutput(display, QStringLiteral("xdotool"),
                           {"getwindowgeometry", QString::fromLatin1(windows.last())})
                    .contains("Geometry: 480x272"));
    EXPECT_GT(toolOutput(display, QStringLiteral("xwd"),
                         {"-display", QString::fromStdString(display), "-root", "-silent"})
                  .size(),
              480 * 272);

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

// EDITION=vis starts the VIS edition's cell and EEPROM together, so the start
// finds one edition in both; an edition the script does not know is refused
// before anything starts.
TEST(RunScript, EditionVisStartsTheCellAndTheEepromOfTheVisEdition)
{
    testsupport::TempDir folder;
    const std::string run = folder.file("run/");
    {
        ScriptOnTerminal script(run, ScriptOnTerminal::Start::kScript, "vis");
        ASSERT_TRUE(script.started());
        const std::string output = run + "brelantis-gui.log";
        ASSERT_TRUE(script.waitForReady(output)) << script.shown() << testsupport::readFile(output);
        EXPECT_TRUE(within(60000, [&] {
            return testsupport::readFile(output).find("instrumentType in opticalUnit is same with e2prom") !=
                   std::string::npos;
        })) << testsupport::readFile(output);
        EXPECT_NE(testsupport::readFile(run + "measurecell-sim.log").find("(VIS edition"), std::string::npos);
        EXPECT_NE(script.shown().find("run: the VIS edition"), std::string::npos) << script.shown();
        ASSERT_EQ(::kill(script.pid(), SIGTERM), 0);
        EXPECT_EQ(script.waitForEnd(120000), 0) << script.shown();
    }
    const std::string refused = folder.file("refused/");
    ScriptOnTerminal script(refused, ScriptOnTerminal::Start::kScript, "uvvis");
    ASSERT_TRUE(script.started());
    EXPECT_EQ(script.waitForEnd(60000), 2) << script.shown();
    EXPECT_NE(script.shown().find("EDITION must be uv or vis"), std::string::npos) << script.shown();
    EXPECT_FALSE(exists(refused + "dev/ttyCell"));
}

// "make run" hands each simulator the start options of its variable:
// CELL_ARGS=--boot-loader starts the cell in its boot loader, without
// firmware, and the start offers the optical unit's update.
TEST(RunScript, MakeRunPassesTheSimulatorsStartOptions)
{
    testsupport::TempDir folder;
    const std::string run = folder.file("run/");
    ScriptOnTerminal make(run, ScriptOnTerminal::Start::kMakeRun, nullptr, {{"CELL_ARGS", "--boot-loader"}});
    ASSERT_TRUE(make.started());
    const std::string output = run + "brelantis-gui.log";
    EXPECT_TRUE(within(180000,
                       [&] {
                           make.shown();
                           return testsupport::readFile(output).find("optical unit firmware update needed") !=
                                  std::string::npos;
                       }))
        << make.shown() << testsupport::readFile(output);
    EXPECT_NE(testsupport::readFile(run + "measurecell-sim.log").find("in the boot loader"),
              std::string::npos)
        << testsupport::readFile(run + "measurecell-sim.log");
    EXPECT_NE(make.shown().find("run: measurecell-sim started with --boot-loader"), std::string::npos)
        << make.shown();
    const pid_t program = make.programPid();
    ASSERT_GT(program, 0) << make.shown();
    ASSERT_EQ(::kill(program, SIGTERM), 0);
    EXPECT_EQ(make.waitForEnd(120000), 0) << make.shown();
}

// Ctrl-C typed on the terminal of "make run" reaches the program alone: while
// it runs, its process group is the terminal's foreground group, so neither
// make nor the script is interrupted; the program ends in order, the script
// hands the terminal back and make reports success.
TEST(RunScript, CtrlCOnMakeRunsTerminalEndsTheProgramInOrderAndMakeSucceeds)
{
    testsupport::TempDir folder;
    const std::string run = folder.file("run/");
    ScriptOnTerminal make(run, ScriptOnTerminal::Start::kMakeRun);
    ASSERT_TRUE(make.started());
    const std::string output = run + "brelantis-gui.log";
    ASSERT_TRUE(make.waitForReady(output)) << make.shown() << testsupport::readFile(output);
    const pid_t program = make.programPid();
    ASSERT_GT(program, 0) << make.shown();
    EXPECT_TRUE(within(30000, [&] { return make.foregroundGroup() == program; }))
        << "foreground group " << make.foregroundGroup() << ", make " << make.pid() << ", program "
        << program;

    ASSERT_TRUE(make.typeInterrupt());
    EXPECT_EQ(make.waitForEnd(120000), 0) << make.shown();
    const std::string shown = make.shown();
    EXPECT_NE(shown.find("run: brelantis-gui ended (exit code 10"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Error"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Interrupt"), std::string::npos) << shown;
    const std::string log = testsupport::readFile(run + "data/logs/KovaUV_VIS.log");
    EXPECT_NE(log.find("Exiting with ExitCode"), std::string::npos) << log;
    EXPECT_FALSE(exists(run + "dev/usb/ttyBuiltInBCR")) << "the simulators' entries cleared";
}

// Terminal links left in the device root by processes that have gone (a
// simulated PC killed, an earlier run) are cleared before the start: one
// older than the terminal it names now leads to another program's terminal,
// one naming no terminal leads nowhere. A link to a terminal that was open
// before the link was made (a simulated PC started first) stays. The
// program is a stand-in that lists the device root it starts with.
TEST(RunScript, StaleTerminalLinksOfTheDeviceRootAreClearedBeforeTheStart)
{
    testsupport::TempDir folder;
    const std::string run = folder.file("run/");
    const std::string dev = run + "dev/";
    std::filesystem::create_directories(dev);
    const std::string bin = folder.file("bin/");
    ASSERT_TRUE(testsupport::writeFile(bin + "brelantis-gui",
                                       "#!/bin/sh\nls \"$BRELANTIS_DEV_ROOT\" > \"$BRELANTIS_DEV_ROOT/../seen\"\n"
                                       "exit 100\n"));
    std::filesystem::permissions(bin + "brelantis-gui", std::filesystem::perms::owner_all);

    const auto terminal = [] {
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        EXPECT_TRUE(master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0);
        return master;
    };
    const int pc = terminal();
    const int other = terminal();
    ASSERT_EQ(::symlink(::ptsname(pc), (dev + "ttyGadget").c_str()), 0);
    ASSERT_EQ(::symlink(::ptsname(other), (dev + "ttyUSB0").c_str()), 0);
    // Made an hour before the terminal it names was opened.
    const timespec hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (dev + "ttyUSB0").c_str(), hourAgo, AT_SYMLINK_NOFOLLOW), 0);
    ASSERT_EQ(::symlink("/dev/pts/2147483646", (dev + "ttyCell").c_str()), 0);
    ASSERT_EQ(::symlink("ttyGadget", (dev + "ttyAlias").c_str()), 0);

    QProcess script;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("BRELANTIS_RUN_DIR"), QString::fromStdString(run));
    environment.insert(QStringLiteral("BRELANTIS_BIN_DIR"), QString::fromStdString(bin));
    environment.insert(QStringLiteral("BRELANTIS_SIMULATORS"), QString());
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0"));
    script.setProcessEnvironment(environment);
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral("bash"), {QString::fromStdString(testsupport::sourcePath("scripts/run"))});
    ASSERT_TRUE(script.waitForFinished(120000));
    EXPECT_EQ(script.exitCode(), 0) << script.readAll().toStdString();
    EXPECT_EQ(testsupport::readFile(run + "seen"), "ttyAlias\nttyGadget\n");
    ::close(pc);
    ::close(other);
}
