#include "device/component/DriverManager.h"

#include "core/log.h"
#include "core/platform.h"
#include "device/component/DriverManagerProxyProvider.h"

namespace device::component {

const char* DriverManager::configurationFile()
{
    return core::platform::kTargetBuild ? "resources/config/devices_target.xml"
                                        : "resources/config/devices_simulator_linux.xml";
}

DriverManager::DriverManager(DriverManagerProxyProvider* provider) : coreex::CActiveComponent(provider)
{
    loadConfiguration(configurationFile());
}

DriverManager::~DriverManager() = default;

bool DriverManager::loadConfiguration(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_configuration.clear();
    if (!m_configuration.load(path, false)) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError, "DriverManager::loadConfiguration() cannot read %s",
                       path.c_str());
        return false;
    }
    return true;
}

void DriverManager::registerDriverImpl(bool& accepted, AbstractDriver* driver)
{
    std::unique_ptr<AbstractDriver> owned(driver);
    accepted = false;
    if (!owned || owned->getNodeName().empty())
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string name = owned->getNodeName();
    m_drivers[name] = std::shared_ptr<AbstractDriver>(std::move(owned));
    accepted = true;
}

void DriverManager::getDriverImpl(const std::string& nodeName, std::shared_ptr<AbstractDriver>& driver)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    driver.reset();
    if (nodeName.empty())
        return;
    if (auto it = m_drivers.find(nodeName); it != m_drivers.end())
        driver = it->second;
}

bool DriverManager::getModuleNodeNameImpl(const std::string& deviceKey, std::string& nodeName)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    nodeName.clear();
    return m_configuration.getString(deviceKey, nodeName) && !nodeName.empty();
}

bool DriverManager::getDeviceNamesImpl(const std::string& key, std::vector<std::string>& names)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    names.clear();
    return m_configuration.getStringList(key, names);
}

} // namespace device::component
