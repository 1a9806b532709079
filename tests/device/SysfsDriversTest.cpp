#include "device/BacklightDriverLinux.h"
#include "device/E2promDriverLinux.h"
#include "device/PwmDriverLinux.h"
#include "device/SysfsAttributes.h"

#include "support/testsupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// A fake sysfs tree below the test's BRELANTIS_SYSFS_ROOT.
struct FakeSysfs : ::testing::Test
{
    testsupport::HostRoots roots;

    std::string path(const std::string& relative) const { return roots.sysfsRoot() + relative; }
    void put(const std::string& relative, const std::string& contents) const
    {
        fs::create_directories(fs::path(path(relative)).parent_path());
        ASSERT_TRUE(writeFile(path(relative), contents));
    }
    std::string get(const std::string& relative) const { return readFile(path(relative)); }
};

struct PwmFixture : FakeSysfs
{
    const std::string chip = "class/pwm/pwmchip0/";
    device::PwmDriverLinux pwm{"pwmchip0"};

    void SetUp() override
    {
        put(chip + "npwm", "2\n");
        put(chip + "export", "");
        for (const char* file : {"enable", "period", "duty_cycle", "polarity"})
            put(chip + "pwm0/" + file, "0\n");
        ASSERT_TRUE(pwm.open());
    }
};

} // namespace

TEST_F(FakeSysfs, AttributeFilesReadAndWriteWholeValues)
{
    put("a/value", "  42\n");
    put("a/letters", "abc\n");
    put("a/huge", "99999999999\n");
    std::string text;
    int value = -1;
    int error = -1;
    EXPECT_TRUE(device::getStringValue("/sys/a/value", text, &error)); // instrument path, mapped
    EXPECT_EQ(text, "  42\n");
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(device::getIntValue(path("a/value"), value));
    EXPECT_EQ(value, 42);
    for (const char* file : {"a/letters", "a/huge"}) {
        value = -1;
        EXPECT_TRUE(device::getIntValue(path(file), value)) << file;
        EXPECT_EQ(value, 0) << file;
    }
    put("a/empty", "");
    EXPECT_FALSE(device::getStringValue(path("a/empty"), text));
    EXPECT_FALSE(device::getStringValue(path("a/missing"), text, &error));
    EXPECT_EQ(error, ENOENT);

    EXPECT_TRUE(device::setIntValue(path("a/value"), 7));
    EXPECT_EQ(get("a/value"), "7");
    EXPECT_FALSE(device::setStringValue(path("a/missing"), "1", &error));
    EXPECT_EQ(error, ENOENT);
}

TEST_F(FakeSysfs, PwmOpenAcceptsOneToSixtyFourChannels)
{
    struct Case
    {
        const char* npwm;
        bool ok;
    };
    for (const Case& c : {Case{"0\n", false}, Case{"65\n", false}, Case{"64\n", true}, Case{"1", true}}) {
        put("class/pwm/pwmchip3/npwm", c.npwm);
        device::PwmDriverLinux pwm("pwmchip3");
        EXPECT_EQ(pwm.open(), c.ok) << c.npwm;
        std::uint32_t f, d;
        bool inv;
        EXPECT_EQ(pwm.getPwm(c.ok ? 0 : 1, f, d, inv), c.ok) << c.npwm;
    }
    device::PwmDriverLinux missing("nochip");
    EXPECT_FALSE(missing.open());
}

TEST_F(PwmFixture, SetPwmWritesPeriodDutyPolarityEnable)
{
    struct Case
    {
        std::uint32_t frequency, duty;
        bool inversed;
        const char* period;
        const char* dutyNs;
        const char* polarity;
    };
    const Case cases[] = {
        {1000, 50, false, "1000000", "500000", "normal"},
        {3, 10, true, "333333333", "33333333", "inversed"},
        {10000000, 100, false, "100", "100", "normal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency);
        put(chip + "pwm0/duty_cycle", "0\n");
        ASSERT_TRUE(pwm.setPwm(0, c.frequency, c.duty, c.inversed));
        EXPECT_EQ(get(chip + "pwm0/period"), c.period);
        EXPECT_EQ(get(chip + "pwm0/duty_cycle"), c.dutyNs);
        EXPECT_EQ(get(chip + "pwm0/polarity"), c.polarity);
        EXPECT_EQ(get(chip + "pwm0/enable"), "1");
        std::uint32_t f = 0, d = 0;
        bool inv = !c.inversed;
        ASSERT_TRUE(pwm.getPwm(0, f, d, inv));
        EXPECT_EQ(f, c.frequency);
        EXPECT_EQ(d, c.duty);
        EXPECT_EQ(inv, c.inversed);
    }
    EXPECT_FALSE(pwm.setPwm(0, 10000001, 50, false));
    EXPECT_FALSE(pwm.setPwm(0, 1000, 101, false));
    EXPECT_FALSE(pwm.setPwm(2, 1000, 50, false));
    EXPECT_EQ(get(chip + "pwm0/period"), "100"); // the refused calls wrote nothing
}

TEST_F(PwmFixture, SwitchingOffWritesEnableOnce)
{
    ASSERT_TRUE(pwm.setPwm(0, 1000, 50, false));
    ASSERT_TRUE(pwm.setPwm(0, 0, 0, false));
    EXPECT_EQ(get(chip + "pwm0/enable"), "0");
    put(chip + "pwm0/enable", "untouched");
    EXPECT_TRUE(pwm.setPwm(0, 0, 0, false));
    EXPECT_EQ(get(chip + "pwm0/enable"), "untouched");
    std::uint32_t f = 9, d = 9;
    bool inv = true;
    EXPECT_TRUE(pwm.getPwm(0, f, d, inv));
    EXPECT_EQ(f, 0u);
    EXPECT_EQ(d, 0u);
    EXPECT_FALSE(inv);
}

TEST_F(PwmFixture, AnUnexportedChannelIsExportedFirst)
{
    // pwm1 has no files: the driver exports it (the fake kernel creates nothing).
    EXPECT_FALSE(pwm.setPwm(1, 1000, 50, false));
    EXPECT_EQ(get(chip + "export"), "1");
}

TEST_F(PwmFixture, DutyCycleNeverExceedsThePeriodWhileWriting)
{
    // The period file is made unwritable (a folder) so that the test sees
    // which of the two files the driver writes first.
    struct Case
    {
        const char* dutyBefore;
        const char* dutyAfter;
    };
    // Period 100000 ns (10 kHz) below the current duty cycle: duty first.
    // Period 100000 ns above the current duty cycle: period first, so the
    // duty cycle is not reached.
    for (const Case& c : {Case{"500000\n", "50000"}, Case{"500\n", "500\n"}}) {
        fs::remove(path(chip + "pwm0/period"));
        fs::create_directories(path(chip + "pwm0/period"));
        put(chip + "pwm0/duty_cycle", c.dutyBefore);
        EXPECT_FALSE(pwm.setPwm(0, 10000, 50, false));
        EXPECT_EQ(get(chip + "pwm0/duty_cycle"), c.dutyAfter);
    }
}

TEST_F(PwmFixture, AZeroPeriodReadsBackAsFailure)
{
    ASSERT_TRUE(pwm.setPwm(0, 1000, 50, false));
    put(chip + "pwm0/period", "0\n");
    std::uint32_t f, d;
    bool inv;
    EXPECT_FALSE(pwm.getPwm(0, f, d, inv));
}

TEST_F(FakeSysfs, BacklightScalesPercentToTheMaximum)
{
    const std::string dir = "class/backlight/backlight/";
    put(dir + "max_brightness", "7\n");
    put(dir + "brightness", "0\n");
    put(dir + "actual_brightness", "0\n");
    device::BacklightDriverLinux backlight;
    EXPECT_EQ(backlight.getNodeName(), "backlight");
    EXPECT_FALSE(backlight.setBrightness(50)); // not open
    ASSERT_TRUE(backlight.open());

    ASSERT_TRUE(backlight.setBrightness(100));
    EXPECT_EQ(get(dir + "brightness"), "7");
    ASSERT_TRUE(backlight.setBrightness(50));
    EXPECT_EQ(get(dir + "brightness"), "4");
    EXPECT_FALSE(backlight.setBrightness(101));

    std::uint32_t percent = 0;
    put(dir + "actual_brightness", "4\n");
    ASSERT_TRUE(backlight.getBrightness(percent));
    EXPECT_EQ(percent, 50u);               // what was set reads back unchanged
    put(dir + "actual_brightness", "2\n"); // changed by another program
    ASSERT_TRUE(backlight.getBrightness(percent));
    EXPECT_EQ(percent, 29u);
    put(dir + "actual_brightness", "-1\n");
    EXPECT_FALSE(backlight.getBrightness(percent));

    EXPECT_TRUE(backlight.close());
    EXPECT_FALSE(backlight.getBrightness(percent));

    // A zero maximum gives no scale: open fails instead of dividing by zero.
    put(dir + "max_brightness", "0\n");
    EXPECT_FALSE(backlight.open());
    EXPECT_FALSE(backlight.getBrightness(percent));
}

TEST_F(FakeSysfs, EepromReadsAndWritesExactRanges)
{
    const std::string file = "bus/i2c/devices/0-0050/eeprom";
    std::string image(256, '\0');
    for (int i = 0; i < 256; ++i)
        image[i] = static_cast<char>(i);
    put(file, image);

    device::E2promDriverLinux eeprom("0-0050");
    unsigned char buf[32] = {};
    EXPECT_FALSE(eeprom.read(0, buf, 4)); // closed
    ASSERT_TRUE(eeprom.open());
    ASSERT_TRUE(eeprom.read(240, buf, 16));
    EXPECT_EQ(buf[0], 240);
    EXPECT_EQ(buf[15], 255);
    EXPECT_FALSE(eeprom.read(240, buf, 32)); // only 16 left

    const unsigned char data[3] = {0xDE, 0xAD, 0x01};
    ASSERT_TRUE(eeprom.write(10, data, 3));
    ASSERT_TRUE(eeprom.open()); // reopens
    ASSERT_TRUE(eeprom.read(9, buf, 5));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 5), std::string("\x09\xDE\xAD\x01\x0D", 5));
    EXPECT_TRUE(eeprom.close());
    EXPECT_FALSE(eeprom.write(0, data, 1));

    device::E2promDriverLinux missing("1-0051");
    EXPECT_FALSE(missing.open());
}
