// Mean and standard deviation of decimal series under the guarded context.

#include "util/calc/Statistics.h"

#include <gtest/gtest.h>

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
