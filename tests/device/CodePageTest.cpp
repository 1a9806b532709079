#include "device/unicode_conv.h"

#include <gtest/gtest.h>
#include <set>

namespace {

struct Case
{
    const device::unicode_conv& conv;
    const char* name;
    std::uint32_t codePoint;
    int byte; // -1: cannot be encoded
};

} // namespace

TEST(CodePages, EncodeSingleCodePoints)
{
    const device::unicode_1251 cp1251;
    const device::unicode_1252 cp1252;
    const device::unicode_ibm437 cp437;
    const Case cases[] = {
        {cp1252, "1252", 0x20AC, 0x80},
        {cp1251, "1251", 0x20AC, 0x88},
        {cp437, "437", 0x20AC, -1},
        {cp1251, "1251", 0x0402, 0x80},
        {cp437, "437", 0x00C7, 0x80},
        // 0xFF is a byte like any other.
        {cp1251, "1251", 0x044F, 0xFF},
        {cp1252, "1252", 0x00FF, 0xFF},
        {cp437, "437", 0x00A0, 0xFF},
        // Bytes the published tables leave undefined stand for themselves.
        {cp1252, "1252", 0x0081, 0x81},
        {cp1252, "1252", 0x009D, 0x9D},
        {cp1251, "1251", 0x0098, 0x98},
        // Control characters, not the graphic symbols some renderings show.
        {cp437, "437", 0x0001, 0x01},
        {cp437, "437", 0x007F, 0x7F},
        {cp437, "437", 0x263A, -1},
        {cp437, "437", 0x00B2, 0xFD},
        {cp1252, "1252", 0x00B2, 0xB2},
        {cp1251, "1251", 0x00B2, -1},
        {cp1251, "1251", 0x0041, 0x41},
        {cp1252, "1252", 0x0080, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " U+" << std::hex << c.codePoint);
        std::uint8_t byte = 0x5A;
        EXPECT_EQ(c.conv.canConvert(c.codePoint), c.byte >= 0);
        EXPECT_EQ(c.conv.convert(c.codePoint, byte), c.byte >= 0);
        EXPECT_EQ(byte, c.byte >= 0 ? c.byte : 0x5A); // untouched on failure
    }
}

TEST(CodePages, EveryByteHasExactlyOneCodePoint)
{
    for (const auto* map :
         {&device::unicode_1251::map(), &device::unicode_1252::map(), &device::unicode_ibm437::map()}) {
        std::set<std::uint8_t> bytes;
        for (const auto& [codePoint, byte] : *map)
            bytes.insert(byte);
        EXPECT_EQ(map->size(), 256u);
        EXPECT_EQ(bytes.size(), 256u);
        for (std::uint32_t b = 0; b < 0x80; ++b)
            EXPECT_EQ(map->at(b), b);
    }
}
