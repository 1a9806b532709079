// The screens' data conversions: chart points and text rows, a table as
// text, two texts joined.

#include "context/shared/ContextHelper.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::pair<double, double>> xy(const ContextHelper::ChartPoints& points)
{
    std::vector<std::pair<double, double>> pairs;
    for (const qdchart::WorldPoint& point : points)
        pairs.emplace_back(point.x, point.y);
    return pairs;
}

} // namespace

TEST(ContextHelperScreenData, PointsAndRows)
{
    const ContextHelper::TextRows rows = ContextHelper::toTextRows({{123.456789, 0.0000123}, {400, -1.5}});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], std::vector<QString>({"123.457", "1.23e-05"}));
    EXPECT_EQ(rows[1], std::vector<QString>({"400", "-1.5"}));
    EXPECT_EQ(xy(ContextHelper::toChartPoints({{"400", "x"}, {"1.5"}})), xy({{400.0, 0.0}, {1.5, 0.0}}));
    QMap<int, QPointF> map{{3, QPointF(3, 30)}, {1, QPointF(1, 10)}};
    EXPECT_EQ(xy(ContextHelper::mapPointsToChartPoints(map)), xy({{1, 10}, {3, 30}}));
}

TEST(ContextHelperScreenData, TablesAsTextAndJoinedTexts)
{
    const struct
    {
        ContextHelper::TextRows rows;
        std::string text;
    } cases[] = {{{}, ""}, {{{"a", "b"}, {"c"}}, "a,b;c;"}, {{{"1", "", ""}}, "1;"}, {{{"", ""}}, ";"}};
    for (const auto& c : cases)
        EXPECT_EQ(ContextHelper::serializeTextRows(c.rows), c.text);
    EXPECT_EQ(ContextHelper::joinTexts("a", "", false, "-"), "a");
    EXPECT_EQ(ContextHelper::joinTexts("a", "b", false, "-"), "a-b");
    EXPECT_EQ(ContextHelper::joinTexts("", "b", true, "-"), "b");
    EXPECT_EQ(ContextHelper::joinTexts("a", "b", true, "-"), "b-a");
}

TEST(ContextHelperScreenData, BacklightOnlyForItsTwoLevels)
{
    for (const std::uint32_t level : {0u, 2u, 5u, 9u}) {
        const errorhandling::ErrInfo result = ContextHelper::setBacklightLevel(level);
        EXPECT_TRUE(result.equals(errorhandling::errDisplayBacklight, 0))
            << level << ": " << result.getGroup() << "/" << result.getSub();
    }
    // The host build withholds the write itself and reports it done.
    EXPECT_TRUE(ContextHelper::setBacklightLevel(1).isOK());
    EXPECT_TRUE(ContextHelper::setBacklightLevel(8).isOK());
}
