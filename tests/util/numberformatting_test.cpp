// Short texts of decimal values: the scientific form of curve coefficients
// and the fit-to-width form.

#include "util/calc/NumberFormatting.h"

#include <gtest/gtest.h>

using util::calc::formatScientific;
using util::calc::formatToWidth;

TEST(NumberFormatting, Scientific)
{
    const struct
    {
        const char* value;
        int decimals;
        const char* text;
    } cases[] = {
        {"2.5", 3, "2.500"},
        {"-1", 3, "-1.000"},
        {"0", 3, "0.000"},
        {"1", 3, "1.000"},
        {"2.34567", 3, "2.346"},
        {"9.9995", 3, "10.000"},
        {"10", 3, "1.000E+01"},
        {"-10", 3, "-1.000E+01"},
        {"1234.5", 3, "1.234E+03"},
        {"99999", 3, "10.000E+04"},
        {"3E+11", 3, "3.000E+11"},
        {"1.2345E+100", 3, "1.234E+100"},
        {"0.5", 3, "5.000E-01"},
        {"-0.5", 3, "-5.000E-01"},
        {"0.00123", 3, "1.230E-03"},
        {"0.000000012", 3, "1.200E-08"},
        {"1.5E-12", 3, "1.500E-12"},
        {"0.5000", 0, "5E-01"},
        // Exact powers of ten, also beyond the exact doubles.
        {"1E+23", 15, "1.000000000000000E+23"},
        {"1.5E-23", 15, "1.500000000000000E-23"},
        {"7.25", 40, "7.250000000000000"},
    };
    for (const auto& c : cases) {
        std::string out = "old";
        formatScientific(out, decfloat(c.value), c.decimals);
        EXPECT_EQ(out, c.text) << c.value << " with " << c.decimals;
    }
    for (const char* special : {"NaN", "Infinity", "-Infinity"}) {
        std::string out;
        formatScientific(out, decfloat(special), 3);
        EXPECT_EQ(out, "##") << special;
    }
}

TEST(NumberFormatting, ToWidth)
{
    const struct
    {
        const char* value;
        std::uint16_t width;
        bool upper;
        const char* text;
    } cases[] = {
        {"12.5", 9, true, "1.25E+1"},
        {"12.5", 9, false, "1.25e+1"},
        {"0.5", 9, true, "5E-1"},
        {"3", 9, true, "3E0"},
        {"1.5E-7", 9, false, "1.5E-7"},
        {"1234.567890123456", 9, true, "1.2E+3"},
        {"1234.567890123456", 12, true, "1.2346E+3"},
        {"-1234.567890123456", 9, true, "-1.2E+3"},
        {"1.25E+300", 9, true, "1.25E+300"},
        {"1.234567890123456E+300", 10, true, "1.23E+300"},
        // A mantissa that rounds up to 10 moves into the exponent.
        {"9.999999", 9, true, "1.0E+1"},
        {"9.999999E-20", 9, true, "1.0E-19"},
        // Widths below 9 count as 9.
        {"1234.567890123456", 3, true, "1.2E+3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatToWidth(decfloat(c.value), c.width, c.upper), c.text) << c.value << " in " << c.width;
    for (std::uint16_t width : {0, 9, 40}) {
        EXPECT_EQ(formatToWidth(decfloat("NaN"), width, true), "--");
        EXPECT_EQ(formatToWidth(decfloat("-Infinity"), width, true), "--");
        EXPECT_EQ(formatToWidth(decfloat("0.000"), width, true), "0");
    }
}
