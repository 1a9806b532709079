#pragma once
// The measuring cell on a host system: the simulated cell of tools/ on
// "ttyCell" with its GPIO lines, the cell's resource handler and the
// measuring-cell component started until the cell is idle, so that
// "RES_MEASURECELL" can be leased through the rig's serviceProxy. CellParts
// adds them to any PeriphRig, as EepromParts adds the EEPROM.

#include "device/GpioDriverLevelFiles.h"
#include "device/SerialDriverLinux.h"
#include "device/component/cell/MeasureCellDelegate.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "device/component/cell/MeasureCellVDD.h"
#include "device/component/cell/MeasureCellVDDProxyProvider.h"
#include "support/periph_rig.h"

#include <sstream>
#include <unistd.h>

namespace periphtest {

struct CellParts
{
    // The simulator's edition: "uv" or "vis".
    std::string edition = "uv";
    std::string devRoot;
    std::unique_ptr<Simulator> sim;
    std::unique_ptr<device::component::MeasureCellVDDProxyProvider> provider;
    std::unique_ptr<device::component::MeasureCellVDD> cell;
    std::unique_ptr<device::component::MeasureCellVDDLifeCycleProxy> life;

    void start(PeriphRig& rig)
    {
        devRoot = rig.roots.devRoot();
        sim = std::make_unique<Simulator>(rig.roots, "measurecell-sim", "ttyCell",
                                          std::vector<std::string>{"--edition", edition});
        ASSERT_TRUE(sim->linked());
        bool accepted = false;
        rig.registry->registerDriver(accepted, new device::SerialDriverLinux("ttyCell"));
        rig.registry->registerDriver(accepted, new device::GpioDriverLevelFiles("gpiochip2"));
        rig.registry->registerDriver(accepted, new device::GpioDriverLevelFiles("gpiochip3"));
        if (resource::ResourceHandlerManager::findHandler(
                resource::MeasureCellProxy_Session::getResourceType()) == nullptr)
            resource::ResourceHandlerManager::registerHandler(
                new resource::MeasureCellProxy_ResourceHandler());
        provider = rig.provider<device::component::MeasureCellVDDProxyProvider>();
        cell = std::make_unique<device::component::MeasureCellVDD>(provider.get());
        life = std::make_unique<device::component::MeasureCellVDDLifeCycleProxy>(
            rig.scheduler("DriverManagerScheduler"), cell.get());
        ASSERT_TRUE(PeriphRig::passed(life->systemStartInProgress()));
        // A connect that fails on a loaded machine is tried again each second.
        ASSERT_TRUE(
            cell->delegate() &&
            eventually([&] { return cell->delegate()->state() == device::component::eMeasureCellStateIdle; },
                       60000));
    }
    void stop()
    {
        if (life)
            PeriphRig::passed(life->systemShutdown());
    }

    // The received command lines that begin with code, in order.
    std::vector<std::string> commands(const std::string& code) const
    {
        std::vector<std::string> lines;
        std::istringstream in(testsupport::readFile(devRoot + "ttyCell.log"));
        for (std::string line; std::getline(in, line);)
            if (line.compare(0, code.size(), code) == 0)
                lines.push_back(line);
        return lines;
    }
    // Hands "key=value" lines to the simulated cell and waits until it took them.
    bool control(const std::string& lines) const
    {
        return testsupport::controlSimulator(devRoot + "ttyCell.ctl", lines);
    }
};

} // namespace periphtest
