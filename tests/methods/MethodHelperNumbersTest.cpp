// Step codes of MethodHelper: moving a code by a value's magnitude and
// rounding a value to its step.

#include "methods/helper/MethodHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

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

TEST(MethodHelperNumbers, DaysOfMonth)
{
    const struct
    {
        int year, month, days;
    } cases[] = {{2000, 2, 29}, {2024, 2, 29}, {1900, 2, 28}, {2023, 2, 28}, {2023, 12, 31},
                 {2023, 4, 30}, {2023, 1, 31}, {2023, 0, 0},  {2023, 13, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MethodHelper::getDaysOfMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST(MethodHelperNumbers, RoundToHalfLimitsAndNegativeZero)
{
    const struct
    {
        const char* value;
        const char* half;
    } halves[] = {{"254.24", "254.0"}, {"254.25", "254.5"}, {"254.74", "254.5"},
                  {"254.75", "255.0"}, {"-1.3", "0.0"},     {"-1.0", "-1.0"}};
    for (const auto& c : halves) {
        decfloat value(c.value);
        MethodHelper::roundToHalf(value);
        EXPECT_EQ(value.toString(), c.half) << c.value;
    }

    const struct
    {
        const char* value;
        int unit;
        const char* limited;
    } limits[] = {{"-3.5", 1, "-3"},       {"5", 1, "5"},   {"5.1", 1, "5"},  {"0.0005", 2, "0.001"},
                  {"200000", 2, "100000"}, {"-9", 3, "-9"}, {"NaN", 1, "NaN"}};
    for (const auto& c : limits) {
        decfloat value(c.value);
        MethodHelper::limitToUnitRange(value, c.unit);
        EXPECT_EQ(value.toString(), c.limited) << c.value << " unit " << c.unit;
    }

    decfloat zero("-0.000");
    MethodHelper::clearNegativeZero(zero);
    EXPECT_FALSE(zero.isNegative());
    decfloat negative("-0.5");
    MethodHelper::clearNegativeZero(negative);
    EXPECT_EQ(negative.toString(), "-0.5");

    std::string text = "a/b/c";
    EXPECT_EQ(MethodHelper::removeChar(text, '/'), 2u);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(MethodHelper::removeChar(text, '/'), 0u);
    EXPECT_EQ(text, "abc");
}

TEST(MethodHelperNumbers, PhotometricToleranceRoundsTheLevelFirst)
{
    const struct
    {
        const char* level;
        const char* rounded;
        const char* tolerance;
    } cases[] = {{"0.59994", "0.5999", "0.0020"}, {"0.59995", "0.6000", "0.0050"},
                 {"2.0999", "2.0999", "0.0050"},  {"2.5999", "2.5999", "0.0100"},
                 {"2.6", "2.6000", "0"},          {"NaN", "NaN", "0.0100"}};
    for (const auto& c : cases) {
        decfloat level(c.level);
        EXPECT_EQ(MethodHelper::getPhotometricTolerance(level).toString(), c.tolerance) << c.level;
        EXPECT_EQ(level.toString(), c.rounded) << c.level;
    }
}

namespace {

std::vector<QPointF> spectrum(const std::vector<double>& values)
{
    std::vector<QPointF> points;
    for (std::size_t i = 0; i < values.size(); ++i)
        points.emplace_back(400.0 + double(i), values[i]);
    return points;
}

// A flat baseline of n points at 0.1 with bumps of the given heights at the
// given indexes.
std::vector<QPointF> baselineWith(std::size_t n, const std::vector<std::pair<std::size_t, double>>& bumps)
{
    std::vector<double> values(n, 0.1);
    for (const auto& [index, height] : bumps)
        values[index] = height;
    return spectrum(values);
}

} // namespace

TEST(MethodHelperPeaks, WindowWidthFollowsTheProminence)
{
    // Two maxima 30 points apart: a window of 26 (p = 3) sees them apart, one
    // of 40 (p outside 1 to 10) only the first.
    const auto points = baselineWith(120, {{20, 1.0}, {50, 1.0}});
    const struct
    {
        double p;
        std::size_t found;
    } cases[] = {{3, 2}, {2, 2}, {0.5, 1}, {11, 1}, {std::nan(""), 1}, {5, 1}};
    for (const auto& c : cases) {
        std::vector<QPointF> peaks;
        MethodHelper::findPeaks(points, peaks, true, c.p, 0);
        ASSERT_EQ(peaks.size(), c.found) << "p " << c.p;
        EXPECT_EQ(peaks[0], QPointF(420, 1.0));
    }
    // p = 1 gives w = 2: the one point after a peak is skipped, the second is
    // examined.
    std::vector<QPointF> peaks;
    MethodHelper::findPeaks(baselineWith(30, {{10, 1.0}, {12, 1.0}, {20, 1.0}, {21, 1.0}}), peaks, true, 1,
                            0);
    EXPECT_EQ(peaks, (std::vector<QPointF>{{410, 1.0}, {412, 1.0}, {420, 1.0}}));
}

TEST(MethodHelperPeaks, ThresholdProminenceAndValleys)
{
    // A low bump below the 50 % level is dropped; at t = 0 it counts.
    const auto points = baselineWith(100, {{20, 1.0}, {70, 0.4}});
    std::vector<QPointF> peaks{{1, 1}};
    MethodHelper::findPeaks(points, peaks, true, 2, 50);
    EXPECT_EQ(peaks, (std::vector<QPointF>{{1, 1}, {420, 1.0}})); // appended
    peaks.clear();
    MethodHelper::findPeaks(points, peaks, true, 2, 0);
    EXPECT_EQ(peaks, (std::vector<QPointF>{{420, 1.0}, {470, 0.4}}));

    // Equal values, positive or negative, and no points give nothing.
    for (double level : {0.5, -0.5}) {
        peaks.clear();
        MethodHelper::findPeaks(spectrum(std::vector<double>(50, level)), peaks, true, 2, 0);
        MethodHelper::findValleys(spectrum(std::vector<double>(50, level)), peaks, true, 2, 0);
        EXPECT_TRUE(peaks.empty()) << level;
    }
    MethodHelper::findPeaks({}, peaks, true, 2, 0);
    EXPECT_TRUE(peaks.empty());
    QPointF extreme(5, 5);
    MethodHelper::getMaxPoint({}, extreme);
    EXPECT_EQ(extreme, QPointF(0, 0));

    // Valleys come with their measured values.
    std::vector<double> dips(100, 1.0);
    dips[30] = 0.2;
    dips[80] = 0.5;
    std::vector<QPointF> valleys;
    MethodHelper::findValleys(spectrum(dips), valleys, true, 2, 0);
    EXPECT_EQ(valleys, (std::vector<QPointF>{{430, 0.2}, {480, 0.5}}));

    // Ties keep the earliest point.
    MethodHelper::getMaxPoint(spectrum({0.1, 0.9, 0.9, 0.2}), extreme);
    EXPECT_EQ(extreme, QPointF(401, 0.9));
    MethodHelper::getMinPoint(spectrum({0.3, 0.1, 0.1, 0.2}), extreme);
    EXPECT_EQ(extreme, QPointF(401, 0.1));
    EXPECT_EQ(MethodHelper::toPointVector(spectrum({1, 2})), (QVector<QPointF>{{400, 1}, {401, 2}}));
}
