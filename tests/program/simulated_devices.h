#pragma once
// The simulated instrument hardware as the run script starts it: the
// measuring cell, line printer, peripheral microcontroller, barcode reader
// and power-off input, each on the dev and sysfs roots of a HostRoots.
// Ended (SIGTERM, then waited for) when the object goes; a test may stop one
// and start it again.

#include "support/testsupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace programtest {

// Further command-line arguments of a simulator, by program name.
using SimulatorArguments = std::map<std::string, QStringList>;

class SimulatedDevices
{
public:
    explicit SimulatedDevices(const testsupport::HostRoots& roots, SimulatorArguments arguments = {})
        : m_roots(roots), m_arguments(std::move(arguments))
    {
        for (const char* name :
             {"measurecell-sim", "sim-lineprinter", "sim-peripheraluc", "sim-barcode", "sim-poweroff"})
            launch(name);
        // The serial devices the program opens at start.
        for (const char* link : {"ttyCell", "ttyPeripheralUc"})
            waitForLink(link);
    }

    ~SimulatedDevices()
    {
        for (auto& [name, sim] : m_sims)
            sim->terminate();
        for (auto& [name, sim] : m_sims)
            if (!sim->waitForFinished(10000))
                sim->kill();
    }

    SimulatedDevices(const SimulatedDevices&) = delete;
    SimulatedDevices& operator=(const SimulatedDevices&) = delete;

    // Ends one simulator with SIGTERM (it removes its link) and waits for it.
    bool stop(const std::string& name)
    {
        auto it = m_sims.find(name);
        if (it == m_sims.end())
            return false;
        it->second->terminate();
        const bool ended = it->second->waitForFinished(10000);
        m_sims.erase(it);
        return ended;
    }

    // Starts one simulator again and waits for its link below the device root.
    bool restart(const std::string& name, const std::string& link)
    {
        launch(name);
        return waitForLink(link);
    }

private:
    void launch(const std::string& name)
    {
        auto sim = std::make_unique<QProcess>();
        sim->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        sim->setStandardOutputFile(QProcess::nullDevice());
        QStringList arguments{"--dev-root", QString::fromStdString(m_roots.devRoot()), "--sysfs-root",
                              QString::fromStdString(m_roots.sysfsRoot())};
        if (auto extra = m_arguments.find(name); extra != m_arguments.end())
            arguments << extra->second;
        sim->start(QString::fromStdString(testsupport::programPath(name)), arguments);
        sim->waitForStarted(10000);
        m_sims[name] = std::move(sim);
    }

    // A loaded machine may take long to start a simulator.
    bool waitForLink(const std::string& link)
    {
        QElapsedTimer timer;
        timer.start();
        while (!std::filesystem::exists(m_roots.devRoot() + link) && timer.elapsed() < 60000)
            QThread::msleep(50);
        return std::filesystem::exists(m_roots.devRoot() + link);
    }

    const testsupport::HostRoots& m_roots;
    SimulatorArguments m_arguments;
    std::map<std::string, std::unique_ptr<QProcess>> m_sims;
};

} // namespace programtest
