#pragma once
// Display backlight in percent through "/sys/class/backlight/backlight/"
// (below BRELANTIS_SYSFS_ROOT on a host). Always named "backlight".

#include "device/AbstractBacklightDriver.h"

namespace device {

class BacklightDriverLinux : public AbstractBacklightDriver
{
public:
    BacklightDriverLinux();

    // Reads max_brightness; a maximum of 0 or less fails (no scale to set).
    bool open() override;
    // Forgets the maximum.
    bool close() override;
    bool setBrightness(std::uint32_t percent) override;
    // A value this driver set reads back as the percentage it was given.
    bool getBrightness(std::uint32_t& percent) override;

private:
    std::string m_brightnessPath;
    std::string m_actualPath;
    std::string m_maxPath;
    int m_maximum = -1;
    std::uint32_t m_lastPercent = 0;
    int m_lastRaw = -1;
};

} // namespace device
