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
