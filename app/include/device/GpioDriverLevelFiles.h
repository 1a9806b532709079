#pragma once
// Host stand-in for a GPIO chip whose lines another process drives (a
// simulated measuring cell sets the lid and cuvette lines, a test the
// power-off input). Each line's level lives in its own file
//
//     <BRELANTIS_SYSFS_ROOT>/gpio-levels/<node>/line<index>
//
// holding "0" or "1" (a trailing newline is allowed). A line whose file does
// not exist reads 0, like a pulled-down input. Writers replace the file in one
// rename, so a reader never sees a half-written level.

#include "device/AbstractGpioDriver.h"

namespace device {

class GpioDriverLevelFiles : public AbstractGpioDriver
{
public:
    using AbstractGpioDriver::AbstractGpioDriver;

    // The file of one line; simulators use it to drive the line.
    static std::string levelFilePath(const std::string& node, std::uint32_t index);
    // Writes one line's level file, creating its folder; what setLevel does,
    // for a process that holds no driver.
    static bool writeLevelFile(const std::string& node, std::uint32_t index, std::uint8_t level);

    // Creates the chip's folder.
    bool open() override;
    bool close() override;
    bool setLevel(std::uint32_t index, std::uint8_t level) override;
    bool getLevel(std::uint32_t index, std::uint8_t& level) override;

private:
    bool m_open = false;
};

// The driver for a GPIO chip named in the device configuration: GpioDriverLinux
// on the instrument, GpioDriverLevelFiles on a host. The caller owns it.
AbstractGpioDriver* newGpioChipDriver(const std::string& node);

} // namespace device
