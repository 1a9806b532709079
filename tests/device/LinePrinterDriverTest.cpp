#include "device/component/peripherals/LinePrinterActiveDriver.h"

#include "device/GpioDriverSimulation.h"
#include "device/SerialDriverLinux.h"
#include "device/component/DriverManager.h"
#include "device/component/DriverManagerDriverRegistryProxy.h"
#include "device/component/peripherals/PrinterL43.h"

#include "FakeSerialDriver.h"
#include "core/FrameBuffer.h"
#include "support/PtyFixture.h"
#include "support/logcapture.h"
#include "support/simulator.h"
#include "support/testsupport.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using device::component::DriverManager;
using device::component::DriverManagerDriverRegistryProxy;
using device::component::ELinePrinterType;
using device::component::LinePrinterActiveDriver;
using devicetest::FakeSerialDriver;

namespace {

// The simulated line printer of tools/, started for one test.
class SimulatedPrinter
{
public:
    SimulatedPrinter(const testsupport::HostRoots& roots, std::vector<std::string> args)
        : m_devRoot(roots.devRoot()), m_sim(roots, "sim-lineprinter", "ttyUSB0", std::move(args))
    {
    }

    bool linked() const { return m_sim.linked(); }
    // Stops it with SIGTERM; its exit status.
    int stop() { return m_sim.stop(); }
    std::string record() const { return testsupport::readFile(m_devRoot + "ttyUSB0.record"); }
    // Waits until the record holds at least `size` bytes.
    bool recorded(std::size_t size, int timeoutMs = 20000) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (record().size() < size) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

private:
    std::string m_devRoot;
    testsupport::Simulator m_sim;
};

struct PrinterOverPty : ::testing::Test
{
    testsupport::HostRoots roots;
    DriverManager manager;
    DriverManagerDriverRegistryProxy registry{nullptr, &manager};

    void SetUp() override
    {
        bool accepted = false;
        registry.registerDriver(accepted, new device::SerialDriverLinux("ttyUSB0"));
        ASSERT_TRUE(accepted);
    }
};

struct PrinterOverFake : ::testing::Test
{
    DriverManager manager;
    DriverManagerDriverRegistryProxy registry{nullptr, &manager};
    FakeSerialDriver* serial = new FakeSerialDriver("ttyFake");
    LinePrinterActiveDriver driver;

    void SetUp() override
    {
        bool accepted = false;
        registry.registerDriver(accepted, serial);
        ASSERT_TRUE(accepted);
        ASSERT_TRUE(driver.open(registry, "ttyFake"));
    }
    void TearDown() override { driver.close(); }
};

} // namespace

TEST_F(PrinterOverPty, IdentifiesEveryModel)
{
    struct Case
    {
        std::vector<std::string> args;
        ELinePrinterType type;
    };
    const Case cases[] = {
        {{"--model", "USB-L17"}, device::component::eLinePrinterTypeUSBL17},
        {{"--model", "L-41"}, device::component::eLinePrinterTypeL41},
        {{"--model", "L-43"}, device::component::eLinePrinterTypeL43},
        {{"--model", "L-47"}, device::component::eLinePrinterTypeL47},
        {{"--model", "L-47 "}, device::component::eLinePrinterTypeOther},
        {{"--model", "L-43", "--mode", "split"}, device::component::eLinePrinterTypeL43},
        {{"--mode", "silent"}, device::component::eLinePrinterTypeNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        SimulatedPrinter printer(roots, c.args);
        ASSERT_TRUE(printer.linked());
        LinePrinterActiveDriver driver;
        ASSERT_TRUE(driver.open(registry, "ttyUSB0"));
        EXPECT_TRUE(driver.isOpen());
        EXPECT_EQ(driver.identifyPrinter(), c.type);
        driver.close();
        EXPECT_FALSE(driver.isOpen());
        EXPECT_EQ(printer.stop(), 0);
        EXPECT_FALSE(printer.linked()); // the simulator removes its link
    }
}

TEST_F(PrinterOverPty, PrintsAndQueriesByteForByte)
{
    SimulatedPrinter printer(roots, {"--model", "L-43", "--firmware", "V2.05", "--serial", "SN-77"});
    LinePrinterActiveDriver driver;
    ASSERT_TRUE(driver.open(registry, "ttyUSB0"));
    ASSERT_EQ(driver.identifyPrinter(), device::component::eLinePrinterTypeL43);
    device::component::PrinterL43 model(&driver);
    std::string value;
    ASSERT_TRUE(model.getFirmwareVersion(value));
    EXPECT_EQ(value, "V2.05");
    ASSERT_TRUE(model.getSerialNumber(value));
    EXPECT_EQ(value, "SN-77");
    ASSERT_TRUE(model.setCodePage('4'));
    ASSERT_TRUE(model.printText("\u0417\u0434\u0440\u0430\u0432\u0441\u0442\u0432\u0443\u0439, \u044F!"));
    core::FrameBuffer image(8, 2, 4);
    std::fill(image.data(), image.data() + image.byteSize(), 0xFF);
    std::fill(image.row(1), image.row(1) + 4 * 4, 0x00); // left half of row 1 black
    ASSERT_TRUE(model.printFramebuffer(image));
    const std::string expected("I2\r\nI3\r\nI4\r\n"
                               "\x1b"
                               "CS4\r\n"
                               "\xC7\xE4\xF0\xE0\xE2\xF1\xF2\xE2\xF3\xE9, \xFF!\r\n"
                               "\x1bg00\r\n"
                               "\x1bg"
                               "f0\r\n"
                               "\x1bg\r\n");
    // Stopped only once it has taken every byte: what is still in the line
    // when it ends is never recorded.
    EXPECT_TRUE(printer.recorded(expected.size()));
    driver.close();
    printer.stop();

    EXPECT_EQ(printer.record(), expected);
}

TEST_F(PrinterOverPty, QueriesWithoutQuotedValuesFail)
{
    SimulatedPrinter printer(roots, {"--model", "L-43", "--mode", "unquoted"});
    LinePrinterActiveDriver driver;
    ASSERT_TRUE(driver.open(registry, "ttyUSB0"));
    device::component::PrinterL43 model(&driver);
    std::string value = "kept";
    EXPECT_FALSE(model.getFirmwareVersion(value));
    EXPECT_FALSE(model.getSerialNumber(value));
    EXPECT_EQ(value, "kept");
    EXPECT_EQ(driver.identifyPrinter(), device::component::eLinePrinterTypeOther);
    driver.close();
}

TEST(LinePrinterActiveDriver, OpenNeedsARegisteredSerialDriver)
{
    testsupport::HostRoots roots;
    DriverManager manager;
    DriverManagerDriverRegistryProxy registry(nullptr, &manager);
    LinePrinterActiveDriver driver;
    driver.close(); // without open: returns at once
    EXPECT_FALSE(driver.open(registry, "ttyUSB0"));
    bool accepted = false;
    registry.registerDriver(accepted, new device::GpioDriverSimulation("GPIO"));
    EXPECT_FALSE(driver.open(registry, "GPIO")); // not a serial driver
    registry.registerDriver(accepted, new device::SerialDriverLinux("ttyUSB0"));
    EXPECT_FALSE(driver.open(registry, "ttyUSB0")); // no such terminal
    EXPECT_FALSE(driver.isOpen());
}

TEST_F(PrinterOverFake, LateRepliesNeverAnswerTheNextCommand)
{
    // The first command's answer comes after its waiter gave up, while the
    // waiter still holds its future: it is dropped when the next command goes.
    {
        core::future<std::string> first = driver.sendCommand("I3\r\n");
        std::string line;
        EXPECT_FALSE(first.get(line, 50));
        serial->receive("I3 A \"late\"\r\n");
        ASSERT_TRUE(serial->waitUntilReadOut());
        core::future<std::string> second = driver.sendCommand("I4\r\n");
        serial->receive("I4 A \"right\"\r\n");
        ASSERT_TRUE(second.get(line, 5000));
        EXPECT_EQ(line, "I4 A \"right\"");
    }
    // Without any future held, a line is discarded at once.
    serial->receive("unasked\r\n");
    ASSERT_TRUE(serial->waitUntilReadOut());
    core::future<std::string> third = driver.sendCommand("I2\r\n");
    serial->receive("I2 A \"L-47\"\r\n");
    std::string line;
    ASSERT_TRUE(third.get(line, 5000));
    EXPECT_EQ(line, "I2 A \"L-47\"");
    EXPECT_EQ(serial->written(), "I3\r\nI4\r\nI2\r\n");
}

TEST_F(PrinterOverFake, QueueKeepsTheNewestTenReplies)
{
    core::future<std::string> reply = driver.sendCommand("I3\r\n");
    for (int i = 0; i < 11; ++i)
        serial->receive("r" + std::to_string(i) + "\r\n");
    ASSERT_TRUE(serial->waitUntilReadOut());
    std::string line;
    for (int i = 1; i < 11; ++i) {
        ASSERT_TRUE(driver.readReply(line));
        EXPECT_EQ(line, "r" + std::to_string(i));
    }
}

TEST_F(PrinterOverFake, AFailedCommandWriteTimesOutLikeNoAnswer)
{
    serial->failWrites = true;
    core::future<std::string> reply = driver.sendCommand("I2\r\n");
    serial->receive("I2 A \"L-43\"\r\n");
    std::string line;
    EXPECT_FALSE(reply.get(line, 300));
    EXPECT_FALSE(driver.write("x"));
    EXPECT_TRUE(driver.write(""));
}

TEST_F(PrinterOverFake, AFailingPortIsReadWithPauses)
{
    serial->failReads = true;
    const int before = serial->readCalls;
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    // Backing off (50, 100, 200, 400 ms ...) allows only a handful of reads
    // per second; a spinning reader would make thousands.
    EXPECT_LT(serial->readCalls - before, 20);
    serial->failReads = false;
    core::future<std::string> reply = driver.sendCommand("I2\r\n");
    serial->receive("I2 A \"L-41\"\r\n");
    std::string line;
    EXPECT_TRUE(reply.get(line, 5000)); // reads resume once the port works
}

TEST_F(PrinterOverFake, OpeningAnOpenDriverRestartsItsReader)
{
    ASSERT_TRUE(driver.open(registry, "ttyFake"));
    EXPECT_EQ(serial->opens, 2);
    core::future<std::string> reply = driver.sendCommand("I2\r\n");
    serial->receive("I2 A \"L-43\"\r\n");
    std::string line;
    ASSERT_TRUE(reply.get(line, 5000));
    EXPECT_EQ(line, "I2 A \"L-43\"");
}

// The printer's terminal goes while the line is open: the reader notices it,
// logs it once and ends instead of polling the dead line; the driver counts
// as closed, and opening it again once a printer is back works.
TEST_F(PrinterOverPty, PrinterGoneWhileOpenEndsTheReaderAndReopens)
{
    testsupport::ChannelLogCapture capture(core::log::log_channel_DEVICE(), "printer");
    LinePrinterActiveDriver driver;
    {
        devicetest::PtyDevice printer(roots.devRoot(), "ttyUSB0");
        ASSERT_TRUE(driver.open(registry, "ttyUSB0"));
        EXPECT_TRUE(driver.isOpen());
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (capture.text().find("serial line ttyUSB0 lost") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(driver.isOpen());
    EXPECT_FALSE(driver.write("I2\r\n"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::string log = capture.text();
    EXPECT_EQ(log.find("lost"), log.rfind("lost")) << log;
    ASSERT_NE(log.find("serial line ttyUSB0 lost"), std::string::npos) << log;

    SimulatedPrinter printer(roots, {"--model", "L-43"});
    ASSERT_TRUE(driver.open(registry, "ttyUSB0"));
    EXPECT_EQ(driver.identifyPrinter(), device::component::eLinePrinterTypeL43);
    driver.close();
}
