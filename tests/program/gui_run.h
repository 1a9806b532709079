#pragma once
// One run of the real brelantis-gui with the simulated hardware, on the
// roots of a HostRoots.

#include "simulated_devices.h"
#include "support/PtyFixture.h"
#include "support/testsupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <csignal>
#include <functional>
#include <string>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace programtest {

inline constexpr char kReady[] = "SetupDelegatePlugin::systemIsReady:  OK!";

// The program in a process group of its own, ended with the test. In the
// test's group, a stopped program would be hung up (SIGHUP) by the kernel
// once that group is left without a parent outside it, as when the shell
// that started the run ends while a test holds the program stopped.
class ProgramProcess : public QProcess
{
protected:
    void setupChildProcess() override
    {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    }
};

// The bound of a wait for one step of the program, which ends at the step:
// on two stalled cores a start's connect with the cell alone took 90 s.
inline constexpr int kProgramStepMs = 180000;

// Polls the condition until it holds, at most timeoutMs.
inline bool within(int timeoutMs, const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(50);
    }
    return true;
}

// The program programs the PC's line raw when it opens it.
inline bool programmedRaw(const devicetest::PtyDevice& pc)
{
    termios tio{};
    return ::tcgetattr(pc.master(), &tio) == 0 && (tio.c_lflag & ICANON) == 0;
}

// One run of the program: started on the data root of the HostRoots that
// exist when it is made, asked to end with SIGTERM once it is ready.
class GuiRun
{
public:
    // On the X display when one is named (a testsupport::PrivateDisplay),
    // else on no screen at all; with the environment's variables set besides;
    // started by the wrapper's command line when one is given (strace with
    // its fault injection), "{data}" in it standing for the data root.
    explicit GuiRun(const testsupport::HostRoots& roots, const QStringList& arguments = {},
                    SimulatorArguments simulatorArguments = {}, const std::string& display = {},
                    const std::vector<std::pair<QString, QString>>& environment = {},
                    const QStringList& wrapper = {})
        : m_devices(roots, std::move(simulatorArguments)), m_log(roots.dataRoot() + "logs/KovaUV_VIS.log")
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : environment)
            env.insert(name, value);
        if (!env.contains("DBUS_SESSION_BUS_ADDRESS"))
            env.insert("DBUS_SESSION_BUS_ADDRESS", testsupport::kNoSessionBus);
        if (display.empty()) {
            env.insert("QT_QPA_PLATFORM", "offscreen");
        } else {
            env.insert("QT_QPA_PLATFORM", "xcb");
            env.insert("DISPLAY", QString::fromStdString(display));
            // The X keyboard library hands strndup shorter buffers than its
            // limit, which strict string checks take for an overflow.
            env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":strict_string_checks=0");
        }
        env.remove("REBOOT");
        m_gui.setProcessEnvironment(env);
        m_gui.setProcessChannelMode(QProcess::MergedChannels);
        const QString program = QString::fromStdString(testsupport::programPath("brelantis-gui"));
        if (wrapper.isEmpty()) {
            m_gui.start(program, arguments);
        } else {
            QStringList line = wrapper.mid(1);
            line.replaceInStrings("{data}", QString::fromStdString(roots.dataRoot()));
            m_gui.start(wrapper.front(), line + QStringList{program} + arguments);
        }
    }

    ~GuiRun()
    {
        if (m_gui.state() != QProcess::NotRunning) {
            m_gui.kill();
            m_gui.waitForFinished(10000);
        }
    }

    // Waits until the program's output (its standard-output log sink) holds
    // the text (that many times). The log file is checked after the end,
    // when the logger has written it out.
    bool waitForOutput(const std::string& text, int timeoutMs = kProgramStepMs, std::size_t occurrences = 1)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            m_output += m_gui.readAll().toStdString();
            if (count(text) >= occurrences)
                return true;
            if (ended())
                return false;
            m_gui.waitForReadyRead(200);
        }
        return false;
    }

    // Reads the program's output until the condition (which may look at
    // it) holds; false when it does not in time or the program ends first.
    bool readUntil(const std::function<bool()>& condition, int timeoutMs = kProgramStepMs)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            m_output += m_gui.readAll().toStdString();
            if (condition())
                return true;
            if (timer.elapsed() >= timeoutMs || ended())
                return false;
            m_gui.waitForReadyRead(200);
        }
    }

    // Reads the program's output for that long (or until it ends), so that
    // it never waits on a full pipe meanwhile.
    void readFor(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        for (qint64 left = ms; left > 0 && m_gui.state() != QProcess::NotRunning;
             left = ms - timer.elapsed()) {
            m_gui.waitForReadyRead(static_cast<int>(std::min<qint64>(left, 200)));
            m_output += m_gui.readAll().toStdString();
        }
    }

    // Sends the signal (unless the program has already ended) and answers
    // the exit code (-1 when it did not end).
    int terminate(int signal = SIGTERM)
    {
        const pid_t pid = static_cast<pid_t>(m_gui.processId());
        if (m_gui.state() != QProcess::NotRunning && pid > 0) {
            ::kill(pid, signal);
            if (!m_gui.waitForFinished(kProgramStepMs)) {
                m_output += m_gui.readAll().toStdString(); // what it did after the signal
                return -1;
            }
        }
        m_output += m_gui.readAll().toStdString();
        if (m_gui.exitStatus() != QProcess::NormalExit)
            return -1;
        return m_gui.exitCode();
    }

    // Waits for the program to end by itself and answers its exit code (-1
    // when it did not end in time).
    int waitForEnd(int timeoutMs = kProgramStepMs)
    {
        // A program that has ended already is not waited for.
        if (m_gui.state() != QProcess::NotRunning && !m_gui.waitForFinished(timeoutMs))
            return -1;
        if (m_gui.exitStatus() != QProcess::NormalExit)
            return -1;
        m_output += m_gui.readAll().toStdString();
        return m_gui.exitCode();
    }

    // Occurrences of the text in the output read so far.
    std::size_t count(const std::string& text) const
    {
        std::size_t n = 0;
        for (auto at = m_output.find(text); at != std::string::npos;
             at = m_output.find(text, at + text.size()))
            ++n;
        return n;
    }
    // Reads what the program wrote meanwhile.
    const std::string& collectOutput()
    {
        m_output += m_gui.readAll().toStdString();
        return m_output;
    }

    std::string log() const { return testsupport::readFile(m_log); }
    const std::string& output() const { return m_output; }
    bool started() { return m_gui.waitForStarted(20000); }
    qint64 pid() const { return m_gui.processId(); }
    SimulatedDevices& devices() { return m_devices; }

private:
    // Whether the program has ended; the first time, the output says how, so
    // that a wait it cut short names the end (a signal leaves no log line).
    bool ended()
    {
        if (m_gui.state() != QProcess::NotRunning)
            return false;
        if (!m_endNoted) {
            m_endNoted = true;
            m_output += m_gui.readAll().toStdString();
            m_output +=
                m_gui.exitStatus() == QProcess::CrashExit
                    ? "\n[test] the program ended by signal " + std::to_string(m_gui.exitCode()) + "\n"
                    : "\n[test] the program ended with exit code " + std::to_string(m_gui.exitCode()) + "\n";
        }
        return true;
    }

    programtest::SimulatedDevices m_devices;
    std::string m_log;
    ProgramProcess m_gui;
    std::string m_output;
    bool m_endNoted = false;
};

} // namespace programtest
