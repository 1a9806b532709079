// Limit marks, limit statuses, verdicts and the colour display texts of the
// calculation step.

#include "methods/calculation/ResultMarks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace method::calculation;

namespace {

decfloat d(const char* text)
{
    return decfloat(text);
}

} // namespace

TEST(ResultMarks, LimitMarks)
{
    const struct
    {
        bool on;
        const char* value;
        const char* lower;
        const char* upper;
        int decimals;
        bool roundFirst;
        const char* text;
        const char* valueAfter;
    } cases[] = {
        {false, "12.3456", "0", "1", 2, true, "12.3456 [Hazen] [OK]", "12.3456"},
        {true, "12.345", "0", "12.34", 2, true, "12.34 [Hazen] [OK]", "12.34"},
        {true, "12.355", "0", "12.35", 2, true, "12.36 [Hazen] [HI]", "12.36"},
        {true, "12.345", "0", "12.34", 2, false, "12.345 [Hazen] [HI]", "12.345"},
        {true, "5", "5", "9", 0, true, "5 [Hazen] [OK]", "5"},
        {true, "4.9", "5", "9", 1, true, "4.9 [Hazen] [LO]", "4.9"},
        {true, "NaN", "0", "1", 2, true, "NaN [Hazen] [NaN]", "NaN"},
        {false, "Infinity", "0", "1", 2, true, "NaN [Hazen] [NaN]", "Infinity"},
        {true, "3", "NaN", "NaN", 0, true, "3 [Hazen] [OK]", "3"},
    };
    for (const auto& c : cases) {
        decfloat value = d(c.value);
        std::string text;
        getLimitMark(text, c.on, value, d(c.lower), d(c.upper), c.decimals, "Hazen", c.roundFirst);
        EXPECT_EQ(text, c.text) << c.value;
        EXPECT_EQ(value.toString(), c.valueAfter) << c.value;
    }

    // Reversed: the first limit is the larger number and always rounded.
    const struct
    {
        const char* value;
        const char* text;
    } reversed[] = {{"25.04", "25.0 [S] [OK]"},
                    {"30.04", "30.0 [S] [OK]"},
                    {"30.06", "30.1 [S] [LO]"},
                    {"-16.2", "-16.2 [S] [HI]"},
                    {"NaN", "NaN [S] [NaN]"}};
    for (const auto& c : reversed) {
        decfloat value = d(c.value);
        std::string text;
        getLimitMarkReversed(text, true, value, d("30"), d("-16"), 1, "S");
        EXPECT_EQ(text, c.text) << c.value;
    }
}

TEST(ResultMarks, LimitStatusAndVerdict)
{
    EXPECT_EQ(getLimitStatus(true, d("NaN"), d("0"), d("1"), 2), "NaN");
    EXPECT_EQ(getLimitStatus(false, d("-Infinity"), d("0"), d("1"), 2), "NaN");
    EXPECT_EQ(getLimitStatus(false, d("7"), d("0"), d("1"), 2), "OK");
    EXPECT_EQ(getLimitStatus(true, d("0.995"), d("0"), d("0.99"), 2), "HI");
    EXPECT_EQ(getLimitStatus(true, d("0.985"), d("0"), d("0.98"), 2), "OK");
    EXPECT_EQ(getLimitStatus(true, d("-0.01"), d("0"), d("1"), 2), "LO");
    EXPECT_EQ(getLimitStatus(true, d("0.5"), d("NaN"), d("NaN"), 2), "OK");

    EXPECT_EQ(resultStatus(true, 4, 26, 0), "DONE");
    EXPECT_EQ(resultStatus(true, 4, 6, 0), "PASS");
    EXPECT_EQ(resultStatus(true, 4, 26, 1), "PASS");
    EXPECT_EQ(resultStatus(true, 3, 26, 0), "PASS");
    EXPECT_EQ(resultStatus(false, 4, 26, 0), "FAIL");
}

TEST(ResultMarks, ColourDisplayTexts)
{
    const struct
    {
        int scale;
        const char* value;
        bool limits;
        const char* lower;
        const char* upper;
        int index;
        const char* text;
    } cases[] = {
        {11, "18.5", false, "0", "0", 1, "HI u,Red"},
        {11, "12", true, "10", "15", 1, "12 u,Green"},
        {11, "16", true, "10", "15", 1, "\u219116 u,Red"},
        {11, "19", true, "10", "15", 1, "\u2191HI u,Red"},
        {11, "9.5", true, "10", "15", 1, "\u21939.5 u,Red"},
        {11, "-1", true, "10", "15", 1, "\u2193LO u,Red"},
        {11, "15", true, "10", "15", 1, "15 u,Green"},
        {4, "150", false, "0", "0", 1, "150 u,Black"},
        {4, "150", true, "0", "100", 2, "\u2191150 u,Red"},
        {4, "5", false, "0", "0", 5, "5 u,Black"},
        {5, "-201", false, "0", "0", 4, "LO u,Red"},
        {9, "NaN", true, "0", "1", 1, "NaN u,Red"},
        // Saybolt runs downwards from +30 to -16.
        {21, "25", false, "0", "0", 1, "+25 u,Black"},
        {21, "-20", false, "0", "0", 1, "HI u,Red"},
        {21, "31", false, "0", "0", 1, "LO u,Red"},
        {21, "-0", false, "0", "0", 1, "0 u,Black"},
        {21, "10", true, "20", "0", 1, "+10 u,Green"},
        {21, "25", true, "20", "0", 1, "\u2193+25 u,Red"},
        {21, "-5", true, "20", "0", 1, "\u2191-5 u,Red"},
        {21, "-17", true, "20", "0", 1, "\u2191HI u,Red"},
        // color410: plain text, "<2" and "HI".
        {8, "1.5", false, "0", "0", 1, "<2 u,Red"},
        {8, "2.5E+3", false, "0", "0", 1, "2500 u,Black"},
        {8, "2501", false, "0", "0", 1, "HI u,Red"},
        {8, "1", true, "5", "100", 1, "\u2193<2 u,Red"},
        {8, "3", true, "5", "100", 1, "\u21933 u,Red"},
        {8, "50", true, "5", "100", 1, "50 u,Green"},
        {8, "200", true, "5", "100", 1, "\u2191200 u,Red"},
        {8, "3000", true, "5", "100", 1, "\u2191HI u,Red"},
    };
    for (const auto& c : cases) {
        QString text;
        getColorResultText(text, c.scale, c.limits, "u", d(c.value), c.index, d(c.lower), d(c.upper));
        EXPECT_EQ(text.toStdString(), c.text) << c.scale << " " << c.value;
    }
}

TEST(ResultMarks, AstmGradesInHalfSteps)
{
    // Without a translator the scale name falls back to the unit given.
    const struct
    {
        const char* value;
        bool limits;
        const char* text;
    } cases[] = {
        {"0.3", false, "<0.5 astm,Red"},     {"2.0", false, "2.0 astm,Black"},
        {"2.3", false, "L2.5 astm,Black"},   {"2.5", false, "2.5 astm,Black"},
        {"2.8", false, "L3.0 astm,Black"},   {"9", false, ">8 astm,Red"},
        {"2.3", true, "L2.5 astm,Green"},    {"3.7", true, "\u2191L4.0 astm,Red"},
        {"1.0", true, "\u21931.0 astm,Red"},
    };
    for (const auto& c : cases) {
        QString text;
        getColorResultText(text, 3, c.limits, "astm", d(c.value), 1, d("1.5"), d("3.5"));
        EXPECT_EQ(text.toStdString(), c.text) << c.value;
    }
}

TEST(ResultMarks, ComposedAndParsedTexts)
{
    QString out;
    composeResultText("12.3 [mg/l] [HI]", QString::fromUtf8("\u219112.3 mg/l,Red"), out);
    EXPECT_EQ(out.toStdString(), "12.3 [mg/l] [HI]");
    composeResultText("12.3 [mg/l] [HI]", QString::fromUtf8("\u2191HI mg/l,Red"), out);
    EXPECT_EQ(out.toStdString(), "HI [mg/l] [HI]");

    std::vector<decfloat> values{d("7")};
    parseLimitMarkValues(values, {"NaN [x] [NaN]", "4.5 [x] [OK]", "HI [x] [HI]", "-0.25"});
    ASSERT_EQ(values.size(), 5u);
    EXPECT_TRUE(values[1].isNaN());
    EXPECT_EQ(values[2], d("4.5"));
    EXPECT_TRUE(values[3].isNaN());
    EXPECT_EQ(values[4], d("-0.25"));
}
