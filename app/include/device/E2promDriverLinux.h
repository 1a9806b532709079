#pragma once
// The instrument's I2C EEPROM through "/sys/bus/i2c/devices/<node>/eeprom"
// (below BRELANTIS_SYSFS_ROOT on a host, where it is a plain file).

#include "device/AbstractE2promDriver.h"

namespace device {

class E2promDriverLinux : public AbstractE2promDriver
{
public:
    explicit E2promDriverLinux(std::string nodeName);

    // Always reopens.
    bool open() override;
    bool close() override;
    bool read(std::uint32_t offset, void* buffer, std::uint32_t count) override;
    bool write(std::uint32_t offset, const void* data, std::uint32_t count) override;

private:
    int m_fd = -1;
};

} // namespace device
