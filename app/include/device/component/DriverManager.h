#pragma once
// The driver manager: owns every Linux driver for the program's lifetime and
// hands them out by module node name, and answers lookups in the device
// configuration ("resources/config/devices_target.xml" on the instrument,
// "resources/config/devices_simulator_linux.xml" on a host).
//
// The configuration maps device keys ("SerialMeasureCell", "LidDet_GpioChip",
// ...) to module node names and lists the device names of hot-plugged devices
// under keys such as "PrinterPort". Lookups and registrations are direct calls
// from any thread, serialised by the manager's mutex.

#include "coreex/CActiveComponent.h"
#include "coreex/configfile.h"
#include "device/AbstractDriver.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace device::component {

class DriverManagerProxyProvider;

// An active component served by "DriverManagerScheduler"; its life-cycle steps
// have nothing to do and report success.
class DriverManager : public coreex::CActiveComponent
{
public:
    // The configuration file of this build, relative to the program's folder.
    static const char* configurationFile();

    explicit DriverManager(DriverManagerProxyProvider* provider = nullptr);
    ~DriverManager() override;

    // Replaces the loaded configuration with the file's (a relative path is
    // taken from the program's folder); false when it cannot be read.
    bool loadConfiguration(const std::string& path);

    // Takes ownership of a heap-allocated driver. A null driver or one without
    // a name is refused and destroyed; otherwise a driver registered earlier
    // under the same name is dropped and this one stored.
    void registerDriverImpl(bool& accepted, AbstractDriver* driver);
    // The driver registered under the name; empty when there is none.
    void getDriverImpl(const std::string& nodeName, std::shared_ptr<AbstractDriver>& driver);
    // The module node name configured for a device key; false and an empty
    // name when the key is not configured.
    bool getModuleNodeNameImpl(const std::string& deviceKey, std::string& nodeName);
    // The device names listed under a key; false and an empty list when none.
    bool getDeviceNamesImpl(const std::string& key, std::vector<std::string>& names);

private:
    std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<AbstractDriver>> m_drivers;
    coreex::configfile m_configuration;
};

} // namespace device::component
