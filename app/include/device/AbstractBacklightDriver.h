#pragma once
// Interface of the display backlight driver, in percent.

#include "device/AbstractDriver.h"

#include <cstdint>

namespace device {

class AbstractBacklightDriver : public AbstractDriver
{
public:
    using AbstractDriver::AbstractDriver;

    virtual bool setBrightness(std::uint32_t percent) = 0;
    virtual bool getBrightness(std::uint32_t& percent) = 0;
};

} // namespace device
