#include "device/component/DriverManagerDriverRegistryProxy.h"

#include "device/component/DriverManager.h"

namespace device::component {

void DriverManagerDriverRegistryProxy::registerDriver(bool& accepted, AbstractDriver* driver)
{
    m_manager->registerDriverImpl(accepted, driver);
}

void DriverManagerDriverRegistryProxy::getDriver(const std::string& nodeName,
                                                 std::shared_ptr<AbstractDriver>& driver)
{
    m_manager->getDriverImpl(nodeName, driver);
}

bool DriverManagerDriverRegistryProxy::getModuleNodeName(const std::string& deviceKey, std::string& nodeName)
{
    return m_manager->getModuleNodeNameImpl(deviceKey, nodeName);
}

bool DriverManagerDriverRegistryProxy::getDeviceNames(const std::string& key, std::vector<std::string>& names)
{
    return m_manager->getDeviceNamesImpl(key, names);
}

} // namespace device::component
