#pragma once
// Interface of the GPIO drivers: single lines of one chip, addressed by their
// offset 0..31.

#include "device/AbstractDriver.h"

#include <cstdint>

namespace device {

class AbstractGpioDriver : public AbstractDriver
{
public:
    using AbstractDriver::AbstractDriver;

    // Level 0 drives low, any other value high.
    virtual bool setLevel(std::uint32_t index, std::uint8_t level) = 0;
    // The out level is 0 or 1.
    virtual bool getLevel(std::uint32_t index, std::uint8_t& level) = 0;
};

} // namespace device
