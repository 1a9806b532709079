#include "device/SerialDriverLinux.h"

#include "support/PtyFixture.h"
#include "support/testsupport.h"

#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <gtest/gtest.h>
#include <memory>
#include <sys/ioctl.h>
#include <thread>

using device::SerialDriverLinux;
using devicetest::PtyDevice;

namespace {

struct SerialFixture : ::testing::Test
{
    testsupport::HostRoots roots;
    PtyDevice pty{roots.devRoot(), "ttyTest"};
    SerialDriverLinux driver{"ttyTest"};

    void SetUp() override
    {
        ASSERT_TRUE(driver.open());
        ASSERT_TRUE(driver.setCommParameters(7, 1, 0, 0, 0));
    }
    void TearDown() override { driver.close(); }

    // The line settings as the kernel holds them, read through a second
    // descriptor on the same terminal.
    termios2 lineSettings() const
    {
        termios2 tio{};
        int fd = ::open(pty.slavePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::ioctl(fd, TCGETS2, &tio), 0);
        ::close(fd);
        return tio;
    }
};

std::uint64_t msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
        .count();
}

} // namespace

TEST_F(SerialFixture, LineSettingsFollowTheCodes)
{
    struct Case
    {
        std::uint32_t baud, data, parity, stop, flow;
        unsigned speed;
        tcflag_t cflagSet, cflagClear, iflag;
        int vstart, vstop; // -1: not checked
    };
    const Case cases[] = {
        {0, 1, 0, 0, 0, 1200, CS8, PARENB | CSTOPB | CRTSCTS, IGNPAR, -1, -1},
        {4, 0, 1, 1, 0, 19200, CS7 | PARENB | CSTOPB, PARODD | CRTSCTS, 0, -1, -1},
        {7, 5, 2, 0, 1, 115200, CS8 | PARENB | PARODD | CRTSCTS, CSTOPB, 0, 0, 0},
        {8, 1, 3, 2, 2, 9600, CS8, PARENB | CSTOPB | CRTSCTS, IGNPAR | IXON | IXOFF | IXANY, 0x11, 0x13},
        {99, 1, 0, 0, 0, 9600, CS8, PARENB, IGNPAR, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "baud index " << c.baud << " flow " << c.flow);
        ASSERT_TRUE(driver.setCommParameters(c.baud, c.data, c.parity, c.stop, c.flow));
        const termios2 tio = lineSettings();
        EXPECT_EQ(tio.c_ospeed, c.speed);
        EXPECT_EQ(tio.c_ispeed, c.speed);
        EXPECT_EQ(tio.c_cflag & CBAUD, static_cast<tcflag_t>(BOTHER));
        // A pseudo-terminal always reports CS8 without PARENB, whatever was
        // set; the other bits are kept as written.
        const tcflag_t seen = ~(CSIZE | PARENB);
        EXPECT_EQ(tio.c_cflag & (c.cflagSet & seen), c.cflagSet & seen);
        EXPECT_EQ(tio.c_cflag & (c.cflagClear & seen), 0u);
        EXPECT_EQ(tio.c_iflag, c.iflag);
        EXPECT_EQ(tio.c_lflag, 0u);
        EXPECT_EQ(tio.c_oflag, 0u);
        EXPECT_EQ(tio.c_cc[VMIN], 0);
        EXPECT_EQ(tio.c_cc[VTIME], 0);
        if (c.vstart >= 0) {
            EXPECT_EQ(tio.c_cc[VSTART], c.vstart);
            EXPECT_EQ(tio.c_cc[VSTOP], c.vstop);
        }
    }
}

TEST_F(SerialFixture, ReadGathersUntilCountOrTimeout)
{
    char buf[16] = {};
    std::uint32_t got = 99;

    // Time-outs 0/0: one attempt, success even with nothing there.
    ASSERT_TRUE(driver.setCommTimeouts(0, 0, 100, 10));
    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(driver.read(buf, 4, got));
    EXPECT_EQ(got, 0u);
    EXPECT_LT(msSince(start), 1000u);

    // Silence until the time-out: false, nothing got, not before the time-out.
    ASSERT_TRUE(driver.setCommTimeouts(150, 0, 100, 10));
    start = std::chrono::steady_clock::now();
    EXPECT_FALSE(driver.read(buf, 4, got));
    EXPECT_EQ(got, 0u);
    EXPECT_GE(msSince(start), 150u);

    // Part of the count: true with the partial count. The bytes pass the
    // pseudo-terminal's buffer on a kernel worker: allow a busy machine time.
    ASSERT_TRUE(driver.setCommTimeouts(1000, 0, 100, 10));
    pty.send("abc");
    EXPECT_TRUE(driver.read(buf, 10, got));
    EXPECT_EQ(std::string(buf, got), "abc");

    // Bytes arriving in pieces are gathered up to the count.
    ASSERT_TRUE(driver.setCommTimeouts(5000, 0, 100, 10));
    std::thread device([&] {
        for (const char* piece : {"12", "34", "56"}) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            pty.send(piece);
        }
    });
    EXPECT_TRUE(driver.read(buf, 6, got));
    device.join();
    EXPECT_EQ(std::string(buf, got), "123456");

    EXPECT_TRUE(driver.read(buf, 0, got));
    EXPECT_EQ(got, 0u);
}

TEST_F(SerialFixture, WriteSendsEverythingOrFails)
{
    std::uint32_t written = 0;
    ASSERT_TRUE(driver.write("hello\r\n", 7, written));
    EXPECT_EQ(written, 7u);
    EXPECT_EQ(pty.receive(7), "hello\r\n");

    // Nobody reads the master: the terminal's buffers fill and the write
    // times out with a partial count.
    ASSERT_TRUE(driver.setCommTimeouts(100, 0, 200, 0));
    const std::string big(1 << 20, 'x');
    EXPECT_FALSE(driver.write(big.data(), static_cast<std::uint32_t>(big.size()), written));
    EXPECT_GT(written, 0u);
    EXPECT_LT(written, big.size());
    EXPECT_TRUE(driver.flushIOBuffers());
}

TEST_F(SerialFixture, BufferOperationsAndLoopbackWorkOnAPseudoTerminal)
{
    pty.send("stale");
    EXPECT_TRUE(driver.flushInputBuffer());
    char buf[8];
    std::uint32_t got = 0;
    ASSERT_TRUE(driver.setCommTimeouts(0, 0, 100, 10));
    EXPECT_TRUE(driver.read(buf, 5, got));
    EXPECT_EQ(got, 0u);
    EXPECT_TRUE(driver.flushOutputBuffer());
    EXPECT_TRUE(driver.drainWriteBuffer());
    // A pseudo-terminal has no modem-control lines (TIOCMGET: ENOTTY).
    EXPECT_TRUE(driver.setLocalLoopback(true));
    EXPECT_TRUE(driver.setLocalLoopback(false));
}

TEST(SerialDriverLinux, ClosedPortRefusesEverythingButClose)
{
    testsupport::HostRoots roots;
    SerialDriverLinux driver("ttyMissing");
    char buf[4];
    std::uint32_t n = 7;
    EXPECT_TRUE(driver.close());
    EXPECT_FALSE(driver.open());
    EXPECT_FALSE(driver.isOpen());
    EXPECT_FALSE(driver.setCommTimeouts(1, 2, 3, 4));
    EXPECT_FALSE(driver.setCommParameters(3, 1, 0, 0, 0));
    EXPECT_FALSE(driver.read(buf, 4, n));
    EXPECT_EQ(n, 0u);
    n = 7;
    EXPECT_FALSE(driver.write("x", 1, n));
    EXPECT_EQ(n, 0u);
    EXPECT_FALSE(driver.drainWriteBuffer());
    EXPECT_FALSE(driver.flushInputBuffer());
    EXPECT_FALSE(driver.flushOutputBuffer());
    EXPECT_FALSE(driver.flushIOBuffers());
    EXPECT_FALSE(driver.setLocalLoopback(true));
    EXPECT_FALSE(SerialDriverLinux("").open());
}

TEST(SerialDriverLinux, TimeoutsSetWhileClosedAreLostAndReopenReplacesThePort)
{
    testsupport::HostRoots roots;
    PtyDevice pty(roots.devRoot(), "ttyTest");
    SerialDriverLinux driver("ttyTest");
    EXPECT_FALSE(driver.setCommTimeouts(0, 0, 0, 0));
    ASSERT_TRUE(driver.open());
    ASSERT_TRUE(driver.setCommParameters(3, 1, 0, 0, 0));
    // The defaults (100 ms + 10 ms per byte) still hold: a read of one byte
    // waits about 110 ms rather than returning at once.
    char c;
    std::uint32_t got = 0;
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(driver.read(&c, 1, got));
    EXPECT_GE(msSince(start), 110u);

    ASSERT_TRUE(driver.open());
    EXPECT_TRUE(driver.isOpen());
    ::unlink((roots.devRoot() + "ttyTest").c_str());
    EXPECT_FALSE(driver.open());
    EXPECT_FALSE(driver.isOpen());
}

// The device at the far end goes (its pseudo-terminal closed, as when a
// simulator is killed or an adapter pulled out): a read waiting for it ends
// at once instead of spinning to its time-out, everything fails at once
// while the line stays hung up, and the line works again once a device is
// there and the port is opened anew.
TEST(SerialDriverLinux, HungUpLineFailsAtOnceUntilItIsOpenedAgain)
{
    testsupport::HostRoots roots;
    auto pty = std::make_unique<PtyDevice>(roots.devRoot(), "ttyTest");
    SerialDriverLinux driver("ttyTest");
    ASSERT_TRUE(driver.open());
    ASSERT_TRUE(driver.setCommParameters(7, 1, 0, 0, 0));
    ASSERT_TRUE(driver.setCommTimeouts(5000, 0, 5000, 0));
    EXPECT_TRUE(driver.present());
    EXPECT_FALSE(driver.hungUp());

    std::uint64_t waited = 0;
    bool readOk = true;
    std::thread reader([&] {
        char c;
        std::uint32_t got = 0;
        const auto start = std::chrono::steady_clock::now();
        readOk = driver.read(&c, 1, got);
        waited = msSince(start);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    pty.reset();
    reader.join();
    EXPECT_FALSE(readOk);
    EXPECT_LT(waited, 4000u);
    EXPECT_TRUE(driver.hungUp());
    EXPECT_FALSE(driver.present());

    char c = 'x';
    std::uint32_t n = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(driver.read(&c, 1, n));
    EXPECT_FALSE(driver.write(&c, 1, n));
    EXPECT_FALSE(driver.flushIOBuffers());
    EXPECT_LT(msSince(start), 1000u);

    PtyDevice again(roots.devRoot(), "ttyTest");
    EXPECT_TRUE(driver.present());
    ASSERT_TRUE(driver.open());
    EXPECT_FALSE(driver.hungUp());
    ASSERT_TRUE(driver.setCommParameters(7, 1, 0, 0, 0));
    again.send("z");
    EXPECT_TRUE(driver.read(&c, 1, n));
    EXPECT_EQ(c, 'z');
}
