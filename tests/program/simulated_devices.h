#pragma once
// The simulated instrument hardware as the run script starts it: the
// measuring cell, line printer, peripheral microcontroller, barcode reader
// and power-off input, each on the dev and sysfs roots of a HostRoots.
// Ended (SIGTERM, then waited for) when the object goes.

#include "support/testsupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <filesystem>
#include <memory>
#include <vector>

namespace programtest {

class SimulatedDevices
{
public:
    explicit SimulatedDevices(const testsupport::HostRoots& roots)
    {
        for (const char* name :
             {"measurecell-sim", "sim-lineprinter", "sim-peripheraluc", "sim-barcode", "sim-poweroff"}) {
            auto sim = std::make_unique<QProcess>();
            sim->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            sim->setStandardOutputFile(QProcess::nullDevice());
            sim->start(QString::fromStdString(testsupport::programPath(name)),
                       {"--dev-root", QString::fromStdString(roots.devRoot()), "--sysfs-root",
                        QString::fromStdString(roots.sysfsRoot())});
            sim->waitForStarted(10000);
            m_sims.push_back(std::move(sim));
        }
        // The serial devices the program opens at start.
        QElapsedTimer timer;
        timer.start();
        for (const char* link : {"ttyCell", "ttyPeripheralUc"})
            while (!std::filesystem::exists(roots.devRoot() + link) && timer.elapsed() < 20000)
                QThread::msleep(50);
    }

    ~SimulatedDevices()
    {
        for (auto& sim : m_sims)
            sim->terminate();
        for (auto& sim : m_sims)
            if (!sim->waitForFinished(10000))
                sim->kill();
    }

    SimulatedDevices(const SimulatedDevices&) = delete;
    SimulatedDevices& operator=(const SimulatedDevices&) = delete;

private:
    std::vector<std::unique_ptr<QProcess>> m_sims;
};

} // namespace programtest
