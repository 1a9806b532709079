#pragma once
// The driver manager's registry proxy: every operation is a direct call into
// the manager in the caller's thread (the manager locks).

#include "device/AbstractDriver.h"

#include <memory>
#include <string>
#include <vector>

namespace core {
class mfcall_scheduler;
}

namespace device::component {

class DriverManager;

class DriverManagerDriverRegistryProxy
{
public:
    DriverManagerDriverRegistryProxy(core::mfcall_scheduler* scheduler, DriverManager* manager)
        : m_scheduler(scheduler), m_manager(manager)
    {
    }

    // Takes ownership of the driver (see DriverManager::registerDriverImpl).
    void registerDriver(bool& accepted, AbstractDriver* driver);
    void getDriver(const std::string& nodeName, std::shared_ptr<AbstractDriver>& driver);
    bool getModuleNodeName(const std::string& deviceKey, std::string& nodeName);
    bool getDeviceNames(const std::string& key, std::vector<std::string>& names);

    core::mfcall_scheduler* getScheduler() const { return m_scheduler; }

private:
    core::mfcall_scheduler* m_scheduler;
    DriverManager* m_manager;
};

} // namespace device::component
