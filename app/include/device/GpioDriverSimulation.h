#pragma once
// GPIO lines kept in memory: 32 level bytes, all 0 at construction. No lock
// (single bytes) and no logging.

#include "device/AbstractGpioDriver.h"

namespace device {

class GpioDriverSimulation : public AbstractGpioDriver
{
public:
    using AbstractGpioDriver::AbstractGpioDriver;

    bool open() override { return true; }
    bool close() override { return true; }
    bool setLevel(std::uint32_t index, std::uint8_t level) override;
    bool getLevel(std::uint32_t index, std::uint8_t& level) override;

private:
    std::uint8_t m_levels[32] = {};
};

} // namespace device
