#pragma once
// Finds frames of the remote link (see CobsFrameEncoder.h) in a byte stream,
// one byte at a time. Noise before the first 00 and repeated 00 between
// frames are skipped. A frame whose sum is wrong, that is too short, or that
// decodes to 6144 bytes or more is dropped without a trace. A frame whose
// start byte is not A1 is still reported complete: the caller looks at
// startByte() and goes on feeding.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qdhesk3::transport {

class CobsFrameDecoder
{
public:
    static constexpr std::size_t kSizeLimit = 6144;

    enum class State
    {
        WaitDelimiter,
        WaitStart,
        WaitCode,
        InBlock,
    };

    explicit CobsFrameDecoder(std::size_t sizeLimit = kSizeLimit) : m_limit(sizeLimit) {}

    // True when the byte completed a well-formed frame: body() then holds
    // the length field and the payload (sum and implied 00 removed).
    bool push(std::uint8_t byte);

    State state() const { return m_state; }
    std::uint8_t startByte() const { return m_startByte; }
    const std::vector<std::uint8_t>& body() const { return m_decoded; }

private:
    bool endOfFrame();
    // Appends a decoded byte; false (frame dropped) when the limit is reached.
    bool appendDecoded(std::uint8_t byte);

    State m_state = State::WaitDelimiter;
    std::vector<std::uint8_t> m_decoded;
    std::uint8_t m_startByte = 0;
    std::uint8_t m_code = 0;
    std::uint8_t m_remaining = 0;
    std::size_t m_limit;
};

} // namespace qdhesk3::transport
