#pragma once
// Runs of the real brelantis-gui for the benchmarks: a temporary data, sysfs
// and device root, the simulated hardware on it, and the program's output
// lines with the time each arrived (seconds since the program was started).

#include "simsupport/SimulatorSupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace benchsupport {

// The folder of the running program: the built programs lie beside it.
inline std::string binDir()
{
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().string() + "/";
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 != 0 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// A fresh temporary folder with data/, sys/ and dev/, removed at the end.
class TempRoots
{
public:
    TempRoots()
    {
        char pattern[] = "/tmp/bench-roots-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        m_dir = made != nullptr ? made : "";
        for (const char* sub : {"/data", "/sys", "/dev"})
            std::filesystem::create_directories(m_dir + sub);
    }
    ~TempRoots()
    {
        std::error_code ec;
        if (!m_dir.empty())
            std::filesystem::remove_all(m_dir, ec);
    }
    TempRoots(const TempRoots&) = delete;
    TempRoots& operator=(const TempRoots&) = delete;

    std::string dataRoot() const { return m_dir + "/data/"; }
    std::string sysfsRoot() const { return m_dir + "/sys/"; }
    std::string devRoot() const { return m_dir + "/dev/"; }

    // The environment of a program on these roots, off screen, software rendered.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("BRELANTIS_DATA_ROOT", QString::fromStdString(dataRoot()));
        env.insert("BRELANTIS_SYSFS_ROOT", QString::fromStdString(sysfsRoot()));
        env.insert("BRELANTIS_DEV_ROOT", QString::fromStdString(devRoot()));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_QUICK_BACKEND", "software");
        env.remove("REBOOT");
        return env;
    }

private:
    std::string m_dir;
};

// Hands "key=value" lines to the simulated cell on the roots and waits until
// it applied them.
inline bool controlCell(const TempRoots& roots, const std::string& lines)
{
    return simsupport::handRequest(roots.devRoot() + "ttyCell.ctl", lines + "\n", 30000) ==
           simsupport::Handed::applied;
}

// The simulated instrument hardware on the roots, ended when it goes.
class Simulators
{
public:
    // All of them, or only the named ones.
    explicit Simulators(const TempRoots& roots,
                        const std::vector<std::string>& names = {"measurecell-sim", "sim-lineprinter",
                                                                 "sim-peripheraluc", "sim-barcode",
                                                                 "sim-poweroff"})
    {
        for (const std::string& name : names) {
            auto sim = std::make_unique<QProcess>();
            sim->setStandardOutputFile(QProcess::nullDevice());
            sim->setStandardErrorFile(QProcess::nullDevice());
            sim->start(QString::fromStdString(binDir() + name),
                       {"--dev-root", QString::fromStdString(roots.devRoot()), "--sysfs-root",
                        QString::fromStdString(roots.sysfsRoot())});
            sim->waitForStarted(10000);
            m_sims.push_back(std::move(sim));
        }
        QElapsedTimer timer;
        timer.start();
        const auto started = [&](const char* name) { return std::count(names.begin(), names.end(), name) != 0; };
        for (const auto& [name, link] : {std::pair{"measurecell-sim", "ttyCell"},
                                         std::pair{"sim-peripheraluc", "ttyPeripheralUc"}})
            while (started(name) && !std::filesystem::exists(roots.devRoot() + link) && timer.elapsed() < 30000)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~Simulators()
    {
        for (auto& sim : m_sims)
            sim->terminate();
        for (auto& sim : m_sims)
            if (!sim->waitForFinished(10000))
                sim->kill();
    }
    Simulators(const Simulators&) = delete;
    Simulators& operator=(const Simulators&) = delete;

private:
    std::vector<std::unique_ptr<QProcess>> m_sims;
};

// One run of brelantis-gui (or another program of the build); its output
// lines with their arrival times.
class ProgramRun
{
public:
    struct Line
    {
        double seconds;
        std::string text;
    };

    explicit ProgramRun(const TempRoots& roots, const std::string& program = "brelantis-gui")
    {
        m_gui.setProcessEnvironment(roots.environment());
        m_gui.setProcessChannelMode(QProcess::MergedChannels);
        m_clock.start();
        m_gui.start(QString::fromStdString(binDir() + program), QStringList());
        m_gui.waitForStarted(20000);
    }
    ~ProgramRun()
    {
        if (m_gui.state() != QProcess::NotRunning) {
            m_gui.kill();
            m_gui.waitForFinished(10000);
        }
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // Reads lines until one holds the text; its time, or a negative value
    // when the program ended or the time ran out first.
    double waitFor(const std::string& text, int timeoutMs = 120000)
    {
        if (const double t = timeOf(text); t >= 0)
            return t;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs && m_gui.state() != QProcess::NotRunning) {
            m_gui.waitForReadyRead(100);
            if (readLines(text))
                return m_lines.back().seconds;
        }
        return -1;
    }

    // Like waitFor, but only lines read after the first `from` count.
    double waitForAfter(std::size_t from, const std::string& text, int timeoutMs = 120000)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            for (std::size_t i = from; i < m_lines.size(); ++i)
                if (m_lines[i].text.find(text) != std::string::npos)
                    return m_lines[i].seconds;
            from = m_lines.size();
            if (timer.elapsed() >= timeoutMs || m_gui.state() == QProcess::NotRunning)
                return -1;
            m_gui.waitForReadyRead(100);
            readLines({});
        }
    }

    // Reads whatever comes for that long, so that the program never waits on
    // a full pipe.
    void readFor(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms && m_gui.state() != QProcess::NotRunning) {
            m_gui.waitForReadyRead(static_cast<int>(std::min<qint64>(200, ms - timer.elapsed() + 1)));
            readLines({});
        }
    }

    // The time of the first line read so far that holds the text, or -1.
    double timeOf(const std::string& text) const
    {
        for (const Line& line : m_lines)
            if (line.text.find(text) != std::string::npos)
                return line.seconds;
        return -1;
    }
    double firstLine() const { return m_lines.empty() ? -1 : m_lines.front().seconds; }

    // Resident memory in MB (VmRSS of /proc/<pid>/status), or -1.
    double residentMB() const
    {
        std::ifstream status("/proc/" + std::to_string(m_gui.processId()) + "/status");
        std::string key;
        while (status >> key) {
            if (key == "VmRSS:") {
                double kB = 0;
                status >> kB;
                return kB * 1024 / 1e6;
            }
            status.ignore(1 << 16, '\n');
        }
        return -1;
    }

    // CPU time the process has used so far (all its threads, user and
    // system), in seconds; -1 when it cannot be read.
    double cpuSeconds() const
    {
        std::ifstream stat("/proc/" + std::to_string(m_gui.processId()) + "/stat");
        std::string text;
        std::getline(stat, text);
        // The fields after the command name, which may hold spaces.
        const auto close = text.rfind(')');
        if (close == std::string::npos)
            return -1;
        std::istringstream fields(text.substr(close + 2));
        std::string field;
        unsigned long long utime = 0, stime = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i == 14)
                utime = std::stoull(field);
            else if (i == 15)
                stime = std::stoull(field);
        }
        return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
    }

    // SIGTERM and the wait for the ordered end; the exit code, -1 when it did not end.
    int terminate()
    {
        if (m_gui.state() != QProcess::NotRunning)
            ::kill(static_cast<pid_t>(m_gui.processId()), SIGTERM);
        QElapsedTimer timer;
        timer.start();
        while (m_gui.state() != QProcess::NotRunning && timer.elapsed() < 60000) {
            m_gui.waitForFinished(200);
            readLines({});
        }
        if (m_gui.state() != QProcess::NotRunning || m_gui.exitStatus() != QProcess::NormalExit)
            return -1;
        return m_gui.exitCode();
    }

    const std::vector<Line>& lines() const { return m_lines; }

private:
    // True when a line read now holds the text.
    bool readLines(const std::string& text)
    {
        bool found = false;
        while (m_gui.canReadLine()) {
            const double now = m_clock.nsecsElapsed() / 1e9;
            std::string line = m_gui.readLine().toStdString();
            if (!line.empty() && line.back() == '\n')
                line.pop_back();
            m_lines.push_back({now, std::move(line)});
            if (!text.empty() && m_lines.back().text.find(text) != std::string::npos) {
                found = true;
                break;
            }
        }
        return found;
    }

    QElapsedTimer m_clock;
    QProcess m_gui;
    std::vector<Line> m_lines;
};

} // namespace benchsupport
