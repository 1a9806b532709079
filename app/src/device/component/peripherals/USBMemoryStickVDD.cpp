#include "device/component/peripherals/USBMemoryStickVDD.h"

#include "core/log.h"
#include "core/platform.h"
#include "core/util/Process.h"
#include "device/component/DeviceNames.h"
#include "device/component/DeviceResource.h"

#include <sys/stat.h>

namespace device::component {

std::mutex USBMemoryStickVDD::s_mountMutex;
std::string USBMemoryStickVDD::s_mountPoint;

USBMemoryStickVDD::USBMemoryStickVDD(USBMemoryStickVDDProxyProvider* provider)
    : coreex::CPassiveComponent(provider), m_provider(provider)
{
}

USBMemoryStickVDD::~USBMemoryStickVDD() = default;

void USBMemoryStickVDD::systemStartInProgressImpl(bool& ok)
{
    ok = false;
    auto service = m_provider ? m_provider->getResourceServiceProxy() : nullptr;
    if (!service)
        return;
    const auto names = configuredDeviceNames(m_provider->getDriverRegistryProxy().get(), "USBMemoryStick");
    ok = registerWithUsbObserver(*service, this, names);
}

void USBMemoryStickVDD::systemShutdownImpl(bool& ok)
{
    std::string resourceName;
    std::string device;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        device = m_device;
    }
    if (!device.empty())
        disconnect(device, resourceName);
    ok = true;
}

std::string USBMemoryStickVDD::mountPoint()
{
    std::lock_guard<std::mutex> lock(s_mountMutex);
    return s_mountPoint;
}

std::string USBMemoryStickVDD::mountPointOf(const std::string& device)
{
    if constexpr (core::platform::kTargetBuild)
        return "/var/volatile/usb/" + device;
    else
        return core::platform::devPath("usb/" + device);
}

bool USBMemoryStickVDD::connect(const std::string& device, std::string& resourceName)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_device.empty() || device.empty() || device.find('/') != std::string::npos)
        return false;
    const std::string point = mountPointOf(device);
    if constexpr (core::platform::kTargetBuild)
        ::mkdir(point.c_str(), 0755);
    // Mounted only on a folder of its own: a link at the mount point would
    // put the stick, and all that is written to it, where the link leads.
    struct stat st
    {
    };
    if (::lstat(point.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
        CORE_LOG_ERROR(DEVICE, core::log::kLevelError, "USBMemoryStickVDD::%s mount point %s is no folder",
                       __func__, point.c_str());
        return false;
    }
    // What the stick holds is data only: no device node, set-id or program
    // on it takes effect.
    if (core::util::Process::execute(
            {"mount", "-o", "rw,nodev,nosuid,noexec", core::platform::devPath(device), point}) != 0) {
        CORE_LOG_ERROR(DEVICE, core::log::kLevelError, "USBMemoryStickVDD::%s mounting %s failed", __func__,
                       device.c_str());
        return false;
    }
    {
        std::lock_guard<std::mutex> mountLock(s_mountMutex);
        s_mountPoint = point;
    }
    m_device = device;
    if (!registerDevice()) {
        core::util::Process::execute({"umount", point});
        std::lock_guard<std::mutex> mountLock(s_mountMutex);
        s_mountPoint.clear();
        m_device.clear();
        return false;
    }
    resourceName = kResourceName;
    return true;
}

bool USBMemoryStickVDD::disconnect(const std::string& device, std::string& resourceName)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_device.empty() || device != m_device)
        return false;
    unregisterDevice();
    core::util::Process::execute({"umount", mountPointOf(device)});
    {
        std::lock_guard<std::mutex> mountLock(s_mountMutex);
        s_mountPoint.clear();
    }
    m_device.clear();
    resourceName = kResourceName;
    return true;
}

bool USBMemoryStickVDD::registerDevice()
{
    auto service = m_provider ? m_provider->getResourceServiceProxy() : nullptr;
    if (!service)
        return false;
    auto proxy = std::make_shared<USBMemoryStickProxy>();
    m_delegate.initProxy(*proxy, kResourceName, m_provider->getScheduler());
    if (!publishDeviceProxy<resource::USBMemoryStickProxy_AddSession>(*service, kResourceName, proxy))
        return false;
    CORE_LOG(DEVICE, core::log::kLevelAny,
             "USBMemoryStickVDD::registerDevice: USBMemoryStick recognized on mount point '%s'",
             mountPointOf(m_device).c_str());
    return true;
}

void USBMemoryStickVDD::unregisterDevice()
{
    CORE_LOG(DEVICE, core::log::kLevelAny, "USBMemoryStickVDD::unregisterDevice: unregister USBMemoryStick");
    if (auto service = m_provider ? m_provider->getResourceServiceProxy() : nullptr)
        withdrawDeviceProxy<resource::USBMemoryStickProxy_DelSession>(*service, kResourceName);
}

} // namespace device::component
