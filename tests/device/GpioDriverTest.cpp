#include "device/GpioDriverLevelFiles.h"
#include "device/GpioDriverLinux.h"
#include "device/GpioDriverSimulation.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

TEST(GpioDriverSimulation, KeepsLevelsInMemory)
{
    device::GpioDriverSimulation gpio("GPIO");
    EXPECT_TRUE(gpio.open());
    for (std::uint32_t i = 0; i < 32; ++i) {
        std::uint8_t level = 7;
        ASSERT_TRUE(gpio.getLevel(i, level));
        EXPECT_EQ(level, 0);
    }
    std::uint8_t level = 0;
    EXPECT_TRUE(gpio.setLevel(5, 1));
    EXPECT_TRUE(gpio.getLevel(5, level));
    EXPECT_EQ(level, 1);
    EXPECT_FALSE(gpio.setLevel(32, 1));
    EXPECT_FALSE(gpio.getLevel(32, level));
    EXPECT_TRUE(gpio.close());
}

TEST(GpioDriverLinux, RefusesWithoutChipOrBeyondLine31)
{
    testsupport::HostRoots roots;
    device::GpioDriverLinux gpio("gpiochip9");
    std::uint8_t level = 0;
    EXPECT_FALSE(gpio.getLevel(0, level)); // before open
    EXPECT_FALSE(gpio.setLevel(0, 1));
    EXPECT_FALSE(gpio.open()); // no chip below the device root
    EXPECT_FALSE(gpio.getLevel(32, level));
    EXPECT_TRUE(gpio.close());
}

TEST(GpioDriverLevelFiles, LevelsSetByAnotherProcessAreRead)
{
    testsupport::HostRoots roots;
    std::unique_ptr<device::AbstractGpioDriver> gpio(device::newGpioChipDriver("gpiochip1"));
    std::uint8_t level = 9;
    EXPECT_FALSE(gpio->getLevel(3, level)); // not open
    ASSERT_TRUE(gpio->open());
    ASSERT_TRUE(gpio->getLevel(3, level));
    EXPECT_EQ(level, 0); // no file yet: pulled down

    for (std::uint8_t wanted : {1, 0, 1}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            device::GpioDriverLevelFiles other("gpiochip1");
            const bool ok = other.open() && other.setLevel(3, wanted ? 5 : 0);
            ::_exit(ok ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_TRUE(gpio->getLevel(3, level));
        EXPECT_EQ(level, wanted);
    }
    EXPECT_EQ(testsupport::readFile(device::GpioDriverLevelFiles::levelFilePath("gpiochip1", 3)), "1\n");
    EXPECT_TRUE(gpio->setLevel(4, 1));
    EXPECT_FALSE(gpio->setLevel(32, 1));
    EXPECT_TRUE(gpio->close());
}
