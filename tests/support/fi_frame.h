#pragma once
// The answer frames of the final-inspection commands as a test station reads
// them: the command code (5 bytes), frame count and number (2 bytes each),
// payload length (4 bytes), the payload, the CRC-16/MODBUS of all before it
// (2 bytes, low first) and a line feed. Numbers are little-endian.

#include "util/crc16.h"

#include <cstdint>
#include <string>

namespace testsupport {

struct FiFrame
{
    std::string code;
    unsigned count = 0;
    unsigned number = 0;
    std::string payload;
    bool crcOk = false;
};

inline unsigned littleEndian(const std::string& bytes, std::size_t at, int width)
{
    unsigned value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Takes the first frame off the front of the bytes received; false, nothing
// taken, while it is not whole.
inline bool takeFiFrame(std::string& received, FiFrame& frame)
{
    if (received.size() < 13)
        return false;
    const std::size_t total = 16 + littleEndian(received, 9, 4);
    if (received.size() < total)
        return false;
    frame.code = received.substr(0, 5);
    frame.count = littleEndian(received, 5, 2);
    frame.number = littleEndian(received, 7, 2);
    frame.payload = received.substr(13, total - 16);
    const unsigned crc = util::crc16Modbus(reinterpret_cast<const std::uint8_t*>(received.data()),
                                           static_cast<std::int32_t>(total - 3));
    frame.crcOk = crc == littleEndian(received, total - 3, 2) && received[total - 1] == '\n';
    received.erase(0, total);
    return true;
}

} // namespace testsupport
