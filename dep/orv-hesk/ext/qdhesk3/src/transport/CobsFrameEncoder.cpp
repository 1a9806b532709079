#include "qdhesk3/transport/CobsFrameEncoder.h"

namespace qdhesk3::transport {

bool CobsFrameEncoder::encode(const std::string& payload, std::vector<std::uint8_t>& frame)
{
    frame.clear();
    if (payload.size() > 0xFFFF)
        return false;
    begin();
    const auto length = static_cast<std::uint16_t>(payload.size());
    bool ok =
        append(static_cast<std::uint8_t>(length & 0xFF)) && append(static_cast<std::uint8_t>(length >> 8));
    for (std::size_t i = 0; ok && i < payload.size(); ++i)
        ok = append(static_cast<std::uint8_t>(payload[i]));
    if (!ok || !finish())
        return false;
    frame.swap(m_buffer);
    return true;
}

void CobsFrameEncoder::begin(std::uint8_t startByte)
{
    m_buffer.clear();
    m_buffer.push_back(0x00);
    m_buffer.push_back(startByte);
    m_sum = startByte;
    m_codePos = m_buffer.size();
    m_run = 1;
    m_buffer.push_back(0); // code placeholder of the open block
}

bool CobsFrameEncoder::append(std::uint8_t byte)
{
    if (byte == 0x00)
        return closeBlock(m_run);
    if (m_buffer.size() > m_limit)
        return false;
    m_buffer.push_back(byte);
    ++m_run;
    m_sum = static_cast<std::uint8_t>(m_sum + byte);
    if (m_run == 0xFF)
        return closeBlock(0xFF);
    return true;
}

bool CobsFrameEncoder::closeBlock(std::uint8_t code)
{
    m_buffer[m_codePos] = code;
    if (m_buffer.size() > m_limit)
        return false;
    m_codePos = m_buffer.size();
    m_buffer.push_back(0);
    m_run = 1;
    return true;
}

bool CobsFrameEncoder::finish()
{
    // The last block is closed with its own code even after a full run; the
    // placeholder opened behind it is dropped again.
    if (!append(m_sum) || !closeBlock(m_run))
        return false;
    m_buffer.pop_back();
    if (m_buffer.size() > m_limit)
        return false;
    m_buffer.push_back(0x00);
    return true;
}

} // namespace qdhesk3::transport
