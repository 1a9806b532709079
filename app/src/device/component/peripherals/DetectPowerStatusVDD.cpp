#include "device/component/peripherals/DetectPowerStatusVDD.h"

#include "core/log.h"
#include "core/platform.h"
#include "device/GpioDriverLevelFiles.h"
#include "device/component/DeviceResource.h"
#include "device/component/peripherals/PeripheralDrivers.h"
#include "util/SharedConstants.h"

#include <sys/stat.h>

namespace device::component {

void DetectPowerStatusDelegate::getPowerStatusImpl(
    core::future<DetectPowerStatusProxy::SgetPowerStatus> result)
{
    m_component->holdPowerStatusFuture(result);
}

void DetectPowerStatusDelegate::powerShutDownImpl()
{
    m_component->powerShutDown();
}

DetectPowerStatusVDD::DetectPowerStatusVDD(DetectPowerStatusVDDProxyProvider* provider,
                                           std::uint32_t periodMs)
    : coreex::CActiveComponent(provider), m_provider(provider), m_delegate(this), m_periodMs(periodMs),
      m_worker("DetectPowerStatus", periodMs, [this] { check(); })
{
}

DetectPowerStatusVDD::~DetectPowerStatusVDD()
{
    m_worker.stop();
}

void DetectPowerStatusVDD::systemStartInProgressImpl(bool& ok)
{
    ok = false;
    if (!m_provider)
        return;
    auto* registry = m_provider->getDriverRegistryProxy().get();
    m_gpio = findDeviceDriver<AbstractGpioDriver>(registry, util::devname::kPowerOffDetGpioChip);
    if (m_gpio && !core::platform::kTargetBuild) {
        struct stat st;
        if (::stat(GpioDriverLevelFiles::levelFilePath(m_gpio->getNodeName(), kInputLine).c_str(), &st) != 0)
            GpioDriverLevelFiles::writeLevelFile(m_gpio->getNodeName(), kInputLine, 1);
    }
    if (m_gpio && !m_gpio->open()) {
        CORE_LOG_ERROR(DEVICE, core::log::kLevelError, "DetectPowerStatusVDD::%s GPIO chip does not open",
                       __func__);
        m_gpio.reset();
    }
    if (m_gpio && m_periodMs != 0)
        m_worker.start();
    auto service = m_provider->getResourceServiceProxy();
    if (!service)
        return;
    auto proxy = std::make_shared<DetectPowerStatusProxy>();
    m_delegate.initProxy(*proxy, kResourceName, m_provider->getScheduler());
    ok = publishDeviceProxy<resource::DetectPowerStatusProxy_AddSession>(*service, kResourceName, proxy);
}

void DetectPowerStatusVDD::systemShutdownImpl(bool& ok)
{
    m_worker.stop();
    if (auto service = m_provider ? m_provider->getResourceServiceProxy() : nullptr)
        withdrawDeviceProxy<resource::DetectPowerStatusProxy_DelSession>(*service, kResourceName);
    ok = true;
}

void DetectPowerStatusVDD::holdPowerStatusFuture(core::future<DetectPowerStatusProxy::SgetPowerStatus> result)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending = result;
}

void DetectPowerStatusVDD::powerShutDown()
{
    if (m_gpio)
        m_gpio->setLevel(kOutputLine, 1);
}

void DetectPowerStatusVDD::check()
{
    std::uint8_t level = 1;
    if (!m_gpio || !m_gpio->getLevel(kInputLine, level))
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (level != 0) {
        m_lowCount = 0;
        return;
    }
    ++m_lowCount;
    if (m_lowCount > kLowReadings && m_pending) {
        DetectPowerStatusProxy::SgetPowerStatus status;
        status.powerStatus = true;
        m_pending->set(status);
        m_pending.reset();
        CORE_LOG(DEVICE, core::log::kLevelAny, "DetectPowerStatusVDD::%s power-off requested", __func__);
    }
}

} // namespace device::component
