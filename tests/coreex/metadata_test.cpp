// Metadata: the text forms of the typed setters and the exact blob form.

#include "core/bytebuffer.h"
#include "core/datetime.h"
#include "core/decfloat.h"
#include "coreex/MetaData.h"
#include "support/recordchecks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using testsupport::bytesOf;

TEST(MetaData, TypedSettersWritePrintfTexts)
{
    coreex::MetaData m;
    m.setFloatValue("f", 1.5f);
    m.setDoubleValue("d", 1.5);
    m.setInt8Value("i8", -5);
    m.setUInt8Value("u8", 255);
    m.setInt16Value("i16", -32768);
    m.setUInt16Value("u16", 65535);
    m.setIntValue("i32", -7);
    m.setLongValue("l", 2147483647);
    m.setUIntValue("u32", 4294967295u);
    m.setULongValue("ul", 12);
    m.setInt64Value("i64", INT64_MIN);
    m.setUInt64Value("u64", UINT64_MAX);
    m.setValue("null", static_cast<const char*>(nullptr));
    m.setValue("wide", L"Gr\u00FC\u00DFe");
    m.setValue("nullWide", static_cast<const wchar_t*>(nullptr));
    m.setDateTimeValue("when", core::datetime(2026, 1, 2, 3, 4, 5));
    m.setDecimalValue("dec", decfloat("1.250"));

    const std::pair<const char*, const char*> expected[] = {
        {"f", "1.500000"},
        {"d", "1.500000"},
        {"i8", "-5"},
        {"u8", "255"},
        {"i16", "-32768"},
        {"u16", "65535"},
        {"i32", "-7"},
        {"l", "2147483647"},
        {"u32", "4294967295"},
        {"ul", "12"},
        {"i64", "-9223372036854775808"},
        {"u64", "18446744073709551615"},
        {"null", ""},
        {"wide", "Gr\xC3\xBC\xC3\x9F"
                 "e"},
        {"nullWide", ""},
        {"when", "2026-01-02 03:04:05"},
        {"dec", "1.250"},
    };
    for (const auto& [key, text] : expected) {
        std::string value;
        EXPECT_TRUE(m.getValue(key, value)) << key;
        EXPECT_EQ(text, value) << key;
    }
    std::string value = "stale";
    EXPECT_FALSE(m.getValue("absent", value));
    EXPECT_EQ("", value);
}

TEST(MetaData, MergeKeepsPresentKeys)
{
    coreex::MetaData mine;
    mine.setValue("PK", "mine");
    coreex::MetaData other;
    other.setValue("PK", "other");
    other.setValue("extra", "x");
    mine.merge(other);
    std::string value;
    mine.getValue("PK", value);
    EXPECT_EQ("mine", value);
    EXPECT_TRUE(mine.getValue("extra", value));
}

TEST(MetaData, BlobIsCountThenTextsInByteOrder)
{
    coreex::MetaData empty;
    core::bytebuffer emptyBlob;
    ASSERT_TRUE(empty.serialize(emptyBlob));
    EXPECT_EQ(std::vector<unsigned char>(8, 0), bytesOf(emptyBlob));
    coreex::MetaData back;
    back.setValue("x", "y");
    EXPECT_TRUE(back.deserialize(emptyBlob));
    EXPECT_TRUE(back.empty());

    coreex::MetaData m;
    m.setValue("abc", "");
    m.setValue("a", "1");
    m.setValue("B", "2");
    m.setValue("ab", "3");
    core::bytebuffer blob;
    ASSERT_TRUE(m.serialize(blob));
    const std::vector<unsigned char> expected = {
        4, 0, 0, 0, 0,   0,   0,   0,                    // four entries
        2, 0, 0, 0, 'B', 0,   2,   0, 0, 0, '2', 0,      // "B" before "a"
        2, 0, 0, 0, 'a', 0,   2,   0, 0, 0, '1', 0,      // "a" before "ab"
        3, 0, 0, 0, 'a', 'b', 0,   2, 0, 0, 0,   '3', 0, // "ab" before "abc"
        4, 0, 0, 0, 'a', 'b', 'c', 0, 1, 0, 0,   0,   0, // empty value
    };
    EXPECT_EQ(expected, bytesOf(blob));

    coreex::MetaData read;
    ASSERT_TRUE(read.deserialize(blob));
    EXPECT_EQ(m, read);

    // Fewer entries than the count, or a count no buffer could hold, fail.
    std::vector<unsigned char> cut(expected.begin(), expected.end() - 13);
    core::bytebuffer cutBlob(static_cast<std::uint32_t>(cut.size()), 1024);
    cutBlob.write(cut.data(), static_cast<std::uint32_t>(cut.size()));
    EXPECT_FALSE(read.deserialize(cutBlob));
    EXPECT_EQ(3u, read.size());
    std::vector<unsigned char> huge = expected;
    huge[3] = 0x40;
    core::bytebuffer hugeBlob;
    hugeBlob.write(huge.data(), static_cast<std::uint32_t>(huge.size()));
    EXPECT_FALSE(read.deserialize(hugeBlob));
}

TEST(MetaData, DumpsAsATree)
{
    coreex::MetaData m;
    m.setValue("PK", "General");
    std::string tree;
    m.dump(tree, 1);
    EXPECT_EQ("  |\n  |-+ MetaData\n    |-> PK : General\n", tree);
}
