// Mean and standard deviation of decimal series under the guarded context.

#include "util/calc/Statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using util::calc::mean;
using util::calc::standardDeviation;

namespace {

std::vector<decfloat> series(std::initializer_list<const char*> texts)
{
    std::vector<decfloat> values;
    for (const char* t : texts)
        values.emplace_back(t);
    return values;
}

} // namespace

TEST(DecimalStatistics, Mean)
{
    decfloat m;
    mean(series({"1", "2", "3", "4"}), m);
    EXPECT_EQ(m.toString(), "2.5");
    mean({}, m);
    EXPECT_TRUE(m.isNaN());
}

TEST(DecimalStatistics, StandardDeviation)
{
    decfloat m, sd, rsd;
    standardDeviation(series({"2", "4", "4", "4", "5", "5", "7", "9"}), m, sd, rsd);
    EXPECT_EQ(m, decfloat(5));
    const decfloat expected = sqrt(decfloat(32) / decfloat(7));
    EXPECT_EQ(sd, expected);
    EXPECT_EQ(rsd, decfloat(100) * expected / decfloat(5));

    standardDeviation(series({"1.5"}), m, sd, rsd);
    EXPECT_EQ(m.toString(), "1.5");
    EXPECT_TRUE(sd.isNaN());
    EXPECT_TRUE(rsd.isNaN());

    standardDeviation({}, m, sd, rsd);
    EXPECT_TRUE(m.isNaN());
    EXPECT_TRUE(sd.isNaN());
}

TEST(DecimalStatistics, ZeroMeanLeavesTheCallersContextAsItWas)
{
    decfloat_context& context = decfloat_context::threadContext();
    const std::uint32_t traps = context.traps;
    context.status = 0;
    decfloat m, sd, rsd;
    const std::vector<decfloat> values = series({"-1", "1"});
    standardDeviation(values, m, sd, rsd);
    EXPECT_EQ(context.status, 0u);
    EXPECT_EQ(context.traps, traps);
    EXPECT_TRUE(m.isZero());
    EXPECT_EQ(sd, sqrt(decfloat(2)));
    EXPECT_TRUE(rsd.isInfinite());
    EXPECT_FALSE(rsd.isNegative());
}

TEST(DecimalStatistics, IntegerRoundingAndSign)
{
    using namespace util::calc;
    const struct
    {
        const char* value;
        const char* floor;
        const char* ceil;
        const char* round;
    } cases[] = {
        {"2.5", "2", "3", "3"},
        {"-2.5", "-3", "-2", "-3"},
        {"-2.4", "-3", "-2", "-2"},
        {"7", "7", "7", "7"},
        {"1E+17", "NaN", "NaN", "NaN"},
        {"NaN", "NaN", "NaN", "NaN"},
        {"-Infinity", "-Infinity", "-Infinity", "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(floorToInteger(decfloat(c.value)).toString(), c.floor) << c.value;
        EXPECT_EQ(ceilToInteger(decfloat(c.value)).toString(), c.ceil) << c.value;
        EXPECT_EQ(roundToInteger(decfloat(c.value)).toString(), c.round) << c.value;
    }
    EXPECT_EQ(sign(decfloat("-0.3")), decfloat(-1));
    EXPECT_EQ(sign(decfloat("12")), decfloat(1));
    EXPECT_EQ(sign(decfloat("0.00")).toString(), "0.00");
    EXPECT_TRUE(sign(decfloat("NaN")).isNaN());
}

TEST(DecimalStatistics, Modulo)
{
    using util::calc::modulo;
    const struct
    {
        const char *a, *b, *result;
    } cases[] = {
        {"7", "3", "1"}, {"-7", "3", "2"},  {"-6", "3", "0"},       {"7", "-3", "1"},
        {"2", "3", "2"}, {"-2", "3", "1"},  {"7.5", "2", "1.5"},    {"0", "3", "0"},
        {"7", "0", "0"}, {"NaN", "3", "0"}, {"7", "Infinity", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modulo(decfloat(c.a), decfloat(c.b)), decfloat(c.result)) << c.a << " mod " << c.b;
}

TEST(DecimalStatistics, Interpolation)
{
    using namespace util::calc;
    // Points of x³: a cubic through any four of them is x³ itself.
    auto cube = [](int from, int count, int step) {
        std::vector<DecimalPair> points;
        for (int i = 0; i < count; ++i) {
            const int x = from + i * step;
            points.emplace_back(decfloat(x), decfloat(x * x * x));
        }
        return points;
    };
    EXPECT_EQ(interpolate(cube(0, 4, 1), decfloat("1.5"), false), decfloat("3.375"));
    EXPECT_EQ(interpolate(cube(3, 4, -1), decfloat("1.5"), false), decfloat("3.375"));
    for (bool wide : {false, true})
        for (const char* t : {"-1", "0.5", "4.5", "6.25", "10.5", "13"})
            EXPECT_NEAR(interpolate(cube(0, 12, 1), decfloat(t), wide).toDouble(), std::pow(std::stod(t), 3),
                        1e-12)
                << t << (wide ? " wide" : "");
    EXPECT_TRUE(interpolate(cube(0, 3, 1), decfloat(1), false).isNaN());
    EXPECT_TRUE(interpolate(cube(0, 9, 1), decfloat(1), true).isNaN());
    EXPECT_TRUE(
        interpolate(series({"1", "2", "3", "4"}), series({"1", "2", "3"}), decfloat(1), false).isNaN());
}

TEST(DecimalStatistics, MovingAverage)
{
    using util::calc::movingAverage;
    const std::vector<decfloat> values = series({"1", "2", "3", "4", "5"});
    for (unsigned window : {3u, 4u}) {
        std::vector<decfloat> out{decfloat(9)};
        movingAverage(values, out, window);
        ASSERT_EQ(out.size(), 6u) << window;
        EXPECT_EQ(out[0], decfloat(9)) << "appends";
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(out[i + 1], values[i]) << window;
    }
    std::vector<decfloat> out;
    movingAverage(series({"1", "5", "3", "9", "2"}), out, 5);
    EXPECT_EQ(out, series({"1", "3", "4", "4.666666666666667", "2"}));
    out.clear();
    movingAverage({}, out, 3);
    EXPECT_TRUE(out.empty());
}

TEST(DecimalStatistics, ResidualsAndDifferenceQuotients)
{
    using namespace util::calc;
    const std::vector<DecimalPair> points = {DecimalPair(decfloat(0), decfloat(1)),
                                             DecimalPair(decfloat(1), decfloat(3)),
                                             DecimalPair(decfloat(2), decfloat(6))};
    // y = 1 + 2x misses the last point by 1.
    const std::vector<decfloat> line = series({"1", "2"});
    EXPECT_EQ(meanResidual(points, line), decfloat(-1) / decfloat(3));
    EXPECT_TRUE(meanResidual(points, {}).isZero());
    const decfloat r2 = coefficientOfDetermination(points, line);
    // SStot = 38/3 around the mean 10/3, SSres = 1.
    EXPECT_NEAR(r2.toDouble(), 1 - 3.0 / 38, 1e-15);
    EXPECT_EQ(coefficientOfDetermination(points, {}), decfloat(1));
    EXPECT_TRUE(coefficientOfDetermination(
                    {DecimalPair(decfloat(0), decfloat(2)), DecimalPair(decfloat(1), decfloat(2))}, line)
                    .isZero());

    decfloat q1, q2;
    differenceQuotients(series({"1", "2", "4", "8"}), decfloat(2), q1, q2);
    EXPECT_EQ(q1, (decfloat("3.75") - decfloat(1)) / decfloat(2));
    EXPECT_EQ(q2, (decfloat(8) - decfloat(2)) / decfloat(2));
    differenceQuotients(series({"1"}), decfloat(2), q1, q2);
    EXPECT_TRUE(q1.isNaN() && q2.isNaN());
    differenceQuotients(series({"1", "2"}), decfloat(0), q1, q2);
    EXPECT_TRUE(q1.isNaN() && q2.isNaN());
}
