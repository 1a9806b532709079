#include "util/fieldtext.h"

#include <gtest/gtest.h>

TEST(FieldText, CutFirstField)
{
    struct Case
    {
        const char* input;
        const char* field;
        const char* rest;
    };
    const Case cases[] = {
        {"12,34,56", "12", "34,56"}, {"56", "56", "56"}, {",x", "", "x"}, {"a,", "a", ""}, {"", "", ""},
    };
    for (const Case& c : cases) {
        std::string text = c.input;
        EXPECT_EQ(util::cutFirstField(text), c.field) << c.input;
        EXPECT_EQ(text, c.rest) << c.input;
    }
}

TEST(FieldText, LeadingNumbers)
{
    EXPECT_EQ(util::leadingInteger(" 12ab", INT32_MIN, INT32_MAX), 12);
    EXPECT_EQ(util::leadingInteger("-7", INT32_MIN, INT32_MAX), -7);
    EXPECT_EQ(util::leadingInteger("abc", INT32_MIN, INT32_MAX), 0);
    EXPECT_EQ(util::leadingInteger("300", 0, 255), 0);
    EXPECT_EQ(util::leadingInteger("99999999999999999999", INT32_MIN, INT32_MAX), 0);
    EXPECT_EQ(util::leadingUnsigned("18446744073709551611", UINT64_MAX), 18446744073709551611ull);
    EXPECT_EQ(util::leadingUnsigned("-5", UINT64_MAX), 0u);
    EXPECT_EQ(util::leadingUnsigned("x", UINT64_MAX), 0u);
}

// The one reader of whole numbers: a table of texts and ranges, each read
// whole (the text is the number) and by its leading number.
TEST(FieldText, WholeNumbersInTheirRanges)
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
        EXPECT_EQ(util::wholeNumber(c.text, c.min, c.max), c.whole) << '"' << c.text << '"';
        EXPECT_EQ(util::leadingNumber(c.text, c.min, c.max), c.leading) << '"' << c.text << '"';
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
        EXPECT_EQ(util::wholeUnsigned(c.text), c.whole) << '"' << c.text << '"';
        EXPECT_EQ(util::leadingUnsignedNumber(c.text), c.leading) << '"' << c.text << '"';
    }
    EXPECT_EQ(util::wholeUnsigned("256", 255), std::nullopt);

    // The digit a text begins with (an instrument type).
    EXPECT_EQ(util::leadingDigit("2"), 2);
    EXPECT_EQ(util::leadingDigit("1abc"), 1);
    for (const char* none : {"", "x2", " 2", "+2", "-2"})
        EXPECT_EQ(util::leadingDigit(none), std::nullopt) << '"' << none << '"';
}

// What the cell's and the store's readers take as a number: a plain decimal,
// never a text that strtod would still read (blanks, exponent, nan, inf).
TEST(FieldText, NumbersAsTheCellWritesThem)
{
    struct Case
    {
        const char* text;
        bool finite;
        bool whole;
        bool measured; // a value, or absorbance/transmission
    };
    const Case cases[] = {
        {"0.5", true, false, true},
        {"-0.0123", true, false, true},
        {"+12", true, true, true},
        {"240", true, true, true},
        {".5", true, false, true},
        {"5.", true, false, true},
        {"x", false, false, false},
        {"", false, false, false},
        {"-", false, false, false},
        {".", false, false, false},
        {"nan", false, false, false},
        {"inf", false, false, false},
        {"1e5", false, false, false},
        {" 1", false, false, false},
        {"1 ", false, false, false},
        {"1.2.3", false, false, false},
        {"0x1A", false, false, false},
        {"0.1234/75.12", false, false, true},
        {"0.1/x", false, false, false},
        {"/75", false, false, false},
        {"1/2/3", false, false, false},
        {"1234567890123456789012345678901234567890", true, true, true},
        {"12345678901234567890123456789012345678901", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(util::isFiniteNumber(c.text), c.finite) << '"' << c.text << '"';
        EXPECT_EQ(util::isWholeNumber(c.text), c.whole) << '"' << c.text << '"';
        EXPECT_EQ(util::isMeasuredValue(c.text), c.measured) << '"' << c.text << '"';
    }
    EXPECT_TRUE(util::isNumberList("242.1,469.0,968.5,1937.0"));
    EXPECT_FALSE(util::isNumberList("242.1,469.0,968.5,x"));
    EXPECT_FALSE(util::isNumberList("242.1,,968.5"));
    EXPECT_FALSE(util::isNumberList("242.1,"));
    EXPECT_TRUE(util::isWholeNumberList("1,120,3"));
    EXPECT_FALSE(util::isWholeNumberList("1,12.0,3"));
}
