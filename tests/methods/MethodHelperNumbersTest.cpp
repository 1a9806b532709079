// Step codes of MethodHelper: moving a code by a value's magnitude and
// rounding a value to its step.

#include "methods/MethodHelper.h"

#include <gtest/gtest.h>

TEST(MethodHelperNumbers, CalculateScaleStep)
{
    const struct
    {
        int code;
        double value;
        bool found;
        int result;
    } cases[] = {
        {3, 25, true, 4},   {3, 250, true, 5}, {3, 2500, true, 8}, {3, 25000, false, 3}, {3, 0.5, true, 3},
        {3, 0.05, true, 1}, {3, 1, true, 3},   {3, 0.1, true, 1},  {3, 0.11, true, 3},   {9, 2000, true, 4},
        {2, 0, false, 2},   {2, -5, false, 2}, {7, 3, true, 7},    {2, 4.427, true, 2},
    };
    for (const auto& c : cases) {
        int code = c.code;
        EXPECT_EQ(MethodHelper::calculateScaleStep(code, c.value), c.found) << c.code << " with " << c.value;
        EXPECT_EQ(code, c.result) << c.code << " with " << c.value;
    }
}

TEST(MethodHelperNumbers, RoundToStep)
{
    const struct
    {
        const char* value;
        int code;
        const char* rounded;
    } cases[] = {
        {"0.25", 11, "0.0"},    {"0.75", 11, "1.0"},         {"3", 6, "4"},
        {"5", 6, "4"},          {"125", 8, "120"},           {"0.12345", 1, "0.1234"},
        {"2.2135", 2, "2.214"}, {"1.25", 4, "1.2"},          {"7.5", 5, "8"},
        {"7.4", 7, "5"},        {"0.31", 9, "0.4"},          {"0.033", 10, "0.04"},
        {"0.074", 12, "0.05"},  {"1.234567", 13, "1.23457"}, {"1.2345678", 15, "1.2345678"},
        {"1.23", 0, "1.23"},    {"NaN", 3, "NaN"},
    };
    for (const auto& c : cases) {
        decfloat value(c.value);
        MethodHelper::roundToStep(value, c.code);
        EXPECT_EQ(value.toString(), c.rounded) << c.value << " to code " << c.code;
    }
}
