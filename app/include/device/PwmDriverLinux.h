#pragma once
// PWM channels of one chip through "/sys/class/pwm/<node>" (below
// BRELANTIS_SYSFS_ROOT on a host). No lock: one component uses a driver at a time.

#include "device/AbstractPwmDriver.h"

#include <vector>

namespace device {

class PwmDriverLinux : public AbstractPwmDriver
{
public:
    explicit PwmDriverLinux(std::string nodeName);

    // Reads the channel count (1..64) and forgets every channel's state.
    bool open() override;
    bool close() override { return true; }
    bool setPwm(std::uint32_t index, std::uint32_t frequency, std::uint32_t duty, bool inversed) override;
    // Frequency, duty cycle and polarity of a channel this driver switched on
    // (the frequency read back from the period file); 0, 0, false when off.
    bool getPwm(std::uint32_t index, std::uint32_t& frequency, std::uint32_t& duty, bool& inversed) override;

private:
    enum ChannelState : std::uint32_t
    {
        kUnseen = 0,
        kOff = 1,
        kOnNormal = 2,
        kOnInversed = 3
    };

    std::string channelPath(std::uint32_t index) const;

    std::string m_chipPath;
    std::vector<std::uint32_t> m_states;
};

} // namespace device
