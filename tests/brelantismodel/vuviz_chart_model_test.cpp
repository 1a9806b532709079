// The online screens' live chart: measured points, the blank cursor and the
// replay of a prepared curve on the model's own thread.

#include "brelantismodel/VuvizChartModel.h"
#include "support/chart_image.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

using brelantismodel::VuvizChartModel;
using qdchart::WorldPoint;

namespace {

struct GuiFirst
{
    GuiFirst() { testsupport::guiApplication(); }
};

struct LiveChart : GuiFirst, ::testing::Test
{
    LiveChart()
    {
        // Counted in this thread, whichever thread emits.
        QObject::connect(
            &model, &VuvizChartModel::finishUpdateChart, &receiver, [this] { ++finished; },
            Qt::QueuedConnection);
    }

    // Waits (bounded) until the replay has finished that many times.
    bool finishedTimes(int count)
    {
        return QTest::qWaitFor([&] { return finished >= count; }, 20000);
    }

    VuvizChartModel model{nullptr, true, true};
    QObject receiver;
    int finished = 0;

    qdchart::WorldPort world() { return model.worldPort(); }

    QImage render() { return testsupport::renderChart(model); }
    qdchart::PixelPoint pixelOf(const WorldPoint& point) { return testsupport::drawnPixel(model, point); }
};

std::vector<WorldPoint> ramp(int count, double (*y)(int))
{
    std::vector<WorldPoint> points;
    for (int i = 0; i < count; ++i)
        points.push_back({400.0 + i, y(i)});
    return points;
}

bool operator==(const WorldPoint& a, const WorldPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

} // namespace

TEST_F(LiveChart, MeasuredPointsGrowTheYRangeByTheUnitsMargin)
{
    struct Step
    {
        const char* value;
        int unit;
        double yMin, yMax;
    };
    const Step steps[] = {
        {"0.5", 1, -0.2, 0.7},  {"0.9", 1, -0.2, 1.1},  {"-0.5", 1, -0.7, 1.1},
        {"85", 2, -0.7, 105.0}, {"-3", 0, -3.0, 105.0}, {"no number", 1, -3.0, 105.0},
    };
    QSignalSpy repaints(&model, &VuvizChartModel::signalUpdateView);
    int n = 0;
    for (const Step& s : steps) {
        model.updateData(QString::number(500 + 10 * n++), s.value, s.unit);
        EXPECT_NEAR(world().yMin, s.yMin, 1e-12) << s.value;
        EXPECT_NEAR(world().yMax, s.yMax, 1e-12) << s.value;
        EXPECT_NEAR(model.yMinimum(), s.yMin, 1e-12);
        EXPECT_NEAR(model.yMaximum(), s.yMax, 1e-12);
    }
    EXPECT_EQ(repaints.count(), 6);
    const std::vector<WorldPoint> shown = model.shownPoints();
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_TRUE(shown.back() == (WorldPoint{550, 0})) << "a text that is no number counts as 0";

    // The thick black line runs through the points the chart shows.
    {
        auto chart = model.lockChart();
        chart->findDataSet("Analog")->worldPort().setXBounds(490, 560);
    }
    const QImage image = render();
    testsupport::saveScreenshot(image, "brelantismodel", "live-measured.png");
    for (const WorldPoint& p : shown) {
        const qdchart::PixelPoint px = pixelOf(p);
        EXPECT_TRUE(testsupport::colourAround(image, px.x, px.y, 1, qdchart::kPalette[qdchart::kBlack]))
            << p.x << " " << p.y;
    }

    // The owner's reset: no points, the default range.
    model.resetChart();
    EXPECT_TRUE(model.shownPoints().empty());
    EXPECT_EQ(world().yMin, -0.2);
    EXPECT_EQ(world().yMax, 0.7);
}

TEST_F(LiveChart, BlankCursorAndItsResets)
{
    model.updateData("500", "0.3", 1);
    model.updateBlankValueOnGraph("540");
    EXPECT_EQ(model.shownPoints().size(), 2u);
    EXPECT_TRUE(model.shownPoints()[0] == (WorldPoint{540, -1}));
    EXPECT_TRUE(model.shownPoints()[1] == (WorldPoint{540, 1}));

    QSignalSpy repaints(&model, &VuvizChartModel::signalUpdateView);
    model.reset_blank_cursor_in_chart();
    EXPECT_TRUE(model.shownPoints().empty());
    EXPECT_EQ(repaints.count(), 0) << "the views keep the old picture until the next repaint";

    model.updateBlankValueOnGraph("600");
    model.resetArrayTemp();
    EXPECT_TRUE(model.shownPoints().empty());
    EXPECT_EQ(repaints.count(), 2);
    auto chart = model.lockChart();
    const qdchart::ChartObject* line = chart->findDataSet("Analog")->chartObject(VuvizChartModel::kCurveId);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(*line->pen(), (qdchart::Pen{0, 1, qdchart::kPalette[qdchart::kBlue]}));
}

TEST_F(LiveChart, ReplayShowsTheWholeCurveFromItsFirstPoint)
{
    const std::vector<WorldPoint> curve = ramp(47, [](int i) { return 2.3 * std::sin(i / 5.0); });
    ASSERT_TRUE(model.setSourcePoints(curve));
    ASSERT_TRUE(model.startReplay());
    EXPECT_FALSE(model.startReplay()) << "one replay at a time";
    EXPECT_FALSE(model.setSourcePoints({}));
    // Paint while the drawing thread adds points.
    for (int i = 0; i < 1000 && finished == 0; ++i) {
        render();
        QTest::qWait(10);
    }
    ASSERT_TRUE(finishedTimes(1));
    render();

    EXPECT_FALSE(model.replayRunning());
    const std::vector<WorldPoint> shown = model.shownPoints();
    ASSERT_EQ(shown.size(), curve.size());
    EXPECT_TRUE(shown.front() == curve.front());
    EXPECT_TRUE(shown.back() == curve.back());
    // x 100 to 1200; y grows in whole units to cover the curve.
    EXPECT_EQ(world(), (qdchart::WorldPort{100, -3, 1200, 3}));
}

TEST_F(LiveChart, StopEndsAReplayAndAStartGoesOn)
{
    ASSERT_TRUE(model.setSourcePoints({}));
    ASSERT_TRUE(model.startReplay());
    ASSERT_TRUE(finishedTimes(1)) << "nothing to show ends at once";
    EXPECT_TRUE(model.shownPoints().empty());

    const std::vector<WorldPoint> curve = ramp(3000, [](int i) { return 0.1 * (i % 7); });
    ASSERT_TRUE(model.setSourcePoints(curve));
    ASSERT_TRUE(model.startReplay());
    model.stopReplay();
    EXPECT_FALSE(model.replayRunning());
    const std::size_t stoppedAt = model.shownPoints().size();
    EXPECT_LT(stoppedAt, curve.size());

    // A new start gets a fresh stop signal and continues where the last stopped.
    ASSERT_TRUE(model.startReplay());
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.shownPoints().size() >= stoppedAt + 10; }, 20000));
    EXPECT_EQ(finished, 1);
    const std::vector<WorldPoint> shown = model.shownPoints();
    for (std::size_t i = 0; i < shown.size(); ++i)
        ASSERT_TRUE(shown[i] == curve[i]) << i;
    // The model goes while its replay runs: the destructor ends it.
}
