#include "util/crc16.h"

#include <array>

namespace util {

namespace crc16detail {

constexpr std::array<uint16_t, 256> makeXmodemTable()
{
    std::array<uint16_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t reg = i << 8;
        for (int bit = 0; bit < 8; ++bit)
            reg = (reg & 0x8000u) ? ((reg << 1) ^ 0x1021u) : (reg << 1);
        table[i] = static_cast<uint16_t>(reg & 0xFFFFu);
    }
    return table;
}

constexpr std::array<uint16_t, 256> kXmodemTable = makeXmodemTable();

} // namespace crc16detail

uint32_t crc16Xmodem(const uint8_t* bytes, uint32_t count)
{
    uint32_t reg = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t index = ((reg >> 8) ^ bytes[i]) & 0xFFu;
        reg = crc16detail::kXmodemTable[index] ^ ((reg << 8) & 0xFFFFu);
    }
    return reg & 0xFFFFu;
}

uint32_t crc16Modbus(const uint8_t* bytes, int32_t count)
{
    uint32_t reg = 0xFFFFu;
    for (int32_t i = 0; i < count; ++i) {
        reg ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            reg = (reg & 1u) ? ((reg >> 1) ^ 0xA001u) : (reg >> 1);
    }
    return reg;
}

} // namespace util
