// The remote-protocol port driver over a stand-in for the PC link: whole
// reads polled until the time limit, writes in pieces of at most 8192 bytes.

#include "device/SerialDriverHesk3.h"
#include "core/shutdown_latch.h"
#include "remoteservice/component/RemoteServiceProxy.h"
#include "setup/component/SetupDelegatePluginProxyProvider.h"
#include "support/event_wait.h"
#include "support/logcapture.h"
#include "support/pclink_standin.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

using device::SerialDriverHesk3;

namespace {

using Clock = std::chrono::steady_clock;

long long msSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

struct Hesk3Port : ::testing::Test
{
    testsupport::PcLinkStandIn pc;
    setup::component::SetupDelegatePluginProxyProvider provider{nullptr};
    SerialDriverHesk3 port{"Hesk3", &provider};

    void SetUp() override
    {
        provider.setRemoteServiceProxy(std::make_shared<remoteservice::component::RemoteServiceProxy>(&pc));
    }
};

std::string pattern(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 7 + i / 251);
    return bytes;
}

} // namespace

TEST_F(Hesk3Port, OwnsNoDeviceAndKeepsItsName)
{
    EXPECT_EQ("Hesk3", port.getNodeName());
    EXPECT_TRUE(port.open());
    EXPECT_TRUE(port.isOpen());
    EXPECT_TRUE(port.setCommParameters(7, 1, 0, 0, 0));
    EXPECT_TRUE(port.setCommTimeouts(100, 0, 100, 0));
    EXPECT_TRUE(port.flushIOBuffers());
    EXPECT_TRUE(port.flushInputBuffer());
    EXPECT_TRUE(port.flushOutputBuffer());
    EXPECT_TRUE(port.drainWriteBuffer());
    EXPECT_TRUE(port.setLocalLoopback(true));
    EXPECT_TRUE(port.close());
    EXPECT_TRUE(port.isOpen());
}

TEST_F(Hesk3Port, ReadsWholeCountsOrNothing)
{
    std::uint8_t buffer[16] = {};
    std::uint32_t got = 99;
    EXPECT_TRUE(port.read(buffer, 0, got));
    EXPECT_EQ(0u, got);
    EXPECT_EQ(0, pc.reads()); // the PC link is not asked

    const std::string telegram("\0\x05HESK3\x01\x02\x03\x04\0", 13);
    pc.receive(telegram);
    ASSERT_TRUE(port.read(buffer, 8, got));
    EXPECT_EQ(8u, got);
    EXPECT_EQ(telegram.substr(0, 8), std::string(reinterpret_cast<char*>(buffer), 8));

    // Five bytes remain: a read of eight takes none of them.
    port.setCommTimeouts(50, 0, 100, 10);
    std::fill(std::begin(buffer), std::end(buffer), 0xAA);
    EXPECT_FALSE(port.read(buffer, 8, got));
    EXPECT_EQ(0u, got);
    EXPECT_EQ(0xAA, buffer[0]);
    ASSERT_TRUE(port.read(buffer, 5, got));
    EXPECT_EQ(5u, got);
    EXPECT_EQ(telegram.substr(8), std::string(reinterpret_cast<char*>(buffer), 5));
}

TEST_F(Hesk3Port, ReadGivesUpOnlyAtItsTimeLimit)
{
    const struct
    {
        std::uint32_t count, constant, perByte;
        long long limitMs;
    } cases[] = {
        {1, 100, 10, 110},  // the initial time-outs
        {16, 100, 10, 260}, // grows with the count
        {16, 100, 0, 100},  // the transport's setting
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " bytes, limit " + std::to_string(c.limitMs));
        SerialDriverHesk3 fresh("Hesk3", &provider);
        if (c.perByte == 0)
            fresh.setCommTimeouts(c.constant, c.perByte, 100, 10);
        std::uint8_t buffer[16];
        std::uint32_t got = 99;
        const int readsBefore = pc.reads();
        const auto start = Clock::now();
        EXPECT_FALSE(fresh.read(buffer, c.count, got));
        const long long took = msSince(start);
        EXPECT_EQ(0u, got);
        EXPECT_GE(took, c.limitMs);
        EXPECT_LT(took, c.limitMs + 10000);
        EXPECT_GT(pc.reads() - readsBefore, 1); // polled, not asked once
    }
}

TEST_F(Hesk3Port, ReadTakesATelegramThatArrivesWhileItWaits)
{
    port.setCommTimeouts(20000, 0, 100, 10);
    std::thread pcSide([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        pc.receive("PING");
    });
    char buffer[4] = {};
    std::uint32_t got = 0;
    const bool ok = port.read(buffer, 4, got);
    pcSide.join();
    ASSERT_TRUE(ok);
    EXPECT_EQ(4u, got);
    EXPECT_EQ("PING", std::string(buffer, 4));
}

// The shutdown cuts a read that waits for the PC, however long its limit;
// a read after it finds what is there, and ends at once when nothing is.
TEST_F(Hesk3Port, TheShutdownEndsAReadThatWaitsForThePc)
{
    port.setCommTimeouts(3 * testsupport::kEventWaitMs, 0, 100, 10);
    testsupport::ChannelLogCapture log(core::log::log_channel_ALWAYS(), "hesk3-port-cut");
    std::uint32_t got = 99;
    char buffer[4] = {};
    auto reading = std::async(std::launch::async, [&] { return port.read(buffer, 4, got); });
    ASSERT_TRUE(testsupport::eventually([&] { return pc.reads() > 1; })) << "the read polls";
    core::shutdown_latch::raise("test");
    const bool ended =
        reading.wait_for(std::chrono::milliseconds(testsupport::kEventWaitMs)) == std::future_status::ready;
    EXPECT_TRUE(ended) << "the read sat out its limit";
    if (ended) {
        EXPECT_FALSE(reading.get());
        EXPECT_EQ(0u, got);
    }
    pc.receive("PING");
    EXPECT_TRUE(port.read(buffer, 4, got));
    EXPECT_FALSE(port.read(buffer, 4, got));
    core::shutdown_latch::lowerForTesting();
    const std::string text = log.text();
    const std::string cut = "SerialDriverHesk3::read the read of the PC line cut short by the shutdown";
    EXPECT_NE(text.find(cut), std::string::npos) << text;
    EXPECT_EQ(text.find(cut, text.find(cut) + 1), std::string::npos) << "logged once\n" << text;
}

TEST_F(Hesk3Port, WritesInPiecesOfAtMost8192Bytes)
{
    std::uint32_t written = 99;
    EXPECT_TRUE(port.write("x", 0, written));
    EXPECT_EQ(0u, written);
    EXPECT_TRUE(pc.pieces().empty());

    const struct
    {
        std::size_t size;
        std::vector<std::size_t> pieces;
    } cases[] = {
        {6144, {6144}},
        {8192, {8192}},
        {16384, {8192, 8192}}, // no empty piece after the last full one
        {20000, {8192, 8192, 3616}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        testsupport::PcLinkStandIn link;
        setup::component::SetupDelegatePluginProxyProvider own(nullptr);
        own.setRemoteServiceProxy(std::make_shared<remoteservice::component::RemoteServiceProxy>(&link));
        SerialDriverHesk3 driver("Hesk3", &own);
        const std::string data = pattern(c.size);
        ASSERT_TRUE(driver.write(data.data(), static_cast<std::uint32_t>(data.size()), written));
        EXPECT_EQ(c.size, written);
        std::string joined;
        std::vector<std::size_t> sizes;
        for (const std::string& piece : link.pieces()) {
            sizes.push_back(piece.size());
            joined += piece;
        }
        EXPECT_EQ(c.pieces, sizes);
        EXPECT_EQ(data, joined);
    }
}

TEST_F(Hesk3Port, WriteStopsAtARefusedPieceOrBetweenPiecesAtItsTimeLimit)
{
    const std::string data = pattern(20000);
    std::uint32_t written = 0;
    {
        testsupport::ChannelLogCapture log(core::log::log_channel_DEVICE(), "device");
        pc.refusePiece(1);
        EXPECT_FALSE(port.write(data.data(), 20000, written));
        EXPECT_EQ(8192u, written);
        EXPECT_NE(std::string::npos, log.text().find("SerialDriverHesk3::write() failed!"));
    }
    {
        testsupport::ChannelLogCapture log(core::log::log_channel_DEVICE(), "device");
        testsupport::PcLinkStandIn link;
        setup::component::SetupDelegatePluginProxyProvider own(nullptr);
        own.setRemoteServiceProxy(std::make_shared<remoteservice::component::RemoteServiceProxy>(&link));
        SerialDriverHesk3 driver("Hesk3", &own);
        driver.setCommTimeouts(100, 10, 0, 0);
        // One piece is never cut short; the limit is looked at between pieces.
        EXPECT_TRUE(driver.write(data.data(), 6144, written));
        EXPECT_EQ(6144u, written);
        EXPECT_FALSE(driver.write(data.data(), 20000, written));
        EXPECT_EQ(8192u, written);
        EXPECT_EQ(2u, link.pieces().size());
        EXPECT_EQ(std::string::npos, log.text().find("failed"));
    }
}

TEST(Hesk3PortAlone, WithoutTheRemoteServiceNothingMoves)
{
    setup::component::SetupDelegatePluginProxyProvider empty(nullptr);
    for (setup::component::SetupDelegatePluginProxyProvider* provider :
         {&empty, static_cast<setup::component::SetupDelegatePluginProxyProvider*>(nullptr)}) {
        SerialDriverHesk3 port("Hesk3", provider);
        port.setCommTimeouts(20, 0, 20, 0);
        char buffer[4];
        std::uint32_t count = 9;
        EXPECT_FALSE(port.read(buffer, 4, count));
        EXPECT_EQ(0u, count);
        EXPECT_FALSE(port.write("PONG", 4, count));
        EXPECT_EQ(0u, count);
    }
}
