#include "core/platform.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace core::platform;

TEST(Platform, RootsFollowEnvironmentOnHost)
{
    testsupport::HostRoots roots;
    EXPECT_EQ(dataRoot(), roots.dataRoot());
    EXPECT_EQ(dataPath("logs/"), roots.dataRoot() + "logs/");
    EXPECT_EQ(sysfsPath("/class/pwm/pwmchip0"), roots.sysfsRoot() + "class/pwm/pwmchip0");
    EXPECT_EQ(devPath("ttyCell"), roots.devRoot() + "ttyCell");
    EXPECT_EQ(mapInstrumentPath("/media/data/database/database.sqlite"),
              roots.dataRoot() + "database/database.sqlite");
    EXPECT_EQ(mapInstrumentPath("/sys/class/backlight/backlight/brightness"),
              roots.sysfsRoot() + "class/backlight/backlight/brightness");
    EXPECT_EQ(mapInstrumentPath("/media/data"), roots.dataRoot());
    EXPECT_EQ(mapInstrumentPath("/tmp/x"), "/tmp/x");
}

TEST(Platform, RootsDefaultToInstrumentFolders)
{
    testsupport::HostRoots roots;
    ::unsetenv("BRELANTIS_DATA_ROOT");
    ::setenv("BRELANTIS_DEV_ROOT", "", 1);
    EXPECT_EQ(dataRoot(), "/media/data/");
    EXPECT_EQ(devRoot(), "/dev/");
}

TEST(Platform, WithholdsMachineChangingCommandLines)
{
    struct Case
    {
        const char* line;
        bool withheld;
    };
    const Case cases[] = {
        {"sync", false},
        {"shutdown -P 0", true},
        {"reboot", true},
        {"/sbin/reboot -f", true},
        {"hwclock -w --adjfile /tmp/adjtime", true},
        {"mount -o rw /dev/sda1 /media/usb", true},
        {"umount -fl /media/usb", true},
        {"sync; reboot", true},
        {"sync && shutdown -P 0", true},
        {"sudo reboot", true},
        {"echo 1 > /sys/class/backlight/backlight/brightness", true},
        {"echo 8 >/sys/class/backlight/backlight/brightness", true},
        {"echo x >> /dev/ttyS1", true},
        {"echo 1 | tee /sys/class/gpio/export", true},
        {"ls /dev > /dev/null 2>&1", false},
        {"cat /sys/class/udc/ci_hdrc.0/state", false},
        {"echo reboot", false},
        {"cp a.xml /media/data/b.xml", false},
        {"ls -l", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mustWithhold(std::string(c.line)), c.withheld && !kTargetBuild) << c.line;
}

TEST(Platform, WithholdsArgumentVectors)
{
    using V = std::vector<std::string>;
    EXPECT_TRUE(mustWithhold(V{"/bin/mount", "-o", "rw", "/dev/sda1", "/mnt"}) || kTargetBuild);
    EXPECT_TRUE(mustWithhold(V{"dd", "if=x", "of=/dev/mmcblk0"}) || kTargetBuild);
    EXPECT_FALSE(mustWithhold(V{"cp", "/media/data/a", "/tmp/b"}));
    EXPECT_FALSE(mustWithhold(V{}));
}

TEST(Platform, SystemClockIsWithheldOnHost)
{
    if (kTargetBuild)
        GTEST_SKIP() << "the target build sets the clock";
    timespec before{};
    clock_gettime(CLOCK_REALTIME, &before);
    timespec past{1000, 0};
    bool withheld = false;
    EXPECT_TRUE(setSystemClock(past, &withheld));
    EXPECT_TRUE(withheld);
    timespec after{};
    clock_gettime(CLOCK_REALTIME, &after);
    EXPECT_GE(after.tv_sec, before.tv_sec);
}

// A pause asked for by the environment: a whole number of milliseconds, at
// most the bound; anything else asks for none.
TEST(Platform, HostPausesAreWholeNumbersWithinTheirBound)
{
    const struct
    {
        const char* value;
        long pause;
    } cases[] = {{"250", 250}, {"0", 0},   {"99999", 10000}, {"99999999999999999999", 0},
                 {"-5", 0},    {"12a", 0}, {" 250", 0},      {"", 0}};
    for (const auto& c : cases) {
        ::setenv("BRELANTIS_TEST_PAUSE_MS", c.value, 1);
        EXPECT_EQ(hostPauseMs("BRELANTIS_TEST_PAUSE_MS", 10000), c.pause) << '"' << c.value << '"';
    }
    ::unsetenv("BRELANTIS_TEST_PAUSE_MS");
    EXPECT_EQ(hostPauseMs("BRELANTIS_TEST_PAUSE_MS", 10000), 0);
}
