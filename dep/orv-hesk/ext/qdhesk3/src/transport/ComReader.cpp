#include "qdhesk3/transport/ComReader.h"

#include "device/AbstractSerialDriver.h"

#include <algorithm>

namespace qdhesk3::transport {

bool ComReader::read(std::uint8_t* buffer, std::size_t n)
{
    std::uint32_t got = 0;
    const bool ok = m_driver.read(buffer, static_cast<std::uint32_t>(n), got);
    return ok && got == n;
}

bool BytesReader::read(std::uint8_t* buffer, std::size_t n)
{
    if (m_size - m_pos < n)
        return false;
    std::copy(m_bytes + m_pos, m_bytes + m_pos + n, buffer);
    m_pos += n;
    return true;
}

} // namespace qdhesk3::transport
