#include "core/whole_number.h"

#include <gtest/gtest.h>

TEST(WholeNumber, LeadingNumbers)
{
    EXPECT_EQ(core::leadingInteger(" 12ab", INT32_MIN, INT32_MAX), 12);
    EXPECT_EQ(core::leadingInteger("-7", INT32_MIN, INT32_MAX), -7);
    EXPECT_EQ(core::leadingInteger("abc", INT32_MIN, INT32_MAX), 0);
    EXPECT_EQ(core::leadingInteger("300", 0, 255), 0);
    EXPECT_EQ(core::leadingInteger("99999999999999999999", INT32_MIN, INT32_MAX), 0);
    EXPECT_EQ(core::leadingUnsigned("18446744073709551611", UINT64_MAX), 18446744073709551611ull);
    EXPECT_EQ(core::leadingUnsigned("-5", UINT64_MAX), 0u);
    EXPECT_EQ(core::leadingUnsigned("x", UINT64_MAX), 0u);
}

// The one reader of whole numbers: a table of texts and ranges, each read
// whole (the text is the number) and by its leading number.
TEST(WholeNumber, WholeNumbersInTheirRanges)
{
    using Opt = std::optional<int64_t>;
    constexpr int64_t kU32 = UINT32_MAX;
    struct Case
    {
        std::string text;
        int64_t min, max;
        Opt whole, leading;
    };
    const Case cases[] = {
        {"4000", 0, kU32, 4000, 4000},
        {"0", 0, kU32, 0, 0},
        {"007", 0, 255, 7, 7},
        {"+12", 0, 255, 12, 12},
        {"-7", INT32_MIN, INT32_MAX, -7, -7},
        {"-0", 0, 255, 0, 0},
        {"4294967295", 0, kU32, kU32, kU32},
        // no number, empty, negative, beyond its type, text after it
        {"x", 0, kU32, {}, {}},
        {"", 0, kU32, {}, {}},
        {"-", INT32_MIN, INT32_MAX, {}, {}},
        {"+", 0, kU32, {}, {}},
        {"-10", 0, kU32, {}, {}},
        {"-1", 0, INT32_MAX, {}, {}},
        {"4294967296", 0, kU32, {}, {}},
        {"2147483648", INT32_MIN, INT32_MAX, {}, {}},
        {"300", 0, 255, {}, {}},
        {"40a0", 0, kU32, {}, 40},
        {"650abc", INT32_MIN, INT32_MAX, {}, 650},
        {"1.5", 0, kU32, {}, 1},
        {"1e5", 0, kU32, {}, 1},
        {"0x1A", 0, kU32, {}, 0},
        {" 12", 0, kU32, {}, 12},
        {"\t-3x", INT32_MIN, INT32_MAX, {}, -3},
        {"12 ", 0, kU32, {}, 12},
        {"- 1", INT32_MIN, INT32_MAX, {}, {}},
        {std::string("5\0", 2), 0, kU32, {}, 5},
        // the ends of 64 bits, and beyond
        {"9223372036854775807", INT64_MIN, INT64_MAX, INT64_MAX, INT64_MAX},
        {"-9223372036854775808", INT64_MIN, INT64_MAX, INT64_MIN, INT64_MIN},
        {"9223372036854775808", INT64_MIN, INT64_MAX, {}, {}},
        {"-9223372036854775809", INT64_MIN, INT64_MAX, {}, {}},
        {"99999999999999999999999", INT64_MIN, INT64_MAX, {}, {}},
        // at most 40 digits read whole; the leading reading has no such bound
        {std::string(39, '0') + "1", 0, 9, 1, 1},
        {std::string(40, '0') + "1", 0, 9, {}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::wholeNumber(c.text, c.min, c.max), c.whole) << '"' << c.text << '"';
        EXPECT_EQ(core::leadingNumber(c.text, c.min, c.max), c.leading) << '"' << c.text << '"';
    }

    // Unsigned: the whole 64 bits, and never a sign of '-'.
    using OptU = std::optional<uint64_t>;
    const struct
    {
        const char* text;
        OptU whole, leading;
    } unsignedCases[] = {
        {"18446744073709551615", UINT64_MAX, UINT64_MAX},
        {"18446744073709551616", {}, {}},
        {"+7", 7u, 7u},
        {" 7", {}, 7u},
        {"7x", {}, 7u},
        {"-5", {}, {}},
        {"-0", {}, {}},
        {"", {}, {}},
    };
    for (const auto& c : unsignedCases) {
        EXPECT_EQ(core::wholeUnsigned(c.text), c.whole) << '"' << c.text << '"';
        EXPECT_EQ(core::leadingUnsignedNumber(c.text), c.leading) << '"' << c.text << '"';
    }
    EXPECT_EQ(core::wholeUnsigned("256", 255), std::nullopt);

    // The digit a text begins with (an instrument type).
    EXPECT_EQ(core::leadingDigit("2"), 2);
    EXPECT_EQ(core::leadingDigit("1abc"), 1);
    for (const char* none : {"", "x2", " 2", "+2", "-2"})
        EXPECT_EQ(core::leadingDigit(none), std::nullopt) << '"' << none << '"';
}
