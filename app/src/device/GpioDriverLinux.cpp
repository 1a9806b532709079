#include "device/GpioDriverLinux.h"

#include "core/log.h"
#include "core/platform.h"

#include <gpiod.h>

namespace device {

namespace gpio_linux_detail {
constexpr const char* kConsumer = "orv";
}

GpioDriverLinux::GpioDriverLinux(std::string nodeName) : AbstractGpioDriver(std::move(nodeName)) {}

bool GpioDriverLinux::open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_chip)
        return true;
    if constexpr (core::platform::kTargetBuild)
        m_chip = gpiod_chip_open_lookup(getNodeName().c_str());
    else
        m_chip = gpiod_chip_open(core::platform::devPath(getNodeName()).c_str());
    if (!m_chip) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError, "GpioDriverLinux::open() failed to open GPIO chip %s",
                       getNodeName().c_str());
        return false;
    }
    return true;
}

bool GpioDriverLinux::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (std::uint32_t i = 0; i < kLines; ++i) {
        // libgpiod hands out one line object per offset; release it once.
        if (m_inputs[i])
            gpiod_line_release(m_inputs[i]);
        if (m_outputs[i] && m_outputs[i] != m_inputs[i])
            gpiod_line_release(m_outputs[i]);
        m_inputs[i] = nullptr;
        m_outputs[i] = nullptr;
    }
    if (m_chip) {
        gpiod_chip_close(m_chip);
        m_chip = nullptr;
    }
    return true;
}

bool GpioDriverLinux::getLevel(std::uint32_t index, std::uint8_t& level)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_chip || index >= kLines) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError,
                       "GpioDriverLinux::getLevel() chip not open or index %d out of range",
                       static_cast<int>(index));
        return false;
    }
    if (!m_inputs[index]) {
        gpiod_line* line = gpiod_chip_get_line(m_chip, index);
        if (!line) {
            CORE_LOG_ERROR(DEVICES, core::log::kLevelError,
                           "GpioDriverLinux::getLevel() failed to get line with index %d",
                           static_cast<int>(index));
            return false;
        }
        if (gpiod_line_request_input(line, gpio_linux_detail::kConsumer) < 0) {
            // The same line object may be held as an output: releasing it
            // here would drop that request too.
            if (m_outputs[index] != line)
                gpiod_line_release(line);
            CORE_LOG_ERROR(DEVICES, core::log::kLevelError,
                           "GpioDriverLinux::getLevel() failed to request input with index %d",
                           static_cast<int>(index));
            return false;
        }
        m_inputs[index] = line;
    }
    const int value = gpiod_line_get_value(m_inputs[index]);
    if (value < 0) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError,
                       "GpioDriverLinux::getLevel() failed to get input value for index %d",
                       static_cast<int>(index));
        return false;
    }
    level = value > 0 ? 1 : 0;
    return true;
}

bool GpioDriverLinux::setLevel(std::uint32_t index, std::uint8_t level)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_chip || index >= kLines) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError,
                       "GpioDriverLinux::setLevel() chip not open or index %d out of range",
                       static_cast<int>(index));
        return false;
    }
    const int value = level ? 1 : 0;
    if (!m_outputs[index]) {
        gpiod_line* line = gpiod_chip_get_line(m_chip, index);
        if (!line) {
            CORE_LOG_ERROR(DEVICES, core::log::kLevelError,
                           "GpioDriverLinux::setLevel() failed to get line with index %d",
                           static_cast<int>(index));
            return false;
        }
        if (gpiod_line_request_output(line, gpio_linux_detail::kConsumer, value) < 0) {
            if (m_inputs[index] != line)
                gpiod_line_release(line);
            CORE_LOG_ERROR(DEVICES, core::log::kLevelError,
                           "GpioDriverLinux::setLevel() failed to request output with index %d",
                           static_cast<int>(index));
            return false;
        }
        m_outputs[index] = line;
    }
    if (gpiod_line_set_value(m_outputs[index], value) < 0) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError,
                       "GpioDriverLinux::setLevel() failed to set output value of index %d",
                       static_cast<int>(index));
        return false;
    }
    return true;
}

} // namespace device
