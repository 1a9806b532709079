#pragma once
// CRC-16 checksums of the data the instrument exchanges with its own hardware
// and with a PC. Both are pure functions without state.

#include <cstdint>

namespace util {

// CRC-16/XMODEM: polynomial 0x1021, initial value 0, not reflected, no final
// XOR. Table driven. "123456789" gives 0x31C3; no bytes give 0.
uint32_t crc16Xmodem(const uint8_t* bytes, uint32_t count);

// CRC-16/MODBUS: reflected polynomial 0xA001, initial value 0xFFFF, no final
// XOR. Bit by bit. "123456789" gives 0x4B37; a count below 1 gives 0xFFFF.
// Frames that carry it store it low byte first.
uint32_t crc16Modbus(const uint8_t* bytes, int32_t count);

} // namespace util
