#include "core/crc16.h"

#include <array>

namespace core {
namespace crc16_detail {

constexpr std::array<std::uint16_t, 256> makeTable()
{
    std::array<std::uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned r = i << 8;
        for (int bit = 0; bit < 8; ++bit)
            r = (r & 0x8000) ? ((r << 1) ^ 0x1021) : (r << 1);
        table[i] = static_cast<std::uint16_t>(r & 0xFFFF);
    }
    return table;
}

// Built at compile time: every thread sees the finished table.
constexpr std::array<std::uint16_t, 256> kTable = makeTable();

} // namespace crc16_detail

void crc16::init()
{
    m_crc = 0;
}

void crc16::update(const void* bytes, std::size_t n)
{
    const auto* p = static_cast<const unsigned char*>(bytes);
    std::uint32_t r = m_crc;
    for (std::size_t i = 0; i < n; ++i)
        r = ((r << 8) & 0xFFFF) ^ crc16_detail::kTable[((r >> 8) ^ p[i]) & 0xFF];
    m_crc = r;
}

} // namespace core
