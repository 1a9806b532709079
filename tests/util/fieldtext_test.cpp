#include "core/whole_number.h"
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
        EXPECT_EQ(core::isWholeNumber(c.text), c.whole) << '"' << c.text << '"';
        EXPECT_EQ(util::isMeasuredValue(c.text), c.measured) << '"' << c.text << '"';
    }
    EXPECT_TRUE(util::isNumberList("242.1,469.0,968.5,1937.0"));
    EXPECT_FALSE(util::isNumberList("242.1,469.0,968.5,x"));
    EXPECT_FALSE(util::isNumberList("242.1,,968.5"));
    EXPECT_FALSE(util::isNumberList("242.1,"));
    EXPECT_TRUE(util::isWholeNumberList("1,120,3"));
    EXPECT_FALSE(util::isWholeNumberList("1,12.0,3"));
}
