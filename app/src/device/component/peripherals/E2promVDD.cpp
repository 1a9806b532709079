#include "device/component/peripherals/E2promVDD.h"

#include "core/log.h"
#include "device/component/DeviceResource.h"
#include "device/component/peripherals/PeripheralDrivers.h"
#include "util/SharedConstants.h"

namespace device::component {

E2promVDD::E2promVDD(E2promVDDProxyProvider* provider)
    : coreex::CActiveComponent(provider), m_provider(provider), m_delegate(this)
{
}

E2promVDD::~E2promVDD()
{
    if (m_driver)
        m_driver->close();
}

void E2promVDD::systemStartInProgressImpl(bool& ok)
{
    ok = false;
    if (!m_provider)
        return;
    m_driver = findDeviceDriver<AbstractE2promDriver>(m_provider->getDriverRegistryProxy().get(),
                                                      util::devname::kE2prom);
    if (m_driver && !m_driver->open()) {
        CORE_LOG_ERROR(DEVICE, core::log::kLevelError, "E2promVDD::%s EEPROM does not open", __func__);
        m_driver.reset();
    }
    auto service = m_provider->getResourceServiceProxy();
    if (!service)
        return;
    auto proxy = std::make_shared<E2promProxy>();
    m_delegate.initProxy(*proxy, kResourceName, m_provider->getScheduler());
    ok = publishDeviceProxy<resource::E2promProxy_AddSession>(*service, kResourceName, proxy);
}

void E2promVDD::systemShutdownImpl(bool& ok)
{
    if (auto service = m_provider ? m_provider->getResourceServiceProxy() : nullptr)
        withdrawDeviceProxy<resource::E2promProxy_DelSession>(*service, kResourceName);
    ok = true;
}

bool E2promVDD::read(std::uint32_t offset, std::uint8_t* buffer, std::uint32_t length)
{
    return m_driver && m_driver->read(offset, buffer, length);
}

bool E2promVDD::write(std::uint32_t offset, const std::uint8_t* data, std::uint32_t length)
{
    return m_driver && m_driver->write(offset, data, length);
}

} // namespace device::component
