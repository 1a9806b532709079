// Life of the simulated measuring cell process.
#include "cell_rig.h"

#include "device/MeasureCellFrame.h"
#include "support/PtyFixture.h"

#include <algorithm>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>

using celltest::CellRig;

// The simulator ends a few seconds after its peer let the line go, and at
// once on SIGTERM; on a stalled machine that may be long after: only a
// simulator that never ends fails.
TEST(CellSimulator, EndsWhenItsPeerHasGoneAndOnSigterm)
{
    {
        CellRig rig;
        ASSERT_TRUE(rig.adapter->openDriver());
        ASSERT_TRUE(rig.adapter->connect());
        EXPECT_EQ(celltest::firstAck(*rig.adapter), true);
        EXPECT_FALSE(rig.simulatorEnds(100));
        rig.adapter->closeDriver();
        EXPECT_TRUE(rig.simulatorEnds(testsupport::kEventWaitMs));
    }
    {
        CellRig rig;
        const std::string link = rig.roots().devRoot() + "ttyCell";
        struct stat st;
        ASSERT_EQ(::lstat(link.c_str(), &st), 0);
        rig.terminateSimulator();
        EXPECT_TRUE(rig.simulatorEnds(testsupport::kEventWaitMs));
        EXPECT_NE(::lstat(link.c_str(), &st), 0);
    }
}

namespace {

// The test's own end of the simulated cell's line: requests out, reply
// frames in, each read kept apart.
class RawCellLine
{
public:
    explicit RawCellLine(const std::string& link) : m_fd(::open(link.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC))
    {
        if (m_fd >= 0)
            testsupport::makeLineRaw(m_fd);
    }
    ~RawCellLine()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool open() const { return m_fd >= 0; }

    bool send(const std::string& code, const std::vector<std::string>& params = {})
    {
        const std::string line = device::cellframe::buildRequest(code, params);
        return ::write(m_fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    }

    // Reads until `count` frames have come (or the event wait is over); the
    // frames in order with the number of the read that completed each.
    std::vector<std::pair<device::cellframe::ReplyFrame, int>> frames(std::size_t count)
    {
        std::vector<std::pair<device::cellframe::ReplyFrame, int>> got;
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(testsupport::kEventWaitMs);
        while (got.size() < count && std::chrono::steady_clock::now() < deadline) {
            pollfd pfd{m_fd, POLLIN, 0};
            if (::poll(&pfd, 1, 100) <= 0)
                continue;
            char buffer[4096];
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                continue;
            ++m_reads;
            m_pending.append(buffer, static_cast<std::size_t>(n));
            for (;;) {
                device::cellframe::ReplyFrame frame;
                const auto parsed = device::cellframe::parseReply(
                    reinterpret_cast<const uint8_t*>(m_pending.data()), m_pending.size(), frame);
                if (parsed.status == device::cellframe::ParseStatus::NeedMore)
                    break;
                m_pending.erase(0, parsed.consumed);
                if (parsed.status == device::cellframe::ParseStatus::Frame)
                    got.emplace_back(frame, m_reads);
            }
        }
        return got;
    }

private:
    int m_fd = -1;
    int m_reads = 0;
    std::string m_pending;
};

// "CODE number/count <first value" of each frame.
std::vector<std::string> summary(const std::vector<std::pair<device::cellframe::ReplyFrame, int>>& frames)
{
    std::vector<std::string> lines;
    for (const auto& [frame, read] : frames)
        lines.push_back(frame.code + " " + std::to_string(frame.number) + "/" + std::to_string(frame.count) + " " +
                        frame.payload.substr(0, frame.payload.find(',')));
    return lines;
}

bool oneRead(const std::vector<std::pair<device::cellframe::ReplyFrame, int>>& frames)
{
    return !frames.empty() && frames.front().second == frames.back().second;
}

} // namespace

// The line fault takes exactly one reply or one frame of a streamed answer,
// once; a late one comes with the next command's answer in one read, a
// repeated one again behind the next frame, one left out shortens its
// answer, and pace=0 sends a whole stream in one write.
TEST(CellSimulator, LosesOrHoldsExactlyOneReplyOrFrame)
{
    using Lines = std::vector<std::string>;
    CellRig rig;
    RawCellLine line(rig.roots().devRoot() + "ttyCell");
    ASSERT_TRUE(line.open());

    ASSERT_TRUE(rig.control("lose=RSBL:5000"));
    for (const char* wl : {"4990", "5000", "5010", "5000"})
        ASSERT_TRUE(line.send("RSBL", {wl}));
    EXPECT_EQ(summary(line.frames(3)), (Lines{"RSBL 1/1 <4990", "RSBL 1/1 <5010", "RSBL 1/1 <5000"}));

    ASSERT_TRUE(rig.control("spoil=RSBL:5000"));
    ASSERT_TRUE(line.send("RSBL", {"5000"}));
    const auto spoilt = line.frames(1);
    ASSERT_EQ(spoilt.size(), 1u);
    EXPECT_EQ(spoilt[0].first.payload, "<5000,x>");

    ASSERT_TRUE(rig.control("late=RSBL:5000"));
    ASSERT_TRUE(line.send("RSBL", {"5000"}));
    ASSERT_TRUE(line.send("RSCT"));
    const auto late = line.frames(2);
    EXPECT_EQ(summary(late), (Lines{"RSBL 1/1 <5000", "RSCT 1/1 <1>"}));
    EXPECT_TRUE(oneRead(late));

    ASSERT_TRUE(rig.control("pace=0\nlose=CDKC@1"));
    ASSERT_TRUE(line.send("CDKC"));
    const auto secondPackage = line.frames(2);
    ASSERT_EQ(summary(secondPackage).size(), 2u);
    EXPECT_EQ(summary(secondPackage)[1], "CDKC 3/3 <1>");
    EXPECT_EQ(secondPackage[0].first.number, 2);
    EXPECT_TRUE(oneRead(secondPackage));

    ASSERT_TRUE(rig.control("pace=20\nlate=CDKC@last"));
    ASSERT_TRUE(line.send("CDKC"));
    EXPECT_EQ(line.frames(2).size(), 2u);
    ASSERT_TRUE(line.send("RSCT"));
    const auto endWord = line.frames(2);
    EXPECT_EQ(summary(endWord), (Lines{"CDKC 3/3 <1>", "RSCT 1/1 <1>"}));
    EXPECT_TRUE(oneRead(endWord));

    // UV: 811 points in 82 packages and the end word; the middle is the 42nd.
    ASSERT_TRUE(rig.control("lose=CSBL@middle"));
    ASSERT_TRUE(line.send("CSBL"));
    const auto baseline = line.frames(82);
    ASSERT_EQ(baseline.size(), 82u);
    EXPECT_EQ(baseline.back().first.number, 83);
    EXPECT_EQ(baseline[41].first.number, 43);

    // Repeated: again behind the next frame, of the stream or of the next answer.
    const auto numbered = [](const std::vector<std::pair<device::cellframe::ReplyFrame, int>>& frames) {
        Lines lines;
        for (const auto& [frame, read] : frames)
            lines.push_back(std::to_string(frame.number) + "/" + std::to_string(frame.count));
        return lines;
    };
    ASSERT_TRUE(rig.control("repeat=CDKC@1"));
    ASSERT_TRUE(line.send("CDKC"));
    const auto twice = line.frames(4);
    EXPECT_EQ(numbered(twice), (Lines{"1/3", "2/3", "1/3", "3/3"}));
    ASSERT_EQ(twice.size(), 4u);
    EXPECT_EQ(twice[2].first.payload, twice[0].first.payload);
    ASSERT_TRUE(rig.control("repeat=RSBL:5000"));
    ASSERT_TRUE(line.send("RSBL", {"5000"}));
    EXPECT_EQ(summary(line.frames(1)), (Lines{"RSBL 1/1 <5000"}));
    ASSERT_TRUE(line.send("RSBL", {"5010"}));
    EXPECT_EQ(summary(line.frames(2)), (Lines{"RSBL 1/1 <5010", "RSBL 1/1 <5000"}));
    // Left out by the cell: the answer is counted and numbered without it.
    ASSERT_TRUE(rig.control("omit=CDKC@2"));
    ASSERT_TRUE(line.send("CDKC"));
    const auto shortened = line.frames(2);
    EXPECT_EQ(numbered(shortened), (Lines{"1/2", "2/2"}));
    EXPECT_EQ(summary(shortened).back(), "CDKC 2/2 <1>");
}
