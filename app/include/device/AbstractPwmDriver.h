#pragma once
// Interface of the PWM drivers: channels of one PWM chip.

#include "device/AbstractDriver.h"

#include <cstdint>

namespace device {

class AbstractPwmDriver : public AbstractDriver
{
public:
    using AbstractDriver::AbstractDriver;

    // Frequency in Hz (0 switches the channel off), duty cycle in percent.
    virtual bool setPwm(std::uint32_t index, std::uint32_t frequency, std::uint32_t duty, bool inversed) = 0;
    virtual bool getPwm(std::uint32_t index, std::uint32_t& frequency, std::uint32_t& duty,
                        bool& inversed) = 0;
};

} // namespace device
