#include "qdhesk3/transport/SerialTransport.h"

#include "device/AbstractSerialDriver.h"
#include "qdhesk3/transport/CobsFrameDecoder.h"
#include "qdhesk3/transport/CobsFrameEncoder.h"

#include <vector>

namespace qdhesk3::transport {

bool SerialTransport::readTelegram(std::string& payload)
{
    return readTelegramFrom(m_reader, payload);
}

bool SerialTransport::writeTelegram(const std::string& payload)
{
    return writeTelegramTo(m_writer, payload);
}

bool SerialTransport::peerLost()
{
    return m_driver.takePeerLoss();
}

bool SerialTransport::readTelegramFrom(Reader& reader, std::string& payload)
{
    CobsFrameDecoder decoder;
    const auto deadline = std::chrono::steady_clock::now() + kMaxReadTime;
    for (std::size_t seen = 0; seen < kMaxBytesPerRead && std::chrono::steady_clock::now() < deadline;
         ++seen) {
        std::uint8_t byte = 0;
        if (!reader.read(&byte, 1))
            return false;
        if (!decoder.push(byte) || decoder.startByte() != CobsFrameEncoder::kStartByte)
            continue;
        const std::vector<std::uint8_t>& body = decoder.body();
        if (body.size() < 2)
            return false;
        const std::size_t length = body[0] | (static_cast<std::size_t>(body[1]) << 8);
        if (body.size() < 2 + length)
            return false;
        payload.assign(reinterpret_cast<const char*>(body.data()) + 2, length);
        return true;
    }
    return false;
}

bool SerialTransport::writeTelegramTo(Writer& writer, const std::string& payload)
{
    std::vector<std::uint8_t> frame;
    if (!CobsFrameEncoder().encode(payload, frame))
        return false;
    return writer.write(frame.data(), frame.size());
}

} // namespace qdhesk3::transport
