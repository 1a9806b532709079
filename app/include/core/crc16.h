#pragma once
// CRC-16/XMODEM: polynomial 0x1021, initial value 0, no reflection, no final
// XOR. The check value over "123456789" is 0x31C3. One process-wide table of
// 256 entries serves every instance.

#include <cstddef>
#include <cstdint>

namespace core {

class crc16
{
public:
    crc16() { init(); }

    // Makes sure the shared table exists, then sets the register to 0.
    void init();
    void reset() { m_crc = 0; }
    void update(const void* bytes, std::size_t n);
    std::uint16_t value() const { return static_cast<std::uint16_t>(m_crc); }

private:
    std::uint32_t m_crc = 0;
};

} // namespace core
