#include "qdhesk3/transport/ComReader.h"

#include "device/AbstractSerialDriver.h"

namespace qdhesk3::transport {

bool ComReader::read(std::uint8_t* buffer, std::size_t n)
{
    std::uint32_t got = 0;
    const bool ok = m_driver.read(buffer, static_cast<std::uint32_t>(n), got);
    return ok && got == n;
}

} // namespace qdhesk3::transport
