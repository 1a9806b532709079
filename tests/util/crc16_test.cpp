#include "util/crc16.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const uint8_t* bytesOf(const char* text)
{
    return reinterpret_cast<const uint8_t*>(text);
}

} // namespace

TEST(Crc16, XmodemCheckValues)
{
    EXPECT_EQ(util::crc16Xmodem(bytesOf("123456789"), 9), 0x31C3u);
    EXPECT_EQ(util::crc16Xmodem(nullptr, 0), 0u);
    const uint8_t one = 0x01;
    EXPECT_EQ(util::crc16Xmodem(&one, 1), 0x1021u);
}

TEST(Crc16, ModbusCheckValues)
{
    EXPECT_EQ(util::crc16Modbus(bytesOf("123456789"), 9), 0x4B37u);
    EXPECT_EQ(util::crc16Modbus(nullptr, 0), 0xFFFFu);
    EXPECT_EQ(util::crc16Modbus(bytesOf("123"), -3), 0xFFFFu);
    // A frame with its CRC appended low byte first checks to zero: the
    // property the cell's reply reader relies on.
    uint8_t frame[16] = "@GTFA";
    const uint8_t rest[] = {1, 0, 1, 0, 3, 0, 0, 0, '<', '1', '>'};
    std::memcpy(frame + 5, rest, sizeof rest);
    const uint32_t crc = util::crc16Modbus(frame, 16);
    uint8_t withCrc[18];
    std::memcpy(withCrc, frame, 16);
    withCrc[16] = crc & 0xFF;
    withCrc[17] = crc >> 8;
    EXPECT_EQ(util::crc16Modbus(withCrc, 18), 0u);
}
