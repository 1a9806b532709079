#include "device/PwmDriverLinux.h"

#include "core/log.h"
#include "core/platform.h"
#include "device/SysfsAttributes.h"

#include <cmath>

namespace device {

PwmDriverLinux::PwmDriverLinux(std::string nodeName)
    : AbstractPwmDriver(std::move(nodeName)),
      m_chipPath(core::platform::sysfsPath("class/pwm/" + getNodeName()))
{
}

std::string PwmDriverLinux::channelPath(std::uint32_t index) const
{
    return m_chipPath + "/pwm" + std::to_string(index);
}

bool PwmDriverLinux::open()
{
    int count = 0;
    if (!getIntValue(m_chipPath + "/npwm", count) || count < 1 || count > 64)
        return false;
    m_states.assign(static_cast<std::size_t>(count), kUnseen);
    return true;
}

bool PwmDriverLinux::setPwm(std::uint32_t index, std::uint32_t frequency, std::uint32_t duty, bool inversed)
{
    if (index >= m_states.size()) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError, "PwmDriverLinux::setPwm() invalid index %d",
                       static_cast<int>(index));
        return false;
    }
    if (frequency > 10000000u || duty > 100u) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError,
                       "PwmDriverLinux::setPwm() invalid frequency %d or duty cycle %d",
                       static_cast<int>(frequency), static_cast<int>(duty));
        return false;
    }
    const std::string channel = channelPath(index);
    std::uint32_t& state = m_states[index];

    if (state == kUnseen) {
        int enabled = 0;
        // A channel whose enable file reads is exported already (by an earlier
        // run); its state stays unknown until it is switched.
        if (!getIntValue(channel + "/enable", enabled)) {
            if (!setIntValue(m_chipPath + "/export", static_cast<int>(index)))
                return false;
            state = kOff;
        }
    }

    if (frequency == 0) {
        if (state == kOff)
            return true;
        state = kOff;
        return setIntValue(channel + "/enable", 0);
    }

    const double periodNs = 1.0 / frequency * 1000000000.0 + 0.5;
    const auto period = static_cast<long long>(periodNs);
    const auto dutyNs = static_cast<long long>(static_cast<double>(period) / 100.0 * duty);

    // The kernel refuses a duty cycle above the period at every step: when
    // the new period is shorter than the duty cycle now set, the duty cycle
    // goes first.
    int currentDuty = 0;
    if (!getIntValue(channel + "/duty_cycle", currentDuty))
        currentDuty = 0;
    const bool dutyFirst = period < currentDuty;
    if (dutyFirst && !setStringValue(channel + "/duty_cycle", std::to_string(dutyNs)))
        return false;
    if (!setStringValue(channel + "/period", std::to_string(period)))
        return false;
    if (!dutyFirst && !setStringValue(channel + "/duty_cycle", std::to_string(dutyNs)))
        return false;
    if (!setStringValue(channel + "/polarity", inversed ? "inversed" : "normal"))
        return false;
    if (!setIntValue(channel + "/enable", 1))
        return false;
    state = inversed ? kOnInversed : kOnNormal;
    return true;
}

bool PwmDriverLinux::getPwm(std::uint32_t index, std::uint32_t& frequency, std::uint32_t& duty,
                            bool& inversed)
{
    if (index >= m_states.size()) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError, "PwmDriverLinux::getPwm() invalid index %d",
                       static_cast<int>(index));
        return false;
    }
    const std::uint32_t state = m_states[index];
    if (state == kUnseen || state == kOff) {
        frequency = 0;
        duty = 0;
        inversed = false;
        return true;
    }
    const std::string channel = channelPath(index);
    int period = 0;
    int dutyNs = 0;
    if (!getIntValue(channel + "/period", period) || period == -1)
        return false;
    // A zero (or negative) period has no frequency.
    if (period <= 0) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError,
                       "PwmDriverLinux::getPwm() invalid period %d of index %d", period,
                       static_cast<int>(index));
        return false;
    }
    frequency = static_cast<std::uint32_t>(1.0 / (period / 1000000000.0) + 0.5);
    if (getIntValue(channel + "/duty_cycle", dutyNs) && dutyNs >= 0)
        duty = static_cast<std::uint32_t>(static_cast<double>(dutyNs) / period * 100.0 + 0.5);
    else
        duty = 0;
    inversed = state == kOnInversed;
    return true;
}

} // namespace device
