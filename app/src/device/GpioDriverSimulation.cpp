#include "device/GpioDriverSimulation.h"

namespace device {

bool GpioDriverSimulation::setLevel(std::uint32_t index, std::uint8_t level)
{
    if (index >= 32)
        return false;
    m_levels[index] = level;
    return true;
}

bool GpioDriverSimulation::getLevel(std::uint32_t index, std::uint8_t& level)
{
    if (index >= 32)
        return false;
    level = m_levels[index];
    return true;
}

} // namespace device
