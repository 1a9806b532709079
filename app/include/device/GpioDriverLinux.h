#pragma once
// Lines of one GPIO chip through the kernel's character device (libgpiod).
// Lines are requested lazily, one direction each, with the consumer "orv",
// and stay requested until close(). Every operation runs under the driver's
// mutex: monitors on the timer thread and component threads share a driver.
//
// On the instrument the node is anything libgpiod's lookup accepts (a chip
// name, path, label or number). On a host only a chip below BRELANTIS_DEV_ROOT
// is opened, so a test never touches the machine's own GPIO chips; the host
// configuration uses GpioDriverLevelFiles instead (see newGpioChipDriver).

#include "device/AbstractGpioDriver.h"

#include <mutex>

struct gpiod_chip;
struct gpiod_line;

namespace device {

class GpioDriverLinux : public AbstractGpioDriver
{
public:
    static constexpr std::uint32_t kLines = 32;

    explicit GpioDriverLinux(std::string nodeName);

    // Opens the chip unless it is open already.
    bool open() override;
    // Releases every requested line and closes the chip; always true.
    bool close() override;
    bool setLevel(std::uint32_t index, std::uint8_t level) override;
    bool getLevel(std::uint32_t index, std::uint8_t& level) override;

private:
    std::mutex m_mutex;
    gpiod_chip* m_chip = nullptr;
    gpiod_line* m_inputs[kLines] = {};
    gpiod_line* m_outputs[kLines] = {};
};

} // namespace device
