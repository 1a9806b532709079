#include "DevicesLogCapture.h"

#include "device/BacklightDriverLinux.h"
#include "device/E2promDriverLinux.h"
#include "device/GpioDriverLinux.h"
#include "device/SerialDriverLinux.h"

#include <gtest/gtest.h>

// Failures log exactly one line on "DEVICES", naming class, operation and the
// node (not the system's error text) for the serial driver.
TEST(DevicesLog, FailuresWriteOneLineEach)
{
    testsupport::HostRoots roots;
    devicetest::DevicesLogCapture log;

    device::SerialDriverLinux serial("ttyGone");
    std::uint32_t n = 0;
    char c = 0;
    serial.setCommTimeouts(1, 1, 1, 1);
    serial.read(&c, 1, n);
    serial.open();
    device::SerialDriverLinux("").open();
    device::GpioDriverLinux gpio("gpiochip9");
    std::uint8_t level = 0;
    gpio.getLevel(32, level);
    device::E2promDriverLinux("0-0050").read(0, &c, 1); // closed: no line

    EXPECT_EQ(log.text(), "SerialDriverLinux::setCommTimeouts() port not open ttyGone\n"
                          "SerialDriverLinux::read() port not open ttyGone\n"
                          "SerialDriverLinux::open() failed ttyGone\n"
                          "SerialDriverLinux::open() missing path\n"
                          "GpioDriverLinux::getLevel() chip not open or index 32 out of range\n");
}
