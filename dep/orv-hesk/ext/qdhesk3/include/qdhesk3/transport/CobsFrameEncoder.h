#pragma once
// Builds one frame of the remote link from a payload:
//
//   00 | A1 | COBS(length lo, length hi, payload..., sum) | 00
//
// The start byte A1 goes out unstuffed between the two delimiters. The sum
// is (A1 + every length and payload byte) mod 256. COBS cuts the body at
// each 00 into blocks, each written as a code byte (data bytes + 1) and its
// data; a run of 254 non-zero bytes is closed at once with code FF and
// implies no 00. The last block always gets its own code byte, so a body
// ending in a full run ends with an extra code 01. The frame without its
// closing delimiter may hold at most 6144 bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qdhesk3::transport {

class CobsFrameEncoder
{
public:
    static constexpr std::size_t kSizeLimit = 6144;
    static constexpr std::uint8_t kStartByte = 0xA1;

    explicit CobsFrameEncoder(std::size_t sizeLimit = kSizeLimit) : m_limit(sizeLimit) {}

    // The whole frame of a payload; false (frame emptied) above the limit.
    bool encode(const std::string& payload, std::vector<std::uint8_t>& frame);

    // The steps of encode().
    void begin(std::uint8_t startByte = kStartByte);
    bool append(std::uint8_t byte);
    bool finish();
    const std::vector<std::uint8_t>& frame() const { return m_buffer; }

private:
    bool closeBlock(std::uint8_t code);

    std::vector<std::uint8_t> m_buffer;
    std::size_t m_codePos = 0;
    std::uint8_t m_run = 1;
    std::uint8_t m_sum = 0;
    std::size_t m_limit;
};

} // namespace qdhesk3::transport
