#pragma once
// The driver manager's registry proxy: every operation is a direct call into
// the manager in the caller's thread (the manager locks).

#include "core/scheduler_ref.h"
#include "device/AbstractDriver.h"

#include <memory>
#include <string>
#include <vector>

namespace device::component {

class DriverManager;

class DriverManagerDriverRegistryProxy : public core::proxy_base
{
public:
    DriverManagerDriverRegistryProxy(core::mfcall_scheduler* scheduler, DriverManager* manager)
        : core::proxy_base(scheduler), m_manager(manager)
    {
    }

    // Takes ownership of the driver (see DriverManager::registerDriverImpl).
    void registerDriver(bool& accepted, AbstractDriver* driver);
    void getDriver(const std::string& nodeName, std::shared_ptr<AbstractDriver>& driver);
    bool getModuleNodeName(const std::string& deviceKey, std::string& nodeName);
    bool getDeviceNames(const std::string& key, std::vector<std::string>& names);

private:
    DriverManager* m_manager;
};

} // namespace device::component
