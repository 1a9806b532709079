// The buzzer's limits and pattern, and the power-off detection's count of
// consecutive low readings.

#include "support/periph_rig.h"

#include "device/GpioDriverLevelFiles.h"
#include "device/component/peripherals/BuzzerVDD.h"
#include "device/component/peripherals/DetectPowerStatusVDD.h"

using namespace device::component;
using periphtest::PeriphRig;
using periphtest::value;

namespace {

struct BuzzerRig : PeriphRig
{
    std::string channel() const { return roots.sysfsRoot() + "class/pwm/pwmchip1/pwm0/"; }
    void SetUp() override
    {
        PeriphRig::SetUp();
        const std::string chip = roots.sysfsRoot() + "class/pwm/pwmchip1/";
        ASSERT_TRUE(testsupport::writeFile(chip + "npwm", "1\n"));
        for (const char* file : {"enable", "period", "duty_cycle", "polarity"})
            ASSERT_TRUE(testsupport::writeFile(channel() + file, "0\n"));
        registerDrivers();
    }
};

} // namespace

TEST_F(BuzzerRig, BeepsWithinItsLimitsAndEndsSilent)
{
    auto buzzerProvider = provider<BuzzerVDDProxyProvider>();
    BuzzerVDD buzzer(buzzerProvider.get());
    BuzzerVDDLifeCycleProxy life(scheduler("DriverManagerScheduler"), &buzzer);
    ASSERT_TRUE(passed(life.systemStartInProgress()));
    {
        DeviceLease<resource::BuzzerProxy_ExecuteSession> early(serviceProxy.get(), "BUZZER");
        EXPECT_FALSE(early.isActive()); // published only once the system has started
    }
    ASSERT_TRUE(passed(life.systemStarted()));
    DeviceLease<resource::BuzzerProxy_ExecuteSession> lease(serviceProxy.get(), "BUZZER");
    ASSERT_TRUE(lease.isActive());

    struct Case
    {
        std::uint32_t on, off, repetitions, volume;
        bool accepted;
    };
    const Case cases[] = {
        {50, 10, 1, 100, true},  {2000, 0, 0, 0, true}, {2001, 1, 1, 50, false},
        {1, 2001, 1, 50, false}, {1, 1, 11, 50, false}, {1, 1, 10, 101, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.on << "/" << c.off << "/" << c.repetitions << "/" << c.volume);
        testsupport::writeFile(channel() + "period", "12345\n"); // marks whether the PWM was touched
        EXPECT_EQ(c.accepted, value(lease.proxy()->beep(c.on, c.off, c.repetitions, c.volume)));
        if (c.accepted && c.repetitions > 0) {
            EXPECT_EQ("0", testsupport::readFile(channel() + "enable").substr(0, 1)); // silent at the end
        }
        if (!c.accepted) {
            EXPECT_EQ("12345\n", testsupport::readFile(channel() + "period"));
        }
    }
    EXPECT_TRUE(value(lease.proxy()->click()));
    EXPECT_TRUE(value(lease.proxy()->resume()));
    ASSERT_TRUE(passed(life.systemShutdown()));
}

TEST_F(BuzzerRig, WithoutAPwmChipABeepIsSilentSuccess)
{
    auto buzzerProvider = provider<BuzzerVDDProxyProvider>();
    buzzerProvider->setDriverRegistryProxy(nullptr);
    BuzzerVDD buzzer(buzzerProvider.get());
    EXPECT_TRUE(buzzer.beep(100, 100, 1, 100));
    EXPECT_FALSE(buzzer.beep(100, 100, 11, 100));
}

TEST_F(PeriphRig, PowerOffCountsOnlyAnUnbrokenRunOfLowReadings)
{
    registerDrivers();
    auto powerProvider = provider<DetectPowerStatusVDDProxyProvider>();
    // No worker: the checks below are made by hand.
    DetectPowerStatusVDD power(powerProvider.get(), 0);
    DetectPowerStatusVDDLifeCycleProxy life(scheduler("DriverManagerScheduler"), &power);
    ASSERT_TRUE(passed(life.systemStartInProgress()));
    // The host starts with power good, although no simulator wrote the input.
    EXPECT_EQ(
        "1",
        testsupport::readFile(device::GpioDriverLevelFiles::levelFilePath("gpiochip0", 10)).substr(0, 1));

    DeviceLease<resource::DetectPowerStatusProxy_ExecuteSession> lease(serviceProxy.get(), "RES_DETECTPOWER");
    ASSERT_TRUE(lease.isActive());
    auto replaced = lease.proxy()->getPowerStatus();
    auto status = lease.proxy()->getPowerStatus();
    bool dummy = false;
    EXPECT_TRUE(lease.proxy()->reset().get(dummy, 10000)); // both requests have run
    EXPECT_FALSE(dummy);

    const auto setInput = [](std::uint8_t level) {
        ASSERT_TRUE(device::GpioDriverLevelFiles::writeLevelFile("gpiochip0", 10, level));
    };
    setInput(0);
    for (int i = 0; i < 6; ++i)
        power.check();
    setInput(1);
    power.check(); // a high reading restarts the count
    setInput(0);
    for (int i = 0; i < 6; ++i)
        power.check();
    EXPECT_FALSE(status.isReady());
    power.check(); // the seventh low reading in a row
    ASSERT_TRUE(status.isReady());
    auto answer = value(status);
    EXPECT_TRUE(answer.powerStatus);
    EXPECT_TRUE(answer.errInfo.isOK());
    EXPECT_FALSE(replaced.isReady());

    lease.proxy()->powerShutDown();
    EXPECT_EQ(
        "1",
        testsupport::readFile(device::GpioDriverLevelFiles::levelFilePath("gpiochip0", 11)).substr(0, 1));
    ASSERT_TRUE(passed(life.systemShutdown()));
}

TEST_F(PeriphRig, PowerOffSimulatorStartsWithPowerGood)
{
    periphtest::Simulator sim(roots, "sim-poweroff", "");
    EXPECT_TRUE(periphtest::eventually([&] {
        return testsupport::readFile(device::GpioDriverLevelFiles::levelFilePath("gpiochip0", 10))
                   .substr(0, 1) == "1";
    }));
}
