// World ports and the transforms between data values and pixels; data sets
// and their objects; the chart's set of data sets.

#include "qdchart/Chart.h"
#include "support/recording_device.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using namespace qdchart;

namespace {

struct TransformCase
{
    WorldPort world;
    ViewPort view;
    double x, y;
    int px, py;
};

// Counts its destructions, so tests see which objects a data set deleted.
class CountedObject : public ChartObject
{
public:
    explicit CountedObject(int* deaths) : ChartObject(nullptr), m_deaths(deaths) {}
    ~CountedObject() override { ++*m_deaths; }
    void draw(const ViewPort&, const WorldPort&, DevicePrimitives&) const override {}

private:
    int* m_deaths;
};

std::unique_ptr<ChartArray> points(std::vector<WorldPoint> p)
{
    return std::make_unique<ChartPolyline>(std::move(p), nullptr);
}

} // namespace

TEST(Transforms, DataToPixelsAndBack)
{
    const WorldPort standard{-100, -100, 100, 100};
    const TransformCase cases[] = {
        {standard, {0, 0, 200, 200}, 0, 0, 100, 100},
        {standard, {0, 0, 200, 200}, -100, 100, 0, 0},
        {standard, {0, 0, 200, 200}, 100, -100, 200, 200},        // y minimum on the bottom edge
        {{0, 0, 100, 100}, {0, 0, 100, 100}, -1.2, 50, 0, 50},    // -0.7 rounds toward zero
        {{0, 0, 100, 100}, {0, 0, 100, 100}, 10.5, 49.5, 11, 51}, // halves round up
        // A world range of zero width or height: the middle of the view port.
        {{5, 3, 5, 3}, {10, 20, 111, 220}, 7, -1, 60, 120},
        // Beyond the int range the nearest limit; not a number 0.
        {{0, 0, 1, 1}, {0, 0, 100, 100}, 1e300, kNaN, INT_MAX, 0},
        {{0, 0, 1, 1}, {0, 0, 100, 100}, -1e300, 1e300, INT_MIN, INT_MIN},
    };
    for (const TransformCase& c : cases) {
        EXPECT_EQ(toPixelX(c.world, c.view, c.x), c.px) << c.x;
        EXPECT_EQ(toPixelY(c.world, c.view, c.y), c.py) << c.y;
        const PixelPoint p = toPixel(c.world, c.view, WorldPoint{c.x, c.y});
        EXPECT_EQ(p, (PixelPoint{c.px, c.py})) << c.x << ", " << c.y;
    }

    const WorldPoint back = toWorld(standard, {0, 0, 200, 200}, {50, 150});
    EXPECT_DOUBLE_EQ(back.x, -50);
    EXPECT_DOUBLE_EQ(back.y, -50);
    // A view port of zero size maps back to the world minimum.
    const WorldPoint flat = toWorld(standard, {10, 10, 10, 10}, {10, 10});
    EXPECT_DOUBLE_EQ(flat.x, -100);
    EXPECT_DOUBLE_EQ(flat.y, -100);
}

TEST(Transforms, ClampMovesThePointIntoTheViewPort)
{
    struct Case
    {
        ViewPort view;
        PixelPoint in, out;
    };
    const Case cases[] = {
        {{0, 0, 100, 50}, {-5, 70}, {0, 50}},
        {{0, 0, 100, 50}, {105, -3}, {100, 0}},
        {{0, 0, 100, 50}, {100, 50}, {100, 50}}, // edges are inside
        {{50, 0, 10, 100}, {30, 20}, {10, 20}},  // left beyond right: the right edge
    };
    for (const Case& c : cases) {
        PixelPoint p = c.in;
        EXPECT_EQ(clamp(c.view, p), c.out);
        EXPECT_EQ(p, c.out);
    }
}

TEST(DataSet, OwnsItsObjectsById)
{
    int deaths = 0;
    {
        DataSet set("Analog");
        EXPECT_EQ(set.worldPort(), (WorldPort{-100, -100, 100, 100}));
        set.setChartObject(1, std::make_unique<CountedObject>(&deaths));
        auto second = std::make_unique<CountedObject>(&deaths);
        const ChartObject* kept = second.get();
        set.setChartObject(1, std::move(second));
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(set.objectCount(), 1u);
        EXPECT_EQ(set.chartObject(1), kept);

        EXPECT_FALSE(set.removeChartObject(7));
        EXPECT_EQ(set.objectCount(), 1u);
        set.setChartObject(2, std::make_unique<CountedObject>(&deaths));
        EXPECT_TRUE(set.removeChartObject(2));
        EXPECT_EQ(deaths, 2);
        set.setChartObject(3, std::make_unique<CountedObject>(&deaths));
    }
    EXPECT_EQ(deaths, 4);
}

TEST(DataSet, BoundsWidenToTheDataOfEveryObject)
{
    DataSet set("Analog");
    WorldPort port{-1, -1, 1, 1};
    set.bounds(port); // no objects: unchanged
    EXPECT_EQ(port, (WorldPort{-1, -1, 1, 1}));

    set.setChartObject(1, std::make_unique<ChartGrid>(false, std::vector<float>{50.f}, nullptr));
    set.bounds(port); // a grid never widens the range
    EXPECT_EQ(port, (WorldPort{-1, -1, 1, 1}));

    // The grid holds the lowest id, so the port's values are the starting box.
    set.setChartObject(2, points({{3, 4}, {kNaN, 10}, {5, kNaN}}));
    set.bounds(port);
    EXPECT_EQ(port, (WorldPort{-1, -1, 5, 10}));

    // Points at the lowest id set the starting box to the first point.
    set.removeChartObject(1);
    set.setChartObject(0, points({{400, 0.5}, {700, 0.25}}));
    set.bounds(port);
    EXPECT_EQ(port, (WorldPort{3, 0.25, 700, 10}));
}

TEST(Chart, DataSetsByName)
{
    Chart chart;
    ViewPort view{1, 2, 3, 4};
    EXPECT_FALSE(chart.getViewPort(view));
    EXPECT_EQ(view, ViewPort{});

    EXPECT_EQ(chart.findDataSet("Analog"), nullptr);
    EXPECT_TRUE(chart.dataSetNames().empty());
    const auto first = chart.getDataSet("Analog");
    EXPECT_EQ(chart.getDataSet("Analog"), first);
    EXPECT_EQ(first->worldPort(), (WorldPort{-100, -100, 100, 100}));

    chart.addDataSet(std::make_shared<DataSet>("Analog"));
    EXPECT_EQ(chart.findDataSet("Analog"), first);
    chart.addDataSet(std::make_shared<DataSet>("Blank"));
    chart.getDataSet("Aa");
    EXPECT_EQ(chart.dataSetNames(), (std::vector<std::string>{"Aa", "Analog", "Blank"}));
}
