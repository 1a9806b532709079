#include "device/component/peripherals/BuzzerVDD.h"

#include "core/log.h"
#include "device/component/DeviceResource.h"
#include "device/component/peripherals/PeripheralDrivers.h"
#include "util/SharedConstants.h"

#include <chrono>
#include <thread>

namespace device::component {

BuzzerVDD::BuzzerVDD(BuzzerVDDProxyProvider* provider)
    : coreex::CActiveComponent(provider), m_provider(provider), m_delegate(this)
{
}

BuzzerVDD::~BuzzerVDD() = default;

void BuzzerVDD::systemStartInProgressImpl(bool& ok)
{
    m_pwm = findDeviceDriver<AbstractPwmDriver>(
        m_provider ? m_provider->getDriverRegistryProxy().get() : nullptr, util::devname::kBuzzerPwmChip);
    if (m_pwm && !m_pwm->open()) {
        CORE_LOG_ERROR(DEVICE, core::log::kLevelError, "BuzzerVDD::%s PWM chip does not open", __func__);
        m_pwm.reset();
    }
    ok = true;
}

void BuzzerVDD::systemStartedImpl(bool& ok)
{
    ok = false;
    auto service = m_provider ? m_provider->getResourceServiceProxy() : nullptr;
    if (!service)
        return;
    auto proxy = std::make_shared<BuzzerProxy>();
    m_delegate.initProxy(*proxy, kResourceName, m_provider->getScheduler());
    ok = publishDeviceProxy<resource::BuzzerProxy_AddSession>(*service, kResourceName, proxy);
}

void BuzzerVDD::systemShutdownImpl(bool& ok)
{
    if (auto service = m_provider ? m_provider->getResourceServiceProxy() : nullptr)
        withdrawDeviceProxy<resource::BuzzerProxy_DelSession>(*service, kResourceName);
    ok = true;
}

bool BuzzerVDD::beep(const std::uint32_t& onMs, const std::uint32_t& offMs, const std::uint32_t& repetitions,
                     const std::uint32_t& volume)
{
    if (onMs > 2000 || offMs > 2000 || repetitions > 10 || volume > 100)
        return false;
    if (!m_pwm)
        return true;
    bool ok = true;
    for (std::uint32_t i = 0; i < repetitions; ++i) {
        ok &= m_pwm->setPwm(kChannel, kFrequencyHz, volume / 2, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(onMs));
        ok &= m_pwm->setPwm(kChannel, 0, 0, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(offMs));
    }
    ok &= m_pwm->setPwm(kChannel, 0, 0, false);
    return ok;
}

bool BuzzerVDD::click()
{
    return beep(20, 1, 1, 100);
}

} // namespace device::component
