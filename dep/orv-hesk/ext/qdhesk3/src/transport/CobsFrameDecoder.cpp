#include "qdhesk3/transport/CobsFrameDecoder.h"

namespace qdhesk3::transport {

bool CobsFrameDecoder::push(std::uint8_t byte)
{
    switch (m_state) {
    case State::WaitDelimiter:
        if (byte == 0x00)
            m_state = State::WaitStart;
        return false;
    case State::WaitStart:
        if (byte != 0x00) {
            m_startByte = byte;
            m_decoded.clear();
            m_state = State::WaitCode;
        }
        return false;
    case State::WaitCode:
        if (byte == 0x00)
            return endOfFrame();
        if (byte == 0x01) {
            appendDecoded(0x00); // an empty block: only its implied 00
            return false;
        }
        m_code = byte;
        m_remaining = static_cast<std::uint8_t>(byte - 1);
        m_state = State::InBlock;
        return false;
    case State::InBlock:
        if (byte == 0x00)
            return endOfFrame();
        if (!appendDecoded(byte))
            return false;
        if (--m_remaining == 0) {
            m_state = State::WaitCode;
            if (m_code != 0xFF)
                appendDecoded(0x00);
        }
        return false;
    }
    return false;
}

bool CobsFrameDecoder::appendDecoded(std::uint8_t byte)
{
    if (m_decoded.size() >= m_limit) {
        m_decoded.clear();
        m_state = State::WaitDelimiter;
        return false;
    }
    m_decoded.push_back(byte);
    return true;
}

bool CobsFrameDecoder::endOfFrame()
{
    m_state = State::WaitStart;
    if (m_decoded.size() <= 1)
        return false;
    m_decoded.pop_back(); // the 00 implied by the last block
    std::uint8_t sum = m_startByte;
    for (std::size_t i = 0; i + 1 < m_decoded.size(); ++i)
        sum = static_cast<std::uint8_t>(sum + m_decoded[i]);
    if (m_decoded.back() != sum)
        return false;
    m_decoded.pop_back();
    return true;
}

} // namespace qdhesk3::transport
