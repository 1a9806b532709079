// Frames of the remote link, both ways: exact bytes for known payloads, the
// COBS edge at 254-byte runs, the size limits, and what the reader skips.

#include "device/AbstractSerialDriver.h"
#include "qdhesk3/transport/CobsFrameDecoder.h"
#include "qdhesk3/transport/CobsFrameEncoder.h"
#include "qdhesk3/transport/SerialTransport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <string>
#include <thread>
#include <vector>

using namespace qdhesk3::transport;

namespace {

std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

std::string frameOf(const std::string& payload)
{
    std::vector<std::uint8_t> frame;
    if (!CobsFrameEncoder().encode(payload, frame))
        return {};
    return std::string(frame.begin(), frame.end());
}

// A byte source that fails once it runs dry, like a read time-out.
struct StringReader : Reader
{
    std::string data;
    std::size_t pos = 0;
    bool read(std::uint8_t* buffer, std::size_t n) override
    {
        if (data.size() - pos < n)
            return false;
        std::copy(data.begin() + pos, data.begin() + pos + n, buffer);
        pos += n;
        return true;
    }
};

struct StringWriter : Writer
{
    std::string data;
    int calls = 0;
    bool write(const std::uint8_t* bytes, std::size_t n) override
    {
        ++calls;
        data.append(reinterpret_cast<const char*>(bytes), n);
        return true;
    }
};

// Reads every telegram the bytes hold, in order, until a read fails.
std::vector<std::string> readAll(const std::string& stream)
{
    StringReader reader;
    reader.data = stream;
    std::vector<std::string> payloads;
    std::string payload;
    while (SerialTransport::readTelegramFrom(reader, payload))
        payloads.push_back(payload);
    return payloads;
}

struct Case
{
    const char* name;
    std::string payload;
    std::string frame;
};

} // namespace

TEST(Framing, KnownPayloadsEncodeAndDecodeToTheExactFrames)
{
    const std::string ff254(254, '\x07');
    const Case cases[] = {
        {"empty payload", "", bytes({0x00, 0xA1, 0x01, 0x01, 0x02, 0xA1, 0x00})},
        {"01 02", bytes({0x01, 0x02}), bytes({0x00, 0xA1, 0x02, 0x02, 0x04, 0x01, 0x02, 0xA6, 0x00})},
        {"07 07 07", bytes({7, 7, 7}), bytes({0x00, 0xA1, 0x02, 0x03, 0x05, 0x07, 0x07, 0x07, 0xB9, 0x00})},
        {"ping answer", bytes({0x12, 0x07, 0x08, 0x01, 0xBA, 0x01, 0x02, 0x08, 0x01}),
         bytes({0x00, 0xA1, 0x02, 0x09, 0x0B, 0x12, 0x07, 0x08, 0x01, 0xBA, 0x01, 0x02, 0x08, 0x01, 0x92,
                0x00})},
        {"zero bytes in the payload", bytes({0x00, 0x05, 0x00}),
         bytes({0x00, 0xA1, 0x02, 0x03, 0x01, 0x02, 0x05, 0x02, 0xA9, 0x00})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.frame, frameOf(c.payload));
        EXPECT_EQ(std::vector<std::string>{c.payload}, readAll(c.frame));
    }
}

TEST(Framing, AFullRunOf254BytesIsClosedWithFFAndAFinalEmptyBlock)
{
    // Length 253 (FD 00): the body is FD | 00 | 253 payload bytes + sum = a
    // run of exactly 254 non-zero bytes after the first block.
    const std::string payload(253, '\x01');
    const std::uint8_t sum = static_cast<std::uint8_t>(0xA1 + 0xFD + 253);
    ASSERT_NE(0, sum);
    std::string expected = bytes({0x00, 0xA1, 0x02, 0xFD, 0xFF});
    expected += payload;
    expected += bytes({sum, 0x01, 0x00});
    EXPECT_EQ(expected, frameOf(payload));
    EXPECT_EQ(std::vector<std::string>{payload}, readAll(expected));

    // Without the final 01 the real sum byte is taken for the implied 00 and
    // the frame is dropped.
    std::string truncated = expected;
    truncated.erase(truncated.size() - 2, 1);
    EXPECT_TRUE(readAll(truncated).empty());
}

TEST(Framing, SendLimitIs6144BytesBeforeTheClosingDelimiter)
{
    EXPECT_EQ(6145u, frameOf(std::string(6114, '\x55')).size());
    EXPECT_TRUE(frameOf(std::string(6115, '\x55')).empty());
    // Zero bytes need no stuffing of runs: 6138 fit, 6139 do not.
    EXPECT_FALSE(frameOf(std::string(6138, '\0')).empty());
    EXPECT_TRUE(frameOf(std::string(6139, '\0')).empty());

    StringWriter writer;
    EXPECT_FALSE(SerialTransport::writeTelegramTo(writer, std::string(6115, '\x55')));
    EXPECT_EQ(0, writer.calls) << "nothing reaches the port";
    EXPECT_TRUE(SerialTransport::writeTelegramTo(writer, bytes({1, 2})));
    EXPECT_EQ(1, writer.calls) << "one frame, one write";
}

TEST(Framing, ReceiveLimitDropsBodiesOf6144DecodedBytes)
{
    // A body of 6140 payload bytes + length + sum + implied 00 = 6144: the
    // largest accepted. The encoder's own limit is lifted to build them.
    for (const std::size_t size : {std::size_t{6139}, std::size_t{6140}, std::size_t{6141}}) {
        const std::string payload(size, '\0');
        std::vector<std::uint8_t> frame;
        ASSERT_TRUE(CobsFrameEncoder(100000).encode(payload, frame));
        const std::string next = frameOf(bytes({9}));
        const auto got = readAll(std::string(frame.begin(), frame.end()) + next);
        SCOPED_TRACE(size);
        if (size <= 6140)
            EXPECT_EQ((std::vector<std::string>{payload, bytes({9})}), got);
        else
            EXPECT_EQ(std::vector<std::string>{bytes({9})}, got) << "dropped; the next frame is found";
    }
}

TEST(Framing, ReaderSkipsNoiseDelimitersAndBadFrames)
{
    const std::string a = frameOf(bytes({0x11})), b = frameOf(bytes({0x22, 0x00}));
    std::string wrongSum = a;
    wrongSum[wrongSum.size() - 2] ^= 0x01;
    std::string wrongStart = a;
    wrongStart[1] = static_cast<char>(0xA2);
    wrongStart[wrongStart.size() - 2] = static_cast<char>(0xA2 + 0x01 + 0x11); // a correct sum for A2
    struct
    {
        const char* name;
        std::string stream;
        std::vector<std::string> payloads;
    } const cases[] = {
        {"noise before the first delimiter", bytes({0x41, 0x42, 0xA1, 0x02}) + a, {bytes({0x11})}},
        {"repeated delimiters",
         bytes({0, 0, 0}) + a + bytes({0, 0}) + b,
         {bytes({0x11}), bytes({0x22, 0x00})}},
        {"sum error, then a frame sharing its delimiter", wrongSum + b.substr(1), {bytes({0x22, 0x00})}},
        {"start byte other than A1, then the next frame", wrongStart + b.substr(1), {bytes({0x22, 0x00})}},
        {"too short", bytes({0x00, 0xA1, 0x01, 0x00}) + b, {bytes({0x22, 0x00})}},
        {"a returned frame's shared delimiter loses the next", a + b.substr(1), {bytes({0x11})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.payloads, readAll(c.stream));
    }
}

TEST(Framing, BodyShorterThanItsLengthFailsTheRead)
{
    // Length 5 announced, one payload byte present; the sum is right.
    const std::string frame = bytes({0x00, 0xA1, 0x02, 0x05, 0x03, 0x07, 0xAD, 0x00});
    StringReader reader;
    reader.data = frame + frameOf(bytes({1}));
    std::string payload;
    EXPECT_FALSE(SerialTransport::readTelegramFrom(reader, payload));
    EXPECT_TRUE(SerialTransport::readTelegramFrom(reader, payload));
    EXPECT_EQ(bytes({1}), payload);
}

TEST(Framing, ANoisyLineEndsTheReadAfterABoundedNumberOfBytes)
{
    StringReader reader;
    reader.data = std::string(SerialTransport::kMaxBytesPerRead + 10, '\x55') + frameOf(bytes({3}));
    std::string payload;
    EXPECT_FALSE(SerialTransport::readTelegramFrom(reader, payload));
    EXPECT_EQ(SerialTransport::kMaxBytesPerRead, reader.pos);
    EXPECT_TRUE(SerialTransport::readTelegramFrom(reader, payload));
    EXPECT_EQ(bytes({3}), payload);
}

TEST(Framing, ASlowNoisyLineEndsTheReadAfterABoundedTime)
{
    // A byte of noise every 2 ms never completes a frame and never times a
    // read out.
    struct SlowNoise : Reader
    {
        std::size_t bytes = 0;
        bool read(std::uint8_t* buffer, std::size_t n) override
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            std::fill(buffer, buffer + n, 0x55);
            bytes += n;
            return true;
        }
    } line;
    std::string payload;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(SerialTransport::readTelegramFrom(line, payload));
    const auto spent = std::chrono::steady_clock::now() - start;
    EXPECT_GE(spent, SerialTransport::kMaxReadTime);
    EXPECT_LT(spent, SerialTransport::kMaxReadTime + std::chrono::seconds(5));
    EXPECT_LT(line.bytes, SerialTransport::kMaxBytesPerRead);
}

namespace {

// A driver that takes at most `chunk` bytes per write and hands out its
// input in single reads.
class ChunkDriver : public device::AbstractSerialDriver
{
public:
    ChunkDriver() : AbstractSerialDriver("chunk") {}
    std::uint32_t chunk = 3;
    bool stall = false;
    std::string out, in;

    bool open() override { return true; }
    bool isOpen() override { return true; }
    bool setCommParameters(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) override
    {
        return true;
    }
    bool setCommTimeouts(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) override { return true; }
    bool write(const void* data, std::uint32_t count, std::uint32_t& written) override
    {
        written = stall ? 0 : std::min(count, chunk);
        out.append(static_cast<const char*>(data), written);
        return true;
    }
    bool read(void* buffer, std::uint32_t count, std::uint32_t& got) override
    {
        got = static_cast<std::uint32_t>(std::min<std::size_t>(count, in.size()));
        in.copy(static_cast<char*>(buffer), got);
        in.erase(0, got);
        return got > 0;
    }
    bool drainWriteBuffer() override { return true; }
    bool flushInputBuffer() override { return true; }
    bool flushOutputBuffer() override { return true; }
    bool flushIOBuffers() override { return true; }
    bool setLocalLoopback(bool) override { return true; }
};

} // namespace

TEST(Framing, SerialTransportWritesInPiecesAndStopsOnNoProgress)
{
    ChunkDriver driver;
    SerialTransport transport(driver);
    EXPECT_TRUE(transport.writeTelegram(bytes({1, 2})));
    EXPECT_EQ(frameOf(bytes({1, 2})), driver.out);

    driver.in = driver.out;
    std::string payload;
    EXPECT_TRUE(transport.readTelegram(payload));
    EXPECT_EQ(bytes({1, 2}), payload);
    EXPECT_FALSE(transport.readTelegram(payload)) << "a silent line";

    driver.stall = true;
    EXPECT_FALSE(transport.writeTelegram(bytes({1})));
}
