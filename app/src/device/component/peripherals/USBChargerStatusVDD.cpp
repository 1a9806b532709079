#include "device/component/peripherals/USBChargerStatusVDD.h"

#include "core/log.h"
#include "device/component/DeviceNames.h"
#include "device/component/DeviceResource.h"

#include <algorithm>

namespace device::component {

USBChargerStatusVDD::USBChargerStatusVDD(USBChargerStatusVDDProxyProvider* provider)
    : coreex::CPassiveComponent(provider), m_provider(provider)
{
}

void USBChargerStatusVDD::systemStartInProgressImpl(bool& ok)
{
    ok = false;
    auto service = m_provider ? m_provider->getResourceServiceProxy() : nullptr;
    if (!service)
        return;
    const auto names = configuredDeviceNames(m_provider->getDriverRegistryProxy().get(), "USBChargerStatus");
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_names = names;
    }
    ok = registerWithUsbObserver(*service, this, names);
}

void USBChargerStatusVDD::systemShutdownImpl(bool& ok)
{
    auto service = m_provider ? m_provider->getResourceServiceProxy() : nullptr;
    if (!service || !withdrawDeviceProxy<resource::USBChargerStatusProxy_DelSession>(*service, kResourceName))
        CORE_LOG(DEVICE, core::log::kLevelAny,
                 "USBChargerStatusVDD::unregisterProxy: proxy already unregistered previously.");
    ok = true;
}

bool USBChargerStatusVDD::connect(const std::string& device, std::string& resourceName)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (std::find(m_names.begin(), m_names.end(), device) == m_names.end())
        return false;
    resourceName = device;
    return true;
}

bool USBChargerStatusVDD::disconnect(const std::string& device, std::string& resourceName)
{
    resourceName = device;
    return true;
}

} // namespace device::component
