#include "core/FrameBuffer.h"

#include <iomanip>

namespace core {

FrameBuffer::FrameBuffer(uint16_t width, uint16_t height, uint32_t bytesPerPixel)
    : m_width(width), m_height(height), m_bytesPerPixel(bytesPerPixel),
      m_pixels(static_cast<std::size_t>(width) * height * bytesPerPixel)
{
}

bool FrameBuffer::append(const FrameBuffer& other)
{
    if (other.m_width != m_width || other.m_bytesPerPixel != m_bytesPerPixel ||
        static_cast<uint32_t>(m_height) + other.m_height > 0xFFFFu)
        return false;
    // Copy first: the other image may be this one.
    const std::vector<uint8_t> rows = other.m_pixels;
    m_pixels.insert(m_pixels.end(), rows.begin(), rows.end());
    m_height = static_cast<uint16_t>(m_height + other.m_height);
    return true;
}

void FrameBuffer::writeHex(std::ostream& out, unsigned value)
{
    const std::ios_base::fmtflags flags = out.flags();
    const char fill = out.fill();
    out << std::hex << std::setw(2) << std::setfill('0') << value;
    out.flags(flags);
    out.fill(fill);
}

void FrameBuffer::dump(std::ostream& out) const
{
    if (m_bytesPerPixel == 0)
        return;
    dumpRows(
        out, [](const uint8_t* pixel) { return static_cast<unsigned>(*pixel); }, m_bytesPerPixel);
}

} // namespace core
