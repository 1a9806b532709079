// The record machinery: descriptors, exact blob bytes, round trips, equality
// and reading of damaged blobs, on a small record that uses every field kind.

#include "core/bytebuffer.h"
#include "coreex/RecordDefine.h"
#include "support/recordchecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

enum ETestShade : int32_t
{
    eTestShade_Light,
    eTestShade_Dark,
    eTestShade_Black,
    eTestShade_Other,
    eTestShade_Four,
};
COREEX_ENUM_NAMES(ETestShade)
COREEX_DEFINE_ENUM_NAMES(ETestShade, "eTestShade_Light", "eTestShade_Dark", "eTestShade_Black",
                         "eTestShade_Other", "eTestShade_Four")

#define TEST_ITEM_RECORD_FIELDS(F)                                                                           \
    F(m_label, WString, "item")                                                                              \
    F(m_count, Short, 7)
COREEX_RECORD(TestItemRecord, TEST_ITEM_RECORD_FIELDS)
COREEX_DEFINE_RECORD(TestItemRecord, 0, TEST_ITEM_RECORD_FIELDS)

#define TEST_SAMPLE_RECORD_FIELDS(F)                                                                         \
    F(m_name, Key, "Sample")                                                                                 \
    F(m_flag, Bool, true)                                                                                    \
    F(m_short, Short, -2)                                                                                    \
    F(m_long, Long, 0x01020304)                                                                              \
    F(m_shade, Enum(ETestShade), eTestShade_Four)                                                            \
    F(m_note, String)                                                                                        \
    F(m_when, DateTime, 2020, 1, 2, 3, 4, 5)                                                                 \
    F(m_item, Record(TestItemRecord))                                                                        \
    F(m_items, Sequence(TestItemRecord))
COREEX_RECORD(TestSampleRecord, TEST_SAMPLE_RECORD_FIELDS)
COREEX_DEFINE_RECORD(TestSampleRecord, 1, TEST_SAMPLE_RECORD_FIELDS)

#define TEST_DECIMAL_RECORD_FIELDS(F)                                                                        \
    F(m_first, Decimal, "1.50")                                                                              \
    F(m_second, Decimal, "0.0250")                                                                           \
    F(m_plain, Decimal)
COREEX_RECORD(TestDecimalRecord, TEST_DECIMAL_RECORD_FIELDS)
COREEX_DEFINE_RECORD(TestDecimalRecord, 0, TEST_DECIMAL_RECORD_FIELDS)

using testsupport::blobOf;
using testsupport::bytesOf;
using testsupport::exactBuffer;

namespace {

void append(std::vector<unsigned char>& out, std::initializer_list<unsigned char> bytes)
{
    out.insert(out.end(), bytes);
}

} // namespace

TEST(RecordDescriptor, DescribesEveryFieldFromTheDeclaration)
{
    const coreex::RecordTypeDescriptor& d = TestSampleRecord::descriptor();
    EXPECT_STREQ("TestSampleRecord", d.name);
    EXPECT_EQ(1u, d.flag);
    ASSERT_EQ(9u, d.fieldCount);

    struct Expected
    {
        const char* name;
        std::uint32_t code;
        const char* typeName;
        std::uint32_t key;
        std::uint32_t sequence;
    };
    const Expected expected[] = {
        {"m_name", 28, "wstring", 1, 0},         {"m_flag", 2, "boolean", 0, 0},
        {"m_short", 8, "short", 0, 0},           {"m_long", 16, "long", 0, 0},
        {"m_shade", 32, "ETestShade", 0, 0},     {"m_note", 27, "string", 0, 0},
        {"m_when", 29, "datetime", 0, 0},        {"m_item", 33, "TestItemRecord", 0, 0},
        {"m_items", 33, "TestItemRecord", 0, 1},
    };
    for (std::uint32_t i = 0; i < d.fieldCount; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_STREQ(expected[i].name, d.fields[i].name);
        EXPECT_EQ(expected[i].code, d.fields[i].typeCode);
        EXPECT_STREQ(expected[i].typeName, d.fields[i].typeName);
        EXPECT_EQ(expected[i].key, d.fields[i].keyFlag);
        EXPECT_EQ(expected[i].sequence, d.fields[i].sequenceFlag);
    }
    EXPECT_EQ(nullptr, d.fields[d.fieldCount].name); // terminating entry
    EXPECT_EQ(&d.fields[0], d.keyField());
    EXPECT_STREQ("eTestShade_Black", d.fields[4].enumNames().nameOf(2));
    EXPECT_EQ(&TestItemRecord::descriptor(), &d.fields[8].nested());
    EXPECT_EQ(nullptr, TestItemRecord::descriptor().keyField());

    // Generic access reaches the members themselves.
    TestSampleRecord record;
    const coreex::RecordTypeRef ref = record.getType();
    EXPECT_EQ(&record.m_long, ref.field(3));
    EXPECT_EQ(static_cast<coreex::abstractrecord*>(&record.m_item), ref.field(7));
    std::unique_ptr<coreex::abstractrecord> made(d.create());
    EXPECT_EQ(&d, made->getType().descriptor);
}

TEST(RecordBlob, WritesEachKindLittleEndianWithoutPadding)
{
    TestSampleRecord record;
    record.m_name = "abc";
    record.m_note.clear();
    record.m_when = core::datetime(1970, 1, 1, 0, 1, 0); // 60 s, UTC
    record.m_items.resize(2);
    record.m_items[1].m_label.clear();
    record.m_items[1].m_count = 1;

    std::vector<unsigned char> expected;
    append(expected, {4, 0, 0, 0, 'a', 'b', 'c', 0});            // key text
    append(expected, {1});                                       // true
    append(expected, {0xFE, 0xFF});                              // -2
    append(expected, {4, 3, 2, 1});                              // 0x01020304
    append(expected, {4, 0, 0, 0});                              // enumeration value 4
    append(expected, {1, 0, 0, 0, 0});                           // empty text
    append(expected, {60, 0, 0, 0, 0, 0, 0, 0});                 // seconds
    append(expected, {5, 0, 0, 0, 'i', 't', 'e', 'm', 0, 7, 0}); // nested record inline
    append(expected, {2, 0, 0, 0});                              // element count
    append(expected, {5, 0, 0, 0, 'i', 't', 'e', 'm', 0, 7, 0});
    append(expected, {1, 0, 0, 0, 0, 1, 0});
    EXPECT_EQ(expected, blobOf(record));

    std::vector<TestItemRecord> none;
    core::bytebuffer empty;
    ASSERT_TRUE(core::serialize(none, empty));
    EXPECT_EQ((std::vector<unsigned char>{0, 0, 0, 0}), bytesOf(empty));
}

TEST(RecordBlob, RoundTripsAndCompares)
{
    TestSampleRecord written;
    written.m_name = "Round";
    written.m_flag = false;
    written.m_note = "n\xC3\xA4me"; // UTF-8 kept byte for byte
    written.m_item.m_count = -300;
    written.m_items.resize(3);
    written.m_items[2].m_label = "last";

    core::bytebuffer buffer;
    ASSERT_TRUE(core::serialize(written, buffer));
    TestSampleRecord read;
    read.m_items.resize(5); // reading a sequence replaces what the vector held
    ASSERT_TRUE(core::deserialize(read, buffer));
    EXPECT_TRUE(read == written);
    EXPECT_EQ(3u, read.m_items.size());

    TestSampleRecord copy(written);
    EXPECT_TRUE(copy == written);
    copy.m_items[2].m_label = "other";
    EXPECT_TRUE(copy != written);
    copy = written;
    copy.m_when = core::datetime(2020, 1, 2, 3, 4, 6);
    EXPECT_FALSE(copy == written);
    TestItemRecord item;
    EXPECT_FALSE(coreex::recordEquals(item, written)); // other record class
}

TEST(RecordBlob, DamagedBlobsFailCleanlyOrReadAsTheRulesSay)
{
    const std::vector<unsigned char> good = blobOf(TestSampleRecord());

    struct Case
    {
        const char* what;
        std::vector<unsigned char> bytes;
        bool exact; // buffer capacity exactly the bytes (else zero-filled room behind)
        bool ok;
    };
    std::vector<unsigned char> withExtra = good;
    withExtra.push_back(0x55);
    std::vector<unsigned char> zeroLength = good;
    zeroLength[0] = 0;
    std::vector<unsigned char> hugeLength = good;
    hugeLength[3] = 0x7F;
    std::vector<unsigned char> hugeCount = good;
    const std::size_t countAt = good.size() - 4;
    hugeCount[countAt + 2] = 0xFF;
    hugeCount[countAt + 3] = 0xFF;
    std::vector<unsigned char> nameOnly(good.begin(), good.begin() + 11);
    std::vector<unsigned char> cutInText(good.begin(), good.begin() + 6);

    const Case cases[] = {
        {"trailing byte ignored", withExtra, true, true},
        {"text length 0", zeroLength, false, false},
        {"text length beyond the buffer", hugeLength, false, false},
        {"element count beyond the buffer", hugeCount, false, false},
        {"blob ends after the key: numbers read as zeros, next text fails", nameOnly, false, false},
        {"blob cut inside a text", cutInText, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::bytebuffer buffer = c.exact ? exactBuffer(c.bytes) : core::bytebuffer();
        if (!c.exact)
            buffer.write(c.bytes.data(), static_cast<std::uint32_t>(c.bytes.size()));
        TestSampleRecord record;
        EXPECT_EQ(c.ok, core::deserialize(record, buffer));
    }

    // A blob that ends early (missing numbers read as zeros, the first missing
    // text stops the read) leaves the record as it was: nothing half-read.
    core::bytebuffer shortBuffer;
    shortBuffer.write(nameOnly.data(), static_cast<std::uint32_t>(nameOnly.size()));
    TestSampleRecord record;
    record.m_name = "Before";
    record.m_items.resize(2);
    const TestSampleRecord before = record;
    EXPECT_FALSE(core::deserialize(record, shortBuffer));
    EXPECT_TRUE(record == before);
    EXPECT_EQ("Before", record.m_name);
    EXPECT_TRUE(record.m_flag);
    EXPECT_EQ(-2, record.m_short);
    EXPECT_EQ(2u, record.m_items.size());

    // Any non-zero boolean byte reads as true.
    std::vector<unsigned char> oddBool = good;
    oddBool[11] = 0x02;
    core::bytebuffer boolBuffer = exactBuffer(oddBool);
    TestSampleRecord odd;
    odd.m_flag = false;
    ASSERT_TRUE(core::deserialize(odd, boolBuffer));
    EXPECT_TRUE(odd.m_flag);
    EXPECT_EQ(good, blobOf(odd));
}

// A decimal default is read once per field: every new record has each
// field's own value, digits kept, whatever an earlier record was changed to.
TEST(RecordDefaults, DecimalDefaultsStayTheFieldsOwn)
{
    TestDecimalRecord changed;
    EXPECT_EQ(changed.m_first.toString(), "1.50");
    EXPECT_EQ(changed.m_second.toString(), "0.0250");
    EXPECT_EQ(changed.m_plain.toString(), decfloat().toString());
    changed.m_first = decfloat("9.9");
    changed.m_second += decfloat("1");
    const TestDecimalRecord fresh;
    EXPECT_EQ(fresh.m_first.toString(), "1.50");
    EXPECT_EQ(fresh.m_second.toString(), "0.0250");
}
