#pragma once
// A simulated measuring cell on a real pseudo-terminal, with the drivers and
// the cell adapter a test talks to it through.

#include "support/event_wait.h"
#include "device/GpioDriverLevelFiles.h"
#include "device/SerialDriverLinux.h"
#include "device/component/DriverManager.h"
#include "device/component/DriverManagerDriverRegistryProxy.h"
#include "device/component/cell/MeasureCellVDDAdapter.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace celltest {

class CellRig
{
public:
    explicit CellRig(const std::string& mode = "normal", const std::string& edition = "uv")
    {
        const std::string program = testsupport::programPath("measurecell-sim");
        const std::string dev = m_roots.devRoot();
        const std::string sys = m_roots.sysfsRoot();
        m_pid = ::fork();
        if (m_pid == 0) {
            ::execl(program.c_str(), program.c_str(), "--dev-root", dev.c_str(), "--sysfs-root", sys.c_str(),
                    "--mode", mode.c_str(), "--edition", edition.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // The simulator links its line once it answers; a loaded machine may
        // take long to start it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        struct stat st;
        while (::lstat((dev + "ttyCell").c_str(), &st) != 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (::lstat((dev + "ttyCell").c_str(), &st) != 0)
            ADD_FAILURE() << "the simulated cell did not link " << dev << "ttyCell within 60 s";
        m_manager.loadConfiguration(testsupport::sourcePath("resources/config/devices_simulator_linux.xml"));
        m_registry =
            std::make_shared<device::component::DriverManagerDriverRegistryProxy>(nullptr, &m_manager);
        bool accepted = false;
        m_registry->registerDriver(accepted, new device::SerialDriverLinux("ttyCell"));
        m_registry->registerDriver(accepted, new device::GpioDriverLevelFiles("gpiochip2"));
        m_registry->registerDriver(accepted, new device::GpioDriverLevelFiles("gpiochip3"));
        adapter = std::make_unique<device::component::MeasureCellVDDAdapter>(m_registry);
    }

    ~CellRig()
    {
        adapter.reset();
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
        }
    }

    // Waits until the simulator has ended by itself; true when it did.
    bool simulatorEnds(int timeoutMs) { return pollUntilEnd(timeoutMs); }
    void terminateSimulator()
    {
        if (m_pid > 0)
            ::kill(m_pid, SIGTERM);
    }

    // Hands "key=value" lines to the simulator and waits until it took them.
    bool control(const std::string& lines)
    {
        return testsupport::controlSimulator(m_roots.devRoot() + "ttyCell.ctl", lines);
    }

    // Every command line the simulated cell received, in order.
    std::vector<std::string> commands() const
    {
        std::vector<std::string> lines;
        std::istringstream in(testsupport::readFile(m_roots.devRoot() + "ttyCell.log"));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    std::string lastCommand() const
    {
        const std::vector<std::string> lines = commands();
        return lines.empty() ? std::string() : lines.back();
    }

    const testsupport::HostRoots& roots() const { return m_roots; }
    const std::shared_ptr<device::component::DriverManagerDriverRegistryProxy>& registry() const
    {
        return m_registry;
    }

    std::unique_ptr<device::component::MeasureCellVDDAdapter> adapter;

private:
    bool pollUntilEnd(int timeoutMs)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (m_pid > 0) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return true;
            }
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    testsupport::HostRoots m_roots;
    pid_t m_pid = -1;
    device::component::DriverManager m_manager;
    std::shared_ptr<device::component::DriverManagerDriverRegistryProxy> m_registry;
};

// Polls `step` until it reports done or the time runs out.
template <typename Step> bool pollUntil(Step step, int timeoutMs = testsupport::kEventWaitMs, int periodMs = 50)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        if (step())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(periodMs));
    }
    return false;
}

// The first answer the cell gives to the command just sent, however late it
// comes: true for its acknowledgement, false for anything else; empty when
// none came within the event wait. A read that found the line silent for its
// own bound is read again: a stalled simulator answers late.
inline std::optional<bool> firstAnswer(const std::function<bool(bool& noReply)>& read)
{
    bool noReply = true;
    bool ok = false;
    if (!pollUntil([&] {
            ok = read(noReply);
            return !noReply;
        }))
        return std::nullopt;
    return ok;
}

inline std::optional<bool> firstAck(device::component::MeasureCellVDDAdapter& adapter)
{
    return firstAnswer([&](bool& noReply) { return adapter.readAckReply(noReply); });
}

} // namespace celltest
