#include "device/MeasureCellFrame.h"
#include "device/MeasureCellProtocol.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

using device::MeasureCellCommandInfo;
using device::MeasureCellProtocol;
namespace cellframe = device::cellframe;

namespace {

// In-memory byte device: each read hands out the next queued chunk (or as
// much of it as fits), or comes back empty when nothing is queued. Every
// read takes a line's read time-out (kReadMs) of the device's own time, so
// the protocol's quiet windows pass without waiting. Writes are recorded.
class FakeCellDevice : public device::MeasureCellDevice
{
public:
    static constexpr int kReadMs = 5;
    Clock::time_point now() const override { return m_epoch + std::chrono::milliseconds(m_elapsedMs.load()); }
    // Line time the reads have taken so far.
    int64_t elapsedMs() const { return m_elapsedMs.load(); }

    int write(const uint8_t* bytes, int length) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_written.append(reinterpret_cast<const char*>(bytes), length);
        return m_writeLimit < 0 ? length : std::min(length, m_writeLimit);
    }
    int read(uint8_t* buffer, int capacity) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_elapsedMs += kReadMs;
        if (m_chunks.empty() && !m_endless.empty())
            m_chunks.push_back(m_endless);
        if (!m_chunks.empty()) {
            std::string& chunk = m_chunks.front();
            const int n = std::min<int>(capacity, static_cast<int>(chunk.size()));
            std::copy(chunk.begin(), chunk.begin() + n, buffer);
            chunk.erase(0, n);
            if (chunk.empty())
                m_chunks.pop_front();
            return n;
        }
        if (!m_late.empty() && ++m_emptyReads >= m_lateAfter) {
            m_chunks.push_back(m_late);
            m_late.clear();
        }
        return 0;
    }
    void feed(const std::string& bytes)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_chunks.push_back(bytes);
    }
    // Queued once `emptyReads` reads have found nothing: kReadMs of line
    // time each.
    void feedAfterQuiet(const std::string& bytes, int emptyReads)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_late = bytes;
        m_lateAfter = emptyReads;
        m_emptyReads = 0;
    }
    // Handed out again whenever nothing else is queued.
    void feedForever(const std::string& bytes)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_endless = bytes;
    }
    std::string written()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_written;
    }
    int m_writeLimit = -1;

private:
    const Clock::time_point m_epoch = Clock::now();
    std::atomic<int64_t> m_elapsedMs{0};
    std::mutex m_mutex;
    std::deque<std::string> m_chunks;
    std::string m_late;
    int m_lateAfter = 0;
    int m_emptyReads = 0;
    std::string m_endless;
    std::string m_written;
};

std::string corruptCrc(std::string frame)
{
    frame[frame.size() - 3] ^= 0x5A;
    return frame;
}

MeasureCellCommandInfo command(uint32_t id, std::vector<std::string> params = {})
{
    MeasureCellCommandInfo info;
    info.commandId = id;
    info.commandParams = std::move(params);
    info.repeat = info.commandParams.empty() ? 3 : 2;
    return info;
}

struct ProtocolFixture : ::testing::Test
{
    FakeCellDevice dev;
    MeasureCellProtocol protocol{2};
    char buffer[MeasureCellProtocol::kReplyBufferSize];
    ProtocolFixture() { protocol.setDevice(&dev); }
};

} // namespace

TEST(CellFrame, ReplyLayoutIsExact)
{
    const std::string frame = cellframe::buildReply("RSCT", 1, 1, "<3>");
    ASSERT_EQ(frame.size(), 18u);
    const std::string head("RSCT\x01\x00\x01\x00\x03\x00\x00\x00<3>", 15);
    EXPECT_EQ(frame.substr(0, 15), head);
    // CRC-16/MODBUS of the first 15 bytes, low byte first, then LF.
    uint32_t reg = 0xFFFF;
    for (unsigned char c : head) {
        reg ^= c;
        for (int b = 0; b < 8; ++b)
            reg = (reg & 1) ? (reg >> 1) ^ 0xA001 : reg >> 1;
    }
    EXPECT_EQ(static_cast<uint8_t>(frame[15]), reg & 0xFF);
    EXPECT_EQ(static_cast<uint8_t>(frame[16]), reg >> 8);
    EXPECT_EQ(frame[17], '\n');
    EXPECT_TRUE(cellframe::buildReply("RSCT", 1, 1, std::string(241, 'x')).empty());
    EXPECT_EQ(cellframe::buildReply("RSCT", 1, 1, std::string(240, 'x')).size(), 255u);
}

TEST(CellFrame, ParsesGoodAndBrokenReplies)
{
    const std::string good = cellframe::buildReply("MSPL", 3, 2, "<5460,0.512>");
    std::string overlong = good;
    overlong[8] = static_cast<char>(241);
    std::string noTerminator = good;
    noTerminator.back() = 'x';
    struct Case
    {
        const char* name;
        std::string bytes;
        cellframe::ParseStatus status;
        std::size_t consumed;
    };
    const Case cases[] = {
        {"good", good, cellframe::ParseStatus::Frame, good.size()},
        {"truncated", good.substr(0, good.size() - 1), cellframe::ParseStatus::NeedMore, 0},
        {"header only", good.substr(0, 6), cellframe::ParseStatus::NeedMore, 0},
        {"bad crc", corruptCrc(good), cellframe::ParseStatus::BadCrc, good.size()},
        {"overlong", overlong, cellframe::ParseStatus::Overlong, 1},
        {"noise first", "\x01" + good, cellframe::ParseStatus::Garbage, 1},
        {"no terminator", noTerminator, cellframe::ParseStatus::Garbage, 1},
    };
    for (const Case& c : cases) {
        cellframe::ReplyFrame frame;
        const cellframe::ParseResult r =
            cellframe::parseReply(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), frame);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.consumed, c.consumed) << c.name;
    }
    cellframe::ReplyFrame frame;
    cellframe::parseReply(reinterpret_cast<const uint8_t*>(good.data()), good.size(), frame);
    EXPECT_EQ(frame.code, "MSPL");
    EXPECT_EQ(frame.count, 3);
    EXPECT_EQ(frame.number, 2);
    EXPECT_EQ(frame.payload, "<5460,0.512>");
}

TEST(CellFrame, RequestsBuildAndParse)
{
    EXPECT_EQ(cellframe::buildRequest("MSPL", {"1", "5460", "3", "51234.5"}), "MSPL<1,5460,3,51234.5>\n");
    EXPECT_EQ(cellframe::buildRequest("CONN", {}), "CONN\n");
    cellframe::Request req;
    ASSERT_TRUE(cellframe::parseRequest("WBLK<4000,b>\n", req));
    EXPECT_EQ(req.code, "WBLK");
    EXPECT_EQ(req.params, (std::vector<std::string>{"4000", "b"}));
    ASSERT_TRUE(cellframe::parseRequest("WPSN<>", req));
    EXPECT_EQ(req.params, (std::vector<std::string>{""}));
    EXPECT_FALSE(cellframe::parseRequest("conn\n", req));
    EXPECT_FALSE(cellframe::parseRequest("GMFL<5\n", req));
    EXPECT_FALSE(cellframe::parseRequest("GMFL5>\n", req));
}

TEST(CellProtocol, CommandTable)
{
    for (uint32_t i = 0; i < MeasureCellProtocol::kCommandCount; ++i) {
        EXPECT_EQ(MeasureCellProtocol::kCommandTable[i].id, i);
        EXPECT_EQ(MeasureCellProtocol::commandId(MeasureCellProtocol::kCommandTable[i].code),
                  static_cast<int>(i));
    }
    EXPECT_STREQ(MeasureCellProtocol::commandCode(0), "NONE");
    EXPECT_STREQ(MeasureCellProtocol::commandCode(93), "SSIM");
    EXPECT_EQ(MeasureCellProtocol::commandCode(94), nullptr);
    EXPECT_STREQ(MeasureCellProtocol::replyCode(48), "SSBK");
    EXPECT_STREQ(MeasureCellProtocol::replyCode(50), "SSSP");
    EXPECT_STREQ(MeasureCellProtocol::replyCode(46), "MSPL");
}

TEST_F(ProtocolFixture, SendWritesFrameAndReportsFailures)
{
    EXPECT_EQ(protocol.sendMessage(command(75, {"5"})), 0u);
    EXPECT_EQ(dev.written(), "GMFL<5>\n");
    EXPECT_EQ(protocol.currentCommand(), 75);
    EXPECT_TRUE(protocol.replyPending());
    EXPECT_EQ(protocol.sendMessage(command(94)), 5u);
    dev.m_writeLimit = 3;
    EXPECT_EQ(protocol.sendMessage(command(4)), 1u);
    protocol.setDevice(nullptr);
    EXPECT_EQ(protocol.sendMessage(command(4)), 8u);
    EXPECT_EQ(protocol.receiveMessage(4, buffer), MeasureCellProtocol::eReplyNoDevice);
    EXPECT_EQ(protocol.receiveMessage(4, nullptr), MeasureCellProtocol::eReplyNoBuffer);
}

TEST_F(ProtocolFixture, ReceiveMessageAcceptsOnlyWholeValidFramesOfItsCode)
{
    const std::string good = cellframe::buildReply("RSCT", 1, 1, "<3>");
    const std::string tail = cellframe::buildReply("MBLK", 4, 3, "<5000,3,1.5>") +
                             cellframe::buildReply("MBLK", 4, 4, "<5500,3,1.6>") +
                             cellframe::buildReply("STPM", 1, 1, "<1>");
    struct Case
    {
        const char* name;
        std::vector<std::string> chunks;
        uint8_t rc;
    };
    const std::vector<Case> cases = {
        {"whole", {good}, MeasureCellProtocol::eReplyComplete},
        {"split in three",
         {good.substr(0, 5), good.substr(5, 9), good.substr(14)},
         MeasureCellProtocol::eReplyComplete},
        {"noise before", {std::string("\r\n\x7f", 3) + good}, MeasureCellProtocol::eReplyComplete},
        {"bad crc", {corruptCrc(good)}, MeasureCellProtocol::eReplyError},
        {"own then stray",
         {good + cellframe::buildReply("RFLS", 1, 1, "<1>")},
         MeasureCellProtocol::eReplyComplete},
        {"late frames of a stopped stream, then its own",
         {tail.substr(0, 20), tail.substr(20), good},
         MeasureCellProtocol::eReplyComplete},
        // Frames of another code dropped whole are no answer: a command
        // acknowledged by silence reads them as silence.
        {"only another code",
         {cellframe::buildReply("RFLS", 1, 1, "<1>")},
         MeasureCellProtocol::eReplyNothing},
        {"only late frames of a stopped stream",
         {tail.substr(0, 20), tail.substr(20)},
         MeasureCellProtocol::eReplyNothing},
        {"late frames, then noise", {tail, "\x7f\x7f"}, MeasureCellProtocol::eReplyError},
        {"late frames, then the start of a frame",
         {tail, good.substr(0, 6)},
         MeasureCellProtocol::eReplyError},
        // The rest of a left-over frame may never come: its start is none
        // of the answer either.
        {"late frames, then the start of one more",
         {tail, tail.substr(0, 9)},
         MeasureCellProtocol::eReplyNothing},
        // No stream of its code was cut: its answer's first frame was lost.
        {"the start of a later frame of its code while no answer began",
         {cellframe::buildReply("RSCT", 3, 2, "<2>").substr(0, 10)},
         MeasureCellProtocol::eReplyError},
        {"the start of its answer's first frame",
         {cellframe::buildReply("RSCT", 3, 1, "<2>").substr(0, 10)},
         MeasureCellProtocol::eReplyError},
        {"incomplete", {good.substr(0, 10)}, MeasureCellProtocol::eReplyError},
        {"silent", {}, MeasureCellProtocol::eReplyNothing},
    };
    for (const Case& c : cases) {
        FakeCellDevice d;
        MeasureCellProtocol p(1);
        p.setDevice(&d);
        p.sendMessage(command(19));
        for (const std::string& chunk : c.chunks)
            d.feed(chunk);
        EXPECT_EQ(p.receiveMessage(19, buffer), c.rc) << c.name;
        if (c.rc == MeasureCellProtocol::eReplyComplete) {
            EXPECT_STREQ(buffer, "RSCT<3>") << c.name;
        }
    }
}

// What an earlier exchange left on the line is no reply: whole frames of
// another code are dropped (also before the boot loader's plain answer),
// a cell that keeps sending them is no silence, and a frame whose rest a
// flush took is forgotten.
TEST_F(ProtocolFixture, LeftoversOfAnEarlierExchangeAreDropped)
{
    const std::string stray = cellframe::buildReply("MBLK", 9, 5, "<6000,3,1.7>");
    protocol.sendMessage(command(1));
    dev.feed(stray + stray.substr(0, 9));
    dev.feed(stray.substr(9) + "GTMA<1>\n");
    ASSERT_EQ(protocol.receivePlainMessage(1, buffer), MeasureCellProtocol::eReplyComplete);
    EXPECT_STREQ(buffer, "GTMA<1>\n");
    dev.feed(stray);
    EXPECT_EQ(protocol.receivePlainMessage(1, buffer), MeasureCellProtocol::eReplyNothing);

    // A cell that never stops sending other frames ends the reading at its
    // bound, and that is no acknowledgement by silence.
    FakeCellDevice endless;
    protocol.setDevice(&endless);
    protocol.sendMessage(command(22));
    endless.feedForever(stray);
    EXPECT_EQ(protocol.receiveMessage(22, buffer), MeasureCellProtocol::eReplyError);

    // The start of a frame read before the line was flushed joins nothing
    // that comes after the flush.
    FakeCellDevice cut;
    protocol.setDevice(&cut);
    protocol.sendMessage(command(57));
    cut.feed(cellframe::buildReply("STPM", 1, 1, "<1>").substr(0, 8));
    EXPECT_EQ(protocol.receiveMessage(57, buffer), MeasureCellProtocol::eReplyError);
    protocol.discardInput();
    protocol.sendMessage(command(22));
    cut.feed(cellframe::buildReply("RGAN", 1, 1, "<3>"));
    ASSERT_EQ(protocol.receiveMessage(22, buffer), MeasureCellProtocol::eReplyComplete);
    EXPECT_STREQ(buffer, "RGAN<3>");
}

// A stopped stream's tail of any length, however the reads cut it, ends
// before the next command's answer: the command gets that answer, and a
// refusal stays a refusal.
TEST(CellProtocol, EachCommandGetsItsOwnAnswerBehindATailOfAnyLength)
{
    struct Answer
    {
        const char* name;
        uint32_t command;
        std::vector<std::string> params;
        std::string frame;
        const char* delivered;
    };
    const Answer answers[] = {
        {"acknowledgement", 28, {"0"}, cellframe::buildReply("OITL", 1, 1, "<1>"), "OITL<1>"},
        {"refusal", 28, {"0"}, cellframe::buildReply("OITL", 1, 1, "<0>"), "OITL<0>"},
        {"data reply", 22, {}, cellframe::buildReply("RGAN", 1, 1, "<3>"), "RGAN<3>"},
    };
    for (int frames : {1, 100, 101, 300}) {
        std::vector<std::string> tail;
        for (int i = 0; i < frames; ++i)
            tail.push_back(cellframe::buildReply("MBLK", static_cast<uint16_t>(frames + 1),
                                                 static_cast<uint16_t>(i + 2), "<6000,3,1.7>"));
        for (bool cutInside : {false, true}) {
            for (const Answer& a : answers) {
                SCOPED_TRACE(std::to_string(frames) + " frames, reads ending " +
                             (cutInside ? "inside a frame, " : "between frames, ") + a.name);
                FakeCellDevice d;
                MeasureCellProtocol p(2);
                p.setDevice(&d);
                ASSERT_EQ(p.sendMessage(command(a.command, a.params)), 0u);
                // One read takes one chunk: whole frames, or the rest of one
                // frame and the first 9 bytes of the next.
                std::string carried;
                for (const std::string& f : tail) {
                    if (!cutInside) {
                        d.feed(f);
                        continue;
                    }
                    d.feed(carried + f.substr(0, 9));
                    carried = f.substr(9);
                }
                d.feed(carried + a.frame);
                char buffer[MeasureCellProtocol::kReplyBufferSize] = {};
                EXPECT_EQ(p.receiveMessage(static_cast<uint8_t>(a.command), buffer),
                          MeasureCellProtocol::eReplyComplete);
                EXPECT_STREQ(buffer, a.delivered);
            }
        }
    }
}

// A stop the cell left unanswered while it was sending is answered late,
// behind the rest of the stream: the next command's reading waits for that
// answer and then takes its own, also when the tail comes later than one
// quiet window. A cell that sent nothing is awaited no longer than that.
TEST(CellProtocol, AStopUnansweredWhileTheCellSentIsAwaitedBehindItsTail)
{
    char buffer[MeasureCellProtocol::kReplyBufferSize];
    std::string tail;
    for (uint16_t i = 2; i <= 20; ++i)
        tail += cellframe::buildReply("MBLK", 20, i, "<6000,3,1.7>");
    const std::string stopped = cellframe::buildReply("STPM", 1, 1, "<1>");
    // A second of the line's time after the command: twice the quiet that
    // ends a reading.
    const int lateReads = 2 * MeasureCellProtocol::kQuietWindowMs / FakeCellDevice::kReadMs;
    {
        FakeCellDevice d;
        MeasureCellProtocol p(2);
        p.setDevice(&d);
        p.sendMessage(command(44, {"4000", "4200"}));
        d.feed(cellframe::buildReply("MBLK", 20, 1, "<4000,3,1.5>"));
        p.collectOnce();
        p.sendMessage(command(57));
        ASSERT_EQ(p.receiveMessage(57, buffer), MeasureCellProtocol::eReplyNothing);
        p.sendMessage(command(28, {"0"}));
        d.feedAfterQuiet(tail + stopped + cellframe::buildReply("OITL", 1, 1, "<0>"), lateReads);
        ASSERT_EQ(p.receiveMessage(28, buffer), MeasureCellProtocol::eReplyComplete);
        EXPECT_STREQ(buffer, "OITL<0>");
    }
    {
        FakeCellDevice d;
        MeasureCellProtocol p(2);
        p.setDevice(&d);
        p.sendMessage(command(46, {"1", "5460", "3", "1.0"}));
        p.sendMessage(command(57));
        ASSERT_EQ(p.receiveMessage(57, buffer), MeasureCellProtocol::eReplyNothing);
        p.sendMessage(command(4));
        d.feedAfterQuiet(cellframe::buildReply("CONN", 1, 1, "<0>"), lateReads);
        EXPECT_EQ(p.receiveMessage(4, buffer), MeasureCellProtocol::eReplyNothing);
    }
}

// Once a later command's answer has come, the answer of a stop left
// unanswered while the cell sent can no longer come behind it: the next
// command acknowledged by silence is done after one quiet window, whichever
// reader took the later answer. What is only the stopped stream's tail
// leaves the stop's answer due, and the silence waits out the bound.
TEST(CellProtocol, ALaterAnswerEndsTheWaitForALostStopAnswer)
{
    using P = MeasureCellProtocol;
    struct Case
    {
        const char* name;
        uint32_t command;
        std::vector<std::string> params;
        std::string bytes;
        // Reads the later answer; returns what its reader returned.
        uint8_t (*read)(P&, uint8_t id);
        uint8_t rc;
        bool stopStillDue;
    };
    const auto message = [](P& p, uint8_t id) {
        char buffer[P::kReplyBufferSize];
        return p.receiveMessage(id, buffer);
    };
    const auto plain = [](P& p, uint8_t id) {
        char buffer[P::kReplyBufferSize];
        return p.receivePlainMessage(id, buffer);
    };
    const auto collected = [](P& p, uint8_t id) {
        p.collectOnce();
        std::string text;
        return p.receiveCollected(id, text);
    };
    const std::string tail = cellframe::buildReply("MBLK", 20, 5, "<5000,3,1.5>") +
                             cellframe::buildReply("MBLK", 20, 6, "<5100,3,1.6>");
    const Case cases[] = {
        {"a data reply",
         22,
         {},
         cellframe::buildReply("RGAN", 1, 1, "<3>"),
         message,
         P::eReplyComplete,
         false},
        {"a refusal",
         28,
         {"0"},
         cellframe::buildReply("OITL", 1, 1, "<0>"),
         message,
         P::eReplyComplete,
         false},
        {"the boot loader's plain answer", 1, {}, "GTMA<1>\n", plain, P::eReplyComplete, false},
        {"the stop's late answer before the boot loader's silence",
         1,
         {},
         cellframe::buildReply("STPM", 1, 1, "<1>"),
         plain,
         P::eReplyNothing,
         false},
        {"the first package of a collected answer",
         50,
         {"2000", "8000", "10", "3", "1", "1"},
         cellframe::buildReply("SSSP", 2, 1, "<2000,0.1>"),
         collected,
         P::eReplyComplete,
         false},
        {"only the stopped stream's tail, collected", 50, {}, tail, collected, P::eReplyNothing, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeCellDevice d;
        P p(2);
        p.setDevice(&d);
        char buffer[P::kReplyBufferSize];
        p.sendMessage(command(44, {"4000", "4200"}));
        d.feed(cellframe::buildReply("MBLK", 20, 1, "<4000,3,1.5>"));
        p.collectOnce();
        p.sendMessage(command(57));
        ASSERT_EQ(p.receiveMessage(57, buffer), P::eReplyNothing);

        p.sendMessage(command(c.command, c.params));
        d.feed(c.bytes);
        EXPECT_EQ(c.read(p, static_cast<uint8_t>(c.command)), c.rc);

        p.sendMessage(command(28, {"0"}));
        const int64_t before = d.elapsedMs();
        EXPECT_EQ(p.receiveMessage(28, buffer), P::eReplyNothing);
        const int64_t took = d.elapsedMs() - before;
        if (c.stopStillDue)
            EXPECT_GE(took, P::kReadBoundMs);
        else
            EXPECT_LE(took, P::kQuietWindowMs + FakeCellDevice::kReadMs);
    }
}

TEST_F(ProtocolFixture, OverlongFrameFailsWithoutOverrun)
{
    std::string frame = cellframe::buildReply("RDVC", 1, 1, std::string(240, 'a'));
    frame[8] = static_cast<char>(0xFF);
    frame[9] = static_cast<char>(0xFF);
    protocol.sendMessage(command(7));
    dev.feed(frame + std::string(2000, 'Z'));
    EXPECT_EQ(protocol.receiveMessage(7, buffer), MeasureCellProtocol::eReplyError);

    // The longest legal payload fits the buffer with its code.
    FakeCellDevice fresh;
    protocol.setDevice(&fresh);
    protocol.sendMessage(command(7));
    fresh.feed(cellframe::buildReply("RDVC", 1, 1, "<" + std::string(238, 'b') + ">"));
    ASSERT_EQ(protocol.receiveMessage(7, buffer), MeasureCellProtocol::eReplyComplete);
    EXPECT_EQ(std::string(buffer).size(), 244u);
}

TEST_F(ProtocolFixture, PlainBootLoaderAnswer)
{
    protocol.sendMessage(command(1));
    dev.feed("GTMA<2>\n");
    EXPECT_EQ(protocol.receivePlainMessage(1, buffer), MeasureCellProtocol::eReplyComplete);
    EXPECT_STREQ(buffer, "GTMA<2>\n");
    dev.feed("GTMA\n");
    EXPECT_EQ(protocol.receivePlainMessage(1, buffer), MeasureCellProtocol::eReplyError);
    EXPECT_EQ(protocol.receivePlainMessage(1, buffer), MeasureCellProtocol::eReplyNothing);
}

TEST_F(ProtocolFixture, CollectsMultiPackageAnswers)
{
    protocol.sendMessage(command(50, {"2000", "8000", "10", "3", "1", "1"}));
    std::string text;
    EXPECT_EQ(protocol.receiveCollected(50, text), MeasureCellProtocol::eReplyNothing);
    dev.feed(cellframe::buildReply("SSSP", 3, 1, "<2000,0.1>") +
             cellframe::buildReply("SSSP", 3, 2, "<2010,0.2>"));
    protocol.collectOnce();
    EXPECT_EQ(protocol.receiveCollected(50, text), MeasureCellProtocol::eReplyComplete);
    EXPECT_EQ(text, "2000,0.1,2010,0.2");
    EXPECT_EQ(protocol.receiveCollected(50, text), MeasureCellProtocol::eReplyNothingNew);
    EXPECT_TRUE(protocol.replyPending());
    dev.feed(cellframe::buildReply("SSSP", 3, 3, "<2020,0.3>"));
    protocol.collectOnce();
    text.clear();
    EXPECT_EQ(protocol.receiveCollected(50, text), MeasureCellProtocol::eReplyComplete);
    EXPECT_EQ(text, "2020,0.3");
    EXPECT_FALSE(protocol.replyPending());
    EXPECT_EQ(protocol.receiveCollected(50, text), MeasureCellProtocol::eReplyAlreadyDelivered);

    // A broken package of the running answer is reported once.
    protocol.sendMessage(command(47, {"3", "5460"}));
    protocol.startDataMonitor();
    dev.feed(corruptCrc(cellframe::buildReply("MENG", 2, 1, "<5460,1,2>")));
    protocol.collectOnce();
    EXPECT_EQ(protocol.receiveCollected(47, text), MeasureCellProtocol::eReplyError);
    protocol.stopDataMonitor();
}

// A stopped stream's late packages that come behind the same kind of
// command, sent again, begin no answer: the new answer is collected whole,
// and a package missing within it still breaks it.
TEST_F(ProtocolFixture, LateTailOfAStoppedStreamIsNoPartOfTheNextAnswerOfItsCode)
{
    protocol.sendMessage(command(44, {"4200", "4400"}));
    protocol.sendMessage(command(57));
    protocol.sendMessage(command(44, {"4100", "4300"}));
    protocol.startDataMonitor();
    dev.feed(cellframe::buildReply("MBLK", 20, 2, "<4200,3,1.5>") +
             cellframe::buildReply("MBLK", 20, 3, "<4400,3,1.6>") +
             cellframe::buildReply("STPM", 1, 1, "<1>"));
    protocol.collectOnce();
    std::string text;
    EXPECT_EQ(protocol.receiveCollected(44, text), MeasureCellProtocol::eReplyNothing);
    dev.feed(cellframe::buildReply("MBLK", 2, 1, "<4100,3,1.1>"));
    protocol.collectOnce();
    EXPECT_EQ(protocol.receiveCollected(44, text), MeasureCellProtocol::eReplyComplete);
    EXPECT_EQ(text, "4100,3,1.1");
    dev.feed(cellframe::buildReply("MBLK", 2, 2, "<4300,3,1.3>"));
    protocol.collectOnce();
    text.clear();
    EXPECT_EQ(protocol.receiveCollected(44, text), MeasureCellProtocol::eReplyComplete);
    EXPECT_EQ(text, "4300,3,1.3");
    EXPECT_EQ(protocol.receiveCollected(44, text), MeasureCellProtocol::eReplyAlreadyDelivered);

    protocol.sendMessage(command(44, {"4100", "4300", "4500"}));
    dev.feed(cellframe::buildReply("MBLK", 3, 1, "<4100,3,1.1>") +
             cellframe::buildReply("MBLK", 3, 3, "<4500,3,1.5>"));
    protocol.collectOnce();
    text.clear();
    EXPECT_EQ(protocol.receiveCollected(44, text), MeasureCellProtocol::eReplyError);
    protocol.stopDataMonitor();
}

TEST_F(ProtocolFixture, CalibrationPackagesKeepBracketsAndCompletionComesAlone)
{
    protocol.sendMessage(command(42));
    dev.feed(cellframe::buildReply("CSBL", 3, 1, "<1900,0.11,1910,0.12>") +
             cellframe::buildReply("CSBL", 3, 2, "<1920,0.13>") + cellframe::buildReply("CSBL", 3, 3, "<1>"));
    protocol.collectOnce();
    std::string text;
    EXPECT_EQ(protocol.receiveCollected(42, text), MeasureCellProtocol::eReplyComplete);
    EXPECT_EQ(text, "<1900,0.11,1910,0.12>,<1920,0.13>");
    text.clear();
    EXPECT_EQ(protocol.receiveCollected(42, text), MeasureCellProtocol::eReplyComplete);
    EXPECT_EQ(text, "<1>");
    EXPECT_EQ(protocol.receiveCollected(42, text), MeasureCellProtocol::eReplyAlreadyDelivered);
}

// The two calibrations' streamed answers, on bytes: each package is taken
// under its own frame number however the reads cut or join the frames; an
// answer missing its first or a middle frame, or with a broken one, is
// refused; one missing its last frame never completes (its reader counts
// that wait). A cut stream's late tail ahead of the answer is no part of it.
TEST(CellProtocol, CalibrationAnswersAreTakenByFrameNumberOrRefused)
{
    using P = MeasureCellProtocol;
    struct Answer
    {
        uint32_t id;
        std::string code;
        std::vector<std::string> payloads;
    };
    const std::vector<Answer> answers = {
        {40, "CDKC", {"<15.0,30.0,60.0,120.0>", "<240.0,480.0,960.0,1920.0>", "<1>"}},
        {42, "CSBL", {"<1900,0.11,1910,0.12>", "<1920,0.13,1930,0.14>", "<1940,0.15>", "<1>"}},
    };
    enum class Fault
    {
        None,
        Joined,
        Cut,
        FirstLost,
        MiddleLost,
        LastLost,
        Broken,
        BehindATail
    };
    struct Case
    {
        const char* name;
        Fault fault;
    };
    const std::vector<Case> cases = {
        {"each frame read alone", Fault::None},   {"all frames in one read", Fault::Joined},
        {"frames cut across reads", Fault::Cut},  {"first frame lost", Fault::FirstLost},
        {"middle frame lost", Fault::MiddleLost}, {"last frame lost", Fault::LastLost},
        {"a frame broken", Fault::Broken},        {"behind a cut stream's tail", Fault::BehindATail},
    };
    for (const Answer& a : answers) {
        const uint16_t n = static_cast<uint16_t>(a.payloads.size());
        std::vector<std::string> frames;
        for (uint16_t i = 0; i < n; ++i)
            frames.push_back(cellframe::buildReply(a.code, n, static_cast<uint16_t>(i + 1), a.payloads[i]));
        for (const Case& c : cases) {
            const std::string name = a.code + ": " + c.name;
            FakeCellDevice d;
            MeasureCellProtocol p(2);
            p.setDevice(&d);
            std::vector<std::string> chunks;
            std::string all;
            for (const std::string& f : frames)
                all += f;
            switch (c.fault) {
            case Fault::None:
                chunks = frames;
                break;
            case Fault::Joined:
                chunks = {all};
                break;
            case Fault::Cut:
                for (std::size_t at = 0; at < all.size(); at += 9)
                    chunks.push_back(all.substr(at, 9));
                break;
            case Fault::FirstLost:
                chunks.assign(frames.begin() + 1, frames.end());
                break;
            case Fault::MiddleLost:
                chunks = frames;
                chunks.erase(chunks.begin() + 1);
                break;
            case Fault::LastLost:
                chunks.assign(frames.begin(), frames.end() - 1);
                break;
            case Fault::Broken:
                chunks = frames;
                chunks[1] = corruptCrc(chunks[1]);
                break;
            case Fault::BehindATail:
                // The same calibration, cancelled while it streamed, then asked again.
                p.sendMessage(command(a.id));
                p.sendMessage(command(34));
                chunks.assign(frames.begin() + 1, frames.end());
                chunks.insert(chunks.end(), frames.begin(), frames.end());
                break;
            }
            p.sendMessage(command(a.id));
            p.startDataMonitor();
            std::vector<P::CollectedPackage> taken;
            std::vector<uint8_t> codes;
            auto drain = [&] {
                for (;;) {
                    const uint8_t rc = p.receivePackages(static_cast<uint8_t>(a.id), taken);
                    codes.push_back(rc);
                    if (rc != P::eReplyComplete)
                        return;
                }
            };
            for (const std::string& chunk : chunks) {
                d.feed(chunk);
                p.collectOnce();
                drain();
            }
            p.stopDataMonitor();
            const bool refused = std::find(codes.begin(), codes.end(), P::eReplyError) != codes.end();
            // Whatever was taken stands under its own number.
            for (const P::CollectedPackage& package : taken) {
                ASSERT_GE(package.number, 1u) << name;
                ASSERT_LE(package.number, n) << name;
                EXPECT_EQ(package.text, a.payloads[package.number - 1u]) << name;
            }
            switch (c.fault) {
            case Fault::FirstLost:
            case Fault::MiddleLost:
            case Fault::Broken:
                EXPECT_TRUE(refused) << name;
                EXPECT_LT(taken.size(), n) << name;
                break;
            case Fault::LastLost:
                EXPECT_FALSE(refused) << name;
                EXPECT_EQ(codes.back(), P::eReplyNothingNew) << name;
                EXPECT_EQ(taken.size(), n - 1u) << name;
                break;
            default:
                EXPECT_FALSE(refused) << name;
                EXPECT_EQ(codes.back(), P::eReplyAlreadyDelivered) << name;
                ASSERT_EQ(taken.size(), n) << name;
                for (uint16_t i = 0; i < n; ++i)
                    EXPECT_EQ(taken[i].number, i + 1u) << name;
                break;
            }
        }
    }
}

// A refused or stopped answer leaves nothing that changes how the next
// answer of its code is read: the same fault gets the same verdict every
// time (a first frame lost is refused at once, never waited out as a tail),
// while a tail that may still come (its answer cut before its last frame,
// neither its last frame nor the stop's answer since) is still no part of the
// next answer. The tail takes only frames of its own count, numbered from
// where it goes on. A frame that comes again is taken once.
TEST(CellProtocol, EachAnswerIsReadAsTheFirstWhateverTheOneBeforeLeft)
{
    using P = MeasureCellProtocol;
    constexpr uint32_t kCdkc = 40, kCsbl = 42, kMblk = 44, kMspl = 46, kStpm = 57;
    const auto cdkc = [](uint16_t number) {
        static const char* const payloads[] = {"<15.0,30.0,60.0,120.0>", "<240.0,480.0,960.0,1920.0>", "<1>"};
        return cellframe::buildReply("CDKC", 3, number, payloads[number - 1]);
    };
    const auto mblk = [](uint16_t count, uint16_t number) {
        return cellframe::buildReply("MBLK", count, number,
                                     "<" + std::to_string(4000 + 100 * number) + ",3,1.5>");
    };
    struct Step
    {
        uint32_t send = 0;             // a command written first (0: none)
        std::vector<std::string> feed; // then these frames, each read alone
        uint32_t take = 0;             // then its collected answer taken
        uint8_t last = 0;              // and the last code the taking gave
        std::vector<uint16_t> numbers; // with the numbers of the packages taken
    };
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
    };
    const Step cdkcFirstLost{kCdkc, {cdkc(2), cdkc(3)}, kCdkc, P::eReplyError, {}};
    const std::vector<Case> cases = {
        {"the dark current's first frame lost three times", {cdkcFirstLost, cdkcFirstLost, cdkcFirstLost}},
        // Held back, it comes behind a measurement's command.
        {"lost, then late behind another stream, then lost",
         {cdkcFirstLost,
          cdkcFirstLost,
          {kMspl,
           {cdkc(1), cellframe::buildReply("MSPL", 1, 1, "<5460,0.8>")},
           kMspl,
           P::eReplyAlreadyDelivered,
           {1}},
          cdkcFirstLost}},
        {"a stopped stream's answer came, the next lost its first frame",
         {{kMblk, {mblk(4, 1), mblk(4, 2)}, kMblk, P::eReplyNothingNew, {1, 2}},
          {kStpm, {cellframe::buildReply("STPM", 1, 1, "<1>")}, 0, 0, {}},
          {kMblk, {mblk(4, 2), mblk(4, 3)}, kMblk, P::eReplyError, {}}}},
        // The rest of the refused stream was flushed unread by a command
        // between: the next answer's frames, its first held back, are below
        // where that tail would go on.
        {"refused at its first frame, its rest flushed, the next lost its first frame",
         {{kMblk, {mblk(4, 2)}, kMblk, P::eReplyError, {}},
          {kMblk, {mblk(4, 2), mblk(4, 3)}, kMblk, P::eReplyError, {}}}},
        {"a stop unanswered, the next stream of another count lost its first frame",
         {{kMblk, {mblk(4, 1), mblk(4, 2)}, kMblk, P::eReplyNothingNew, {1, 2}},
          {kStpm, {}, 0, 0, {}},
          {kMblk, {mblk(2, 2)}, kMblk, P::eReplyError, {}}}},
        // Cut by the same command again, the earlier answer's last frame
        // comes ahead of the new answer.
        {"cut by its code's next command, its tail ahead of the next answer",
         {{kMblk, {mblk(3, 1), mblk(3, 2)}, kMblk, P::eReplyNothingNew, {1, 2}},
          {kMblk,
           {mblk(3, 3), mblk(3, 1), mblk(3, 2), mblk(3, 3)},
           kMblk,
           P::eReplyAlreadyDelivered,
           {1, 2, 3}}}},
        // The tail takes only frames of its own count: a stray of another
        // count between its frames (come while another command awaits its
        // answer) neither ends it nor is part of it, and a stream of another
        // count numbered from where the tail goes on is the next answer
        // without its first frame.
        {"a cut stream's tail takes only frames of its count",
         {{kMblk, {mblk(4, 1), mblk(4, 2)}, kMblk, P::eReplyNothingNew, {1, 2}},
          {kMblk, {}, 0, 0, {}},
          {kMspl, {mblk(4, 3), mblk(2, 2)}, 0, 0, {}},
          {kMblk,
           {mblk(4, 4), mblk(4, 1), mblk(4, 2), mblk(4, 3), mblk(4, 4)},
           kMblk,
           P::eReplyAlreadyDelivered,
           {1, 2, 3, 4}},
          {kMblk, {mblk(4, 1)}, kMblk, P::eReplyNothingNew, {1}},
          {kMblk, {mblk(2, 2)}, kMblk, P::eReplyError, {}}}},
        // A stray of another count above where the tail goes on leaves it
        // where it was: the tail's frames that follow are still dropped.
        {"a stray of another count does not move a cut stream's tail on",
         {{kMblk, {mblk(4, 1), mblk(4, 2)}, kMblk, P::eReplyNothingNew, {1, 2}},
          {kMblk, {}, 0, 0, {}},
          {kMspl, {mblk(5, 4)}, 0, 0, {}},
          {kMblk,
           {mblk(4, 3), mblk(4, 4), mblk(4, 1), mblk(4, 2), mblk(4, 3), mblk(4, 4)},
           kMblk,
           P::eReplyAlreadyDelivered,
           {1, 2, 3, 4}}}},
        // Its frame 2 came as tail: the tail goes on from frame 3, and the
        // next answer's frame 2 is no part of it.
        {"a cut stream's tail went on, the next lost its first frame",
         {{kMblk, {mblk(4, 1)}, kMblk, P::eReplyNothingNew, {1}},
          {kMblk, {mblk(4, 2)}, kMblk, P::eReplyNothing, {}},
          {kMblk, {mblk(4, 2), mblk(4, 3)}, kMblk, P::eReplyError, {}}}},
        {"a frame again, once taken",
         {{kCsbl, {cellframe::buildReply("CSBL", 3, 1, "<1900,0.1>")}, kCsbl, P::eReplyNothingNew, {1}},
          {0,
           {cellframe::buildReply("CSBL", 3, 1, "<1900,0.1>"),
            cellframe::buildReply("CSBL", 3, 2, "<1910,0.2>"),
            cellframe::buildReply("CSBL", 3, 2, "<1910,0.2>"), cellframe::buildReply("CSBL", 3, 3, "<1>")},
           kCsbl,
           P::eReplyAlreadyDelivered,
           {2, 3}}}},
        {"a frame again, changed",
         {{kCsbl, {cellframe::buildReply("CSBL", 3, 1, "<1900,0.1>")}, kCsbl, P::eReplyNothingNew, {1}},
          {0, {cellframe::buildReply("CSBL", 3, 1, "<1900,0.7>")}, kCsbl, P::eReplyError, {}}}},
    };
    for (const Case& c : cases) {
        FakeCellDevice d;
        MeasureCellProtocol p(2);
        p.setDevice(&d);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            const std::string where = std::string(c.name) + ", step " + std::to_string(i + 1);
            if (step.send != 0) {
                p.stopDataMonitor();
                p.sendMessage(command(step.send));
                if (step.send != kStpm)
                    p.startDataMonitor();
            }
            for (const std::string& frame : step.feed) {
                d.feed(frame);
                if (step.send == kStpm) {
                    char reply[P::kReplyBufferSize];
                    EXPECT_EQ(p.receiveMessage(kStpm, reply), P::eReplyComplete) << where;
                } else {
                    p.collectOnce();
                }
            }
            if (step.take == 0)
                continue;
            std::vector<P::CollectedPackage> taken;
            uint8_t rc = P::eReplyComplete;
            while (rc == P::eReplyComplete)
                rc = p.receivePackages(static_cast<uint8_t>(step.take), taken);
            EXPECT_EQ(rc, step.last) << where;
            std::vector<uint16_t> numbers;
            for (const P::CollectedPackage& package : taken)
                numbers.push_back(package.number);
            EXPECT_EQ(numbers, step.numbers) << where;
            // A refused answer is awaited no more (a cuvette read does not wait for it).
            if (step.last == P::eReplyError) {
                EXPECT_FALSE(p.replyPending()) << where;
            }
        }
    }
}

TEST_F(ProtocolFixture, DataMonitorCollectsInBackgroundAndKeepsOtherReplies)
{
    protocol.sendMessage(command(44, {"4000"}));
    protocol.startDataMonitor();
    EXPECT_TRUE(protocol.dataMonitorRunning());
    // A reply to a command injected meanwhile is filed for its own reader.
    dev.feed(cellframe::buildReply("MBLK", 1, 1, "<4000,1.5,1.6>") +
             cellframe::buildReply("RSCT", 1, 1, "<2>"));
    std::string text;
    uint8_t rc = MeasureCellProtocol::eReplyNothing;
    for (int i = 0; i < 200 && rc != MeasureCellProtocol::eReplyComplete; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        rc = protocol.receiveCollected(44, text);
    }
    EXPECT_EQ(rc, MeasureCellProtocol::eReplyComplete);
    EXPECT_EQ(text, "4000,1.5,1.6");
    EXPECT_EQ(protocol.receiveMessage(19, buffer), MeasureCellProtocol::eReplyComplete);
    EXPECT_STREQ(buffer, "RSCT<2>");
    protocol.stopDataMonitor();
    EXPECT_FALSE(protocol.dataMonitorRunning());
}

namespace {

// A byte device over a pipe: the monitor can sleep on its descriptor.
class PipeCellDevice : public device::MeasureCellDevice
{
public:
    PipeCellDevice()
    {
        if (::pipe2(m_fds, O_NONBLOCK | O_CLOEXEC) != 0)
            m_fds[0] = m_fds[1] = -1;
    }
    ~PipeCellDevice() override
    {
        for (int fd : m_fds)
            if (fd >= 0)
                ::close(fd);
    }
    int write(const uint8_t*, int length) override { return length; }
    int read(uint8_t* buffer, int capacity) override
    {
        const ssize_t n = ::read(m_fds[0], buffer, static_cast<std::size_t>(capacity));
        // On a serial line a read that asks for more than has come waits out
        // the line's read time-out.
        if (n < capacity)
            ++waitedReads;
        return n > 0 ? static_cast<int>(n) : 0;
    }
    int descriptor() const override { return m_fds[0]; }
    std::atomic<int> waitedReads{0};
    bool feed(const std::string& bytes)
    {
        return ::write(m_fds[1], bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }

private:
    int m_fds[2] = {-1, -1};
};

// The protocol over a pipe line with a listener that counts the collected
// replies.
class CellProtocolMonitor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_GE(dev.descriptor(), 0);
        protocol.setDevice(&dev);
        protocol.setCollectedListener([this] {
            std::lock_guard<std::mutex> lock(mutex);
            ++collected;
            told.notify_all();
        });
    }
    // True once n replies were collected.
    bool waitTold(int n)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return told.wait_for(lock, std::chrono::seconds(30), [&] { return collected >= n; });
    }
    int collectedCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return collected;
    }

    PipeCellDevice dev;
    MeasureCellProtocol protocol{2};

private:
    std::mutex mutex;
    std::condition_variable told;
    int collected = 0;
};

} // namespace

// The monitor sleeps on the device's descriptor and tells its listener of
// each collected reply; a stopped monitor leaves the input to the readers.
TEST_F(CellProtocolMonitor, CollectsInputAsItArrivesAndTellsTheListener)
{
    protocol.sendMessage(command(46, {"1", "5460", "3", "1.0"}));
    protocol.startDataMonitor();
    ASSERT_TRUE(dev.feed(cellframe::buildReply("MSPL", 2, 1, "<5460,0.85>")));
    ASSERT_TRUE(waitTold(1));
    std::string text;
    EXPECT_EQ(protocol.receiveCollected(46, text), MeasureCellProtocol::eReplyComplete);
    EXPECT_EQ(text, "5460,0.85");
    ASSERT_TRUE(dev.feed(cellframe::buildReply("MSPL", 2, 2, "<4000,0.10>")));
    ASSERT_TRUE(waitTold(2));
    text.clear();
    EXPECT_EQ(protocol.receiveCollected(46, text), MeasureCellProtocol::eReplyComplete);
    EXPECT_EQ(text, "4000,0.10");
    EXPECT_EQ(protocol.receiveCollected(46, text), MeasureCellProtocol::eReplyAlreadyDelivered);

    protocol.stopDataMonitor();
    char buffer[MeasureCellProtocol::kReplyBufferSize] = {};
    protocol.sendMessage(command(19));
    ASSERT_TRUE(dev.feed(cellframe::buildReply("RSCT", 1, 1, "<2>")));
    EXPECT_EQ(protocol.receiveMessage(19, buffer), MeasureCellProtocol::eReplyComplete);
    EXPECT_STREQ(buffer, "RSCT<2>");
    EXPECT_EQ(collectedCount(), 2);
}

// The monitor reads what has arrived and no more, so no read of its waits out
// the line's time-out: not when it starts with nothing there, not after a
// whole frame. A frame that comes in two parts is awaited and filed whole.
TEST_F(CellProtocolMonitor, ReadsWhatHasArrivedWithoutWaitingOutTheLine)
{
    protocol.sendMessage(command(46, {"1", "5460", "3", "1.0", "4000", "3", "1.0"}));
    protocol.startDataMonitor();
    ASSERT_TRUE(dev.feed(cellframe::buildReply("MSPL", 2, 1, "<5460,0.85>")));
    ASSERT_TRUE(waitTold(1));
    EXPECT_EQ(dev.waitedReads.load(), 0);

    const std::string second = cellframe::buildReply("MSPL", 2, 2, "<4000,0.10>");
    ASSERT_TRUE(dev.feed(second.substr(0, 7)));
    ASSERT_TRUE(dev.feed(second.substr(7)));
    ASSERT_TRUE(waitTold(2));
    std::string text;
    EXPECT_EQ(protocol.receiveCollected(46, text), MeasureCellProtocol::eReplyComplete);
    EXPECT_EQ(text, "5460,0.85,4000,0.10");
    protocol.stopDataMonitor();
}
