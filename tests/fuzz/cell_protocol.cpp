// The measuring cell's protocol over an in-memory line whose reads hand out
// fuzzed chunks, on the line's own time. The input is a script: each step
// sends a command, queues a chunk for the line, or runs one of the receive
// operations; the replies handed out must stay within their buffer and carry
// a documented result.

#include "support/fuzz_support.h"

#include "device/MeasureCellDevice.h"
#include "device/MeasureCellProtocol.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <string>

namespace {

using device::MeasureCellProtocol;

// The line runs on its own time, so no reading waits. A read that hands out
// bytes takes the line's read time-out: 5 ms as the cell's line has it, or a
// longer one, with which the protocol's windows, measured in time, must hold
// as well. A read that finds nothing queued is silence until the script
// queues more, after the reading: it takes a quiet window at least, so that
// a reading ends after a few such reads.
class ScriptedLine : public device::MeasureCellDevice
{
public:
    explicit ScriptedLine(std::chrono::milliseconds readTime)
        : m_readTime(readTime),
          m_silentReadTime(std::max(readTime, std::chrono::milliseconds(MeasureCellProtocol::kQuietWindowMs)))
    {
    }

    int write(const uint8_t*, int length) override { return m_shortWrites ? length - 1 : length; }
    int read(uint8_t* buffer, int capacity) override
    {
        if (m_chunks.empty() || capacity <= 0) {
            m_now += m_silentReadTime;
            return 0;
        }
        m_now += m_readTime;
        std::string& chunk = m_chunks.front();
        const std::size_t n = std::min(chunk.size(), static_cast<std::size_t>(capacity));
        std::memcpy(buffer, chunk.data(), n);
        chunk.erase(0, n);
        if (chunk.empty())
            m_chunks.pop_front();
        return static_cast<int>(n);
    }

    Clock::time_point now() const override { return m_now; }

    std::deque<std::string> m_chunks;
    bool m_shortWrites = false;

    const std::chrono::milliseconds m_readTime;
    const std::chrono::milliseconds m_silentReadTime;

private:
    Clock::time_point m_now;
};

bool isReplyResult(uint8_t rc)
{
    switch (rc) {
    case MeasureCellProtocol::eReplyComplete:
    case MeasureCellProtocol::eReplyError:
    case MeasureCellProtocol::eReplyNoBuffer:
    case MeasureCellProtocol::eReplyNoDevice:
    case MeasureCellProtocol::eReplyAlreadyDelivered:
    case MeasureCellProtocol::eReplyNothingNew:
    case MeasureCellProtocol::eReplyNothing:
        return true;
    default:
        return false;
    }
}

// Identifiers a little beyond the table, so that refusals are exercised.
uint8_t commandOf(fuzzsupport::InputReader& in)
{
    return static_cast<uint8_t>(in.byte() % (MeasureCellProtocol::kCommandCount + 4));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One protocol per instrument type for the whole run (each starts a
    // timer thread); setting the device drops what an earlier input left.
    static MeasureCellProtocol protocols[] = {MeasureCellProtocol(0), MeasureCellProtocol(1),
                                              MeasureCellProtocol(2)};
    static constexpr int kReadTimesMs[] = {5, 50, 500, 2000};
    fuzzsupport::InputReader in(data, size);
    const uint8_t first = in.byte();
    ScriptedLine line{std::chrono::milliseconds(kReadTimesMs[first / 3 % 4])};
    MeasureCellProtocol& protocol = protocols[first % 3];
    protocol.setDevice(&line);
    // A reading ends at its bound, counted once more from a stop's late
    // answer, with the read after it.
    const auto longestReading =
        2 * std::chrono::milliseconds(MeasureCellProtocol::kReadBoundMs) + 3 * line.m_silentReadTime;
    while (in.restSize() > 0) {
        const int op = in.byte() % 7;
        switch (op) {
        case 0: {
            device::MeasureCellCommandInfo info;
            info.commandId = commandOf(in);
            info.repeat = 1;
            for (int n = in.byte() % 4; n > 0; --n)
                info.commandParams.push_back(std::to_string(in.byte()));
            const uint32_t sent = protocol.sendMessage(info);
            FUZZ_CHECK(sent == MeasureCellProtocol::eSendOk || sent == MeasureCellProtocol::eSendShort ||
                       sent == MeasureCellProtocol::eSendBadCommand);
            break;
        }
        case 1: {
            const std::size_t wanted = in.byte() + 1u;
            const std::size_t n = std::min<std::size_t>(in.restSize(), wanted);
            line.m_chunks.emplace_back(reinterpret_cast<const char*>(in.rest()), n);
            for (std::size_t i = 0; i < n; ++i)
                in.byte();
            break;
        }
        case 2:
        case 3: {
            char buffer[MeasureCellProtocol::kReplyBufferSize + 1];
            std::memset(buffer, 0x55, sizeof buffer);
            const uint8_t id = commandOf(in);
            const auto began = line.now();
            const uint8_t rc =
                op == 2 ? protocol.receiveMessage(id, buffer) : protocol.receivePlainMessage(id, buffer);
            FUZZ_CHECK(isReplyResult(rc));
            FUZZ_CHECK(line.now() - began <= longestReading);
            FUZZ_CHECK(buffer[MeasureCellProtocol::kReplyBufferSize] == 0x55);
            if (op == 2 && rc == MeasureCellProtocol::eReplyComplete)
                FUZZ_CHECK(std::memchr(buffer, 0, MeasureCellProtocol::kReplyBufferSize) != nullptr);
            break;
        }
        case 4: {
            std::string text;
            FUZZ_CHECK(isReplyResult(protocol.receiveCollected(commandOf(in), text)));
            break;
        }
        case 5:
            protocol.collectOnce();
            break;
        default:
            line.m_shortWrites = !line.m_shortWrites;
            break;
        }
    }
    protocol.setDevice(nullptr);
    return 0;
}
