#include "core/bytebuffer.h"
#include "core/crc16.h"
#include "core/serialize.h"
#include "core/tree_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using core::bytebuffer;

namespace {

std::vector<unsigned char> bytesOf(const bytebuffer& b)
{
    return std::vector<unsigned char>(b.data(), b.data() + b.size());
}

void writeFiller(bytebuffer& b, std::uint32_t n)
{
    std::vector<unsigned char> fill(n, 0xAB);
    b.write(fill.data(), n);
}

} // namespace

TEST(ByteBuffer, GrowthFollowsGrowStep)
{
    struct Case
    {
        std::uint32_t written;
        std::uint32_t add;
        std::uint32_t capacityAfter;
    };
    const Case cases[] = {
        {990, 4, 2014},  // passes the end: room for a whole grow step after the data
        {988, 4, 2012},  // reaches the end exactly: still grows
        {987, 4, 992},   // fits with a byte to spare
        {0, 5000, 5000}, // at least a grow step: exactly full
    };
    for (const Case& c : cases) {
        bytebuffer b;
        writeFiller(b, c.written);
        writeFiller(b, c.add);
        EXPECT_EQ(b.capacity(), c.capacityAfter) << c.written << "+" << c.add;
        EXPECT_EQ(b.size(), c.written + c.add);
        for (std::uint32_t i = 0; i < b.size(); ++i)
            ASSERT_EQ(b.data()[i], 0xAB);
        for (std::uint32_t i = b.size(); i < b.capacity(); ++i)
            ASSERT_EQ(b.data()[i], 0);
    }
}

TEST(ByteBuffer, ReadsAreBoundedByCapacityAndReadZerosPastTheData)
{
    bytebuffer b;
    std::uint32_t v = 0xFFFFFFFF;
    EXPECT_TRUE(b.readLE(v));
    EXPECT_EQ(v, 0u);

    b.writeLE<std::int16_t>(-2);
    EXPECT_EQ(bytesOf(b), (std::vector<unsigned char>{0xFE, 0xFF}));
    b.rewind();
    std::int16_t s = 0;
    std::int64_t past = -1;
    EXPECT_TRUE(b.readLE(s));
    EXPECT_EQ(s, -2);
    EXPECT_TRUE(b.readLE(past)); // beyond the written data, within the storage
    EXPECT_EQ(past, 0);

    bytebuffer small(8);
    unsigned char out[8];
    EXPECT_TRUE(small.read(out, 6));
    EXPECT_FALSE(small.read(out, 4));
    EXPECT_EQ(small.readPosition(), 6u);
    EXPECT_TRUE(small.read(out, 2));
    EXPECT_FALSE(small.read(out, 0xFFFFFFFFu)); // no 32-bit wrap-around
}

TEST(ByteBuffer, PrependKeepsReadPositionOnSameByte)
{
    bytebuffer b(4, 4);
    b.write("cdef", 4);
    char c = 0;
    b.read(&c, 1);
    b.prepend("ab", 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data()), b.size()), "abcdef");
    EXPECT_EQ(b.readPosition(), 3u);
    b.read(&c, 1);
    EXPECT_EQ(c, 'd');
}

TEST(ByteBuffer, CopiesOwnTheirStorageAndClearZeroes)
{
    bytebuffer a(16);
    a.write("xyz", 3);
    bytebuffer copy(a);
    a.clear();
    EXPECT_EQ(a.size(), 0u);
    EXPECT_EQ(a.capacity(), 16u);
    EXPECT_EQ(a.data()[0], 0);
    EXPECT_EQ(copy.size(), 3u);
    EXPECT_EQ(copy.data()[2], 'z');
    a = copy;
    a = a;
    EXPECT_EQ(bytesOf(a), bytesOf(copy));

    a.setSize(100); // beyond the capacity: ignored
    EXPECT_EQ(a.size(), 3u);
    a.reserve(40);
    EXPECT_EQ(a.capacity(), 40u);
    EXPECT_EQ(a.data()[1], 'y');
}

TEST(Serialize, TextForms)
{
    struct Case
    {
        std::string text;
        std::vector<unsigned char> bytes;
    };
    const Case cases[] = {
        {"", {0x01, 0, 0, 0, 0}},
        {"abc", {0x04, 0, 0, 0, 'a', 'b', 'c', 0}},
        {"\xC3\x84", {0x03, 0, 0, 0, 0xC3, 0x84, 0}},
    };
    for (const Case& c : cases) {
        bytebuffer b;
        EXPECT_TRUE(core::serialize(c.text, b));
        EXPECT_EQ(bytesOf(b), c.bytes);
        std::string back = "old";
        EXPECT_TRUE(core::deserialize(back, b));
        EXPECT_EQ(back, c.text);
    }
}

TEST(Serialize, CorruptTextLengthsFailWithoutAllocating)
{
    struct Case
    {
        const char* what;
        std::uint32_t capacity;
        std::uint32_t length;
    };
    const Case cases[] = {
        {"zero length", 992, 0},
        {"past the capacity", 992, 993},
        {"past the remaining storage", 16, 13}, // 4 of 16 bytes taken by the length
        {"wraps in 32 bits", 992, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        bytebuffer b(c.capacity);
        b.writeLE(c.length);
        std::string text = "keep?";
        EXPECT_FALSE(core::deserialize(text, b)) << c.what;
        EXPECT_EQ(text, "") << c.what;
    }

    bytebuffer exact(16);
    exact.writeLE<std::uint32_t>(12);
    std::string text;
    EXPECT_TRUE(core::deserialize(text, exact)); // 12 zero bytes fit exactly
    EXPECT_EQ(text, std::string(11, '\0'));

    bytebuffer tooShort(2);
    text = "unchanged";
    EXPECT_FALSE(core::deserialize(text, tooShort));
    EXPECT_EQ(text, "unchanged");
}

TEST(Serialize, NestedBufferRoundTripAndCorruptLength)
{
    bytebuffer inner;
    inner.write("\x01\x02\x03", 3);
    bytebuffer outer;
    core::serialize(std::string("head"), outer);
    core::serialize(inner, outer);
    EXPECT_EQ(outer.size(), 4u + 5u + 4u + 3u);

    std::string head;
    bytebuffer back(1);
    EXPECT_TRUE(core::deserialize(head, outer));
    EXPECT_TRUE(core::deserialize(back, outer));
    EXPECT_EQ(bytesOf(back), bytesOf(inner));
    EXPECT_GE(back.capacity(), 4u);

    bytebuffer corrupt;
    corrupt.writeLE<std::uint32_t>(0xFFFFFFF0);
    bytebuffer target(1);
    EXPECT_FALSE(core::deserialize(target, corrupt));
    EXPECT_EQ(target.capacity(), 1u);
}

TEST(Serialize, WideTextFromSixteenBitUnits)
{
    bytebuffer b;
    const std::uint16_t units[] = {'A', 0x00C4, 0xD83D, 0xDE00, 0};
    b.writeLE<std::uint32_t>(5);
    for (std::uint16_t u : units)
        b.writeLE(u);
    std::wstring text;
    EXPECT_TRUE(core::deserialize(text, b));
    EXPECT_EQ(text, (std::wstring{L'A', wchar_t(0xC4), wchar_t(0x1F600)}));

    bytebuffer corrupt(16);
    corrupt.writeLE<std::uint32_t>(0x80000001); // 2n wraps in 32 bits
    text = L"x";
    EXPECT_FALSE(core::deserialize(text, corrupt));
    EXPECT_TRUE(text.empty());
}

TEST(Crc16, XmodemCheckValues)
{
    struct Case
    {
        std::string input;
        std::uint16_t crc;
    };
    const Case cases[] = {
        {"", 0x0000},
        {"123456789", 0x31C3},
        {"A", 0x58E5},
    };
    for (const Case& c : cases) {
        core::crc16 crc;
        crc.init();
        crc.update(c.input.data(), c.input.size());
        EXPECT_EQ(crc.value(), c.crc) << c.input;
    }
    core::crc16 split;
    split.update("1234", 4);
    split.update("56789", 5);
    EXPECT_EQ(split.value(), 0x31C3);
    split.reset();
    EXPECT_EQ(split.value(), 0);
}

TEST(TreeLine, BranchLeafAndPlainEntries)
{
    struct Case
    {
        int depth;
        int kind;
        const char* expected;
    };
    const Case cases[] = {
        {0, 0, "O\n|-+ Blank\n"},  {2, 0, "    |\n    |-+ Blank\n"}, {1, 1, "  |-> Blank\n"},
        {2, 1, "    |-> Blank\n"}, {1, 5, "  |\n  Blank\n"},
    };
    for (const Case& c : cases) {
        std::string out = ">";
        core::append_tree_line(out, c.depth, "Blank", c.kind);
        EXPECT_EQ(out, std::string(">") + c.expected) << c.depth << "/" << c.kind;
    }
}
