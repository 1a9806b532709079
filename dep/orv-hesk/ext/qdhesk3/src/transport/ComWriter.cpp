#include "qdhesk3/transport/ComWriter.h"

#include "device/AbstractSerialDriver.h"

namespace qdhesk3::transport {

bool ComWriter::write(const std::uint8_t* data, std::size_t n)
{
    std::size_t done = 0;
    while (done < n) {
        std::uint32_t written = 0;
        if (!m_driver.write(data + done, static_cast<std::uint32_t>(n - done), written) || written == 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace qdhesk3::transport
