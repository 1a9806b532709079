#pragma once
// Interface of the EEPROM driver: byte ranges at an offset.

#include "device/AbstractDriver.h"

#include <cstdint>

namespace device {

class AbstractE2promDriver : public AbstractDriver
{
public:
    using AbstractDriver::AbstractDriver;

    // Each succeeds only when exactly count bytes were transferred.
    virtual bool read(std::uint32_t offset, void* buffer, std::uint32_t count) = 0;
    virtual bool write(std::uint32_t offset, const void* data, std::uint32_t count) = 0;
};

} // namespace device
