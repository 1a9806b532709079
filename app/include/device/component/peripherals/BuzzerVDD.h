#pragma once
// The buzzer: a PWM channel switched on and off in a pattern, played on the
// calling thread (the driver-manager scheduler, which it blocks for the
// pattern's length). Publishes "BUZZER" when the system has started.
//
// Chosen here: channel 0 of the "Buzzer_PwmChip" driver at 2700 Hz; the
// volume in percent sets the duty cycle to half of it (100 % = 50 % duty).

#include "coreex/CActiveComponent.h"
#include "device/AbstractPwmDriver.h"
#include "device/component/peripherals/BuzzerProxy.h"
#include "device/component/DeviceVDDProxyProvider.h"

#include <memory>

namespace device::component {

class BuzzerVDD : public coreex::CActiveComponent, public IBuzzerSlot
{
public:
    static constexpr const char* kResourceName = "BUZZER";
    static constexpr std::uint32_t kChannel = 0;
    static constexpr std::uint32_t kFrequencyHz = 2700;

    explicit BuzzerVDD(BuzzerVDDProxyProvider* provider);
    ~BuzzerVDD() override;

    void systemStartInProgressImpl(bool& ok) override;
    void systemStartedImpl(bool& ok) override;
    void systemShutdownImpl(bool& ok) override;

    bool beep(const std::uint32_t& onMs, const std::uint32_t& offMs, const std::uint32_t& repetitions,
              const std::uint32_t& volume) override;
    bool click() override;

    BuzzerDelegate& delegate() { return m_delegate; }

private:
    BuzzerVDDProxyProvider* m_provider;
    BuzzerDelegate m_delegate;
    std::shared_ptr<AbstractPwmDriver> m_pwm;
};

} // namespace device::component
