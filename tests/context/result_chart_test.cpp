// The result screens' scan chart: peaks and valleys marked and numbered,
// probed in the drawn picture, and the windowed peak search.

#include "brelantischart/PeakValleyLabels.h"
#include "brelantismodel/VuvizChartModel_Result.h"
#include "context/shared/ContextHelper.h"
#include "support/chart_image.h"

#include <gtest/gtest.h>

#include <algorithm>

using brelantismodel::VuvizChartModel_Result;
using qdchart::PixelPoint;
using qdchart::WorldPoint;
using Points = std::vector<WorldPoint>;

namespace {

// A curve at every nanometre, straight between the corners.
Points curveThrough(const Points& corners)
{
    Points curve;
    for (std::size_t k = 0; k + 1 < corners.size(); ++k) {
        const WorldPoint a = corners[k], b = corners[k + 1];
        for (double x = a.x; x < b.x; x += 1.0)
            curve.push_back({x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)});
    }
    curve.push_back(corners.back());
    return curve;
}

// Peaks at the first and last point and two inside; three valleys inside.
const Points kPeaks{{400, 1.0}, {470, 0.9}, {560, 0.8}, {700, 1.0}};
const Points kValleys{{430, 0.1}, {520, 0.2}, {640, 0.15}};
const Points kCorners{{400, 1.0}, {430, 0.1}, {470, 0.9}, {520, 0.2}, {560, 0.8}, {640, 0.15}, {700, 1.0}};
const qdchart::WorldPort kWorld{390, -0.2, 710, 1.4};

struct ResultChart : ::testing::Test
{
    ResultChart() { testsupport::guiApplication(); }

    QImage render(VuvizChartModel_Result& model)
    {
        auto chart = model.lockChart();
        QImage image = testsupport::renderChart(*chart);
        EXPECT_TRUE(chart->getViewPort(plot));
        world = chart->findDataSet("Analog")->worldPort();
        return image;
    }
    PixelPoint pixelOf(const WorldPoint& point) const { return qdchart::toPixel(world, plot, point); }

    // The mark's number at the point shows as drawing it alone would show it:
    // the pixels of its colour in its text box (clear of the dot) match.
    ::testing::AssertionResult numbered(const QImage& image, const WorldPoint& point, const std::string& text,
                                        bool peak) const
    {
        const qdchart::QdColor colour = qdchart::kPalette[peak ? qdchart::kBlue : qdchart::kGreen];
        const PixelPoint p = pixelOf(point);
        QImage alone(image.size(), QImage::Format_RGB32);
        alone.fill(Qt::white);
        testsupport::paintInChartFont(alone, [&](qdchart::DevicePrimitives& device) {
            device.setPen(qdchart::Pen{0, 2, colour});
            brelantischart::PeakValleyLabels::drawDot(device, p.x, p.y, text, peak, colour);
        });
        const int top = peak ? p.y - 20 : p.y + 3;
        const int bottom = peak ? p.y - 3 : p.y + 20;
        int ink = 0, differ = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = p.x - 9; x < p.x + 11; ++x) {
                if (!image.valid(x, y))
                    continue;
                const bool expected = testsupport::near(alone.pixel(x, y), colour);
                ink += expected;
                differ += expected != testsupport::near(image.pixel(x, y), colour);
            }
        if (ink < 5 || differ * 5 > ink)
            return ::testing::AssertionFailure() << "\"" << text << "\" at " << point.x << ": " << ink
                                                 << " pixels, " << differ << " differ";
        return ::testing::AssertionSuccess();
    }
    bool dotAt(const QImage& image, const WorldPoint& point, int colour) const
    {
        const PixelPoint p = pixelOf(point);
        return testsupport::colourAround(image, p.x, p.y, 1, qdchart::kPalette[colour]);
    }

    qdchart::ViewPort plot;
    qdchart::WorldPort world;
};

std::vector<int> objectIds(VuvizChartModel_Result& model)
{
    auto chart = model.lockChart();
    const auto dataSet = chart->findDataSet("Analog");
    std::vector<int> ids;
    for (int id = 0; id < 30; ++id)
        if (dataSet->chartObject(id) != nullptr)
            ids.push_back(id);
    return ids;
}

} // namespace

TEST_F(ResultChart, PeaksAndValleysNumberedFromLeftToRight)
{
    VuvizChartModel_Result model(nullptr, curveThrough(kCorners), kPeaks, kValleys);
    ContextHelper::buildResultChart(model, kWorld);
    // End peaks in objects of their own; no valley at an end.
    EXPECT_EQ(objectIds(model), (std::vector<int>{9, 20, 22, 23, 24}));
    EXPECT_EQ(model.peakCount(), 4);
    EXPECT_EQ(model.valleyCount(), 3);
    EXPECT_EQ(model.curveCount(), 301);

    const QImage image = render(model);
    testsupport::saveScreenshot(image, "context", "result-chart.png");
    EXPECT_EQ(world, kWorld);
    const char* peakNumbers[] = {"1", "2", "3", "4"};
    for (std::size_t i = 0; i < kPeaks.size(); ++i) {
        EXPECT_TRUE(dotAt(image, kPeaks[i], qdchart::kBlue)) << kPeaks[i].x;
        EXPECT_TRUE(numbered(image, kPeaks[i], peakNumbers[i], true));
    }
    const char* valleyNumbers[] = {"1", "2", "3"};
    for (std::size_t i = 0; i < kValleys.size(); ++i) {
        EXPECT_TRUE(dotAt(image, kValleys[i], qdchart::kGreen)) << kValleys[i].x;
        EXPECT_TRUE(numbered(image, kValleys[i], valleyNumbers[i], false));
    }
    // The curve in black between the marks.
    const PixelPoint onCurve = pixelOf({450, 0.5});
    EXPECT_TRUE(
        testsupport::colourAround(image, onCurve.x, onCurve.y, 1, qdchart::kPalette[qdchart::kBlack]));

    // A redraw counts on; after the reset the numbers start at 1 again.
    const QImage again = render(model);
    EXPECT_TRUE(numbered(again, kPeaks[0], "5", true));
    EXPECT_TRUE(numbered(again, kValleys[0], "4", false));
    ContextHelper::resetPeakAndValleyCount();
    const QImage reset = render(model);
    EXPECT_TRUE(numbered(reset, kPeaks[0], "1", true));
    EXPECT_TRUE(numbered(reset, kValleys[2], "3", false));
}

TEST_F(ResultChart, EndPeaksShowWhereverTheyLieInnerOnesOnlyInside)
{
    // The first peak's number stays clear of the left scale's labels.
    const Points corners{{400, 1.2}, {405, 0.5}, {410, 0.9}, {500, 0.2}, {600, 0.8}, {700, 0.5}};
    const Points peaks{{400, 1.2}, {410, 0.9}, {600, 0.8}};
    VuvizChartModel_Result model(nullptr, curveThrough(corners), peaks, {});
    // 400 and 410 lie left of the plot.
    ContextHelper::buildResultChart(model, {415, -0.2, 710, 1.4});
    EXPECT_EQ(objectIds(model), (std::vector<int>{9, 20, 22, 23}));
    const QImage image = render(model);
    ASSERT_LT(pixelOf(peaks[0]).x, plot.left);
    ASSERT_GT(pixelOf(peaks[0]).x, 2);
    EXPECT_TRUE(dotAt(image, peaks[0], qdchart::kBlue));
    EXPECT_TRUE(numbered(image, peaks[0], "1", true));
    EXPECT_FALSE(dotAt(image, peaks[1], qdchart::kBlue));
    EXPECT_TRUE(numbered(image, peaks[2], "2", true));
}

TEST_F(ResultChart, NumberedBuildLabelsInnerPeaksFromTheList)
{
    VuvizChartModel_Result model(nullptr, curveThrough(kCorners), kPeaks, kValleys);
    brelantischart::PeakValleyLabels::nextPeak();
    brelantischart::PeakValleyLabels::nextListIndex();
    ContextHelper::buildNumberedResultChart(model, kWorld, {101, 102});
    const QImage image = render(model);
    testsupport::saveScreenshot(image, "context", "result-chart-numbered.png");
    // The end peaks keep counting; the inner ones take the list's entries.
    EXPECT_TRUE(numbered(image, kPeaks[0], "1", true));
    EXPECT_TRUE(numbered(image, kPeaks[1], "101", true));
    EXPECT_TRUE(numbered(image, kPeaks[2], "102", true));
    EXPECT_TRUE(numbered(image, kPeaks[3], "2", true));
    EXPECT_TRUE(numbered(image, kValleys[0], "1", false));
}

TEST_F(ResultChart, MarkedAndUnmarkedLists)
{
    const Points curve{{1, 0}, {2, 1}, {3, 0}, {4, 1}};
    VuvizChartModel_Result model(nullptr, curve, {{2.0005, 1}}, {{3.002, 0}});
    ContextHelper::buildResultChart(model, {0, -1, 5, 2});
    ContextHelper::buildResultChart(model, {0, -1, 5, 2});
    // Each build adds its marks again; the curve points farther than 0.001
    // from every mark stay the same.
    ASSERT_EQ(model.markedPoints().size(), 4u);
    EXPECT_EQ(model.markedPoints()[2].x, 2.0005);
    EXPECT_EQ(model.markedPoints()[3].x, 3.002);
    std::vector<double> unmarked;
    for (const WorldPoint& p : model.unmarkedPoints())
        unmarked.push_back(p.x);
    EXPECT_EQ(unmarked, (std::vector<double>{1, 3, 4}));

    // A single peak on the first point is the first peak only.
    VuvizChartModel_Result single(nullptr, curve, {{1, 0}}, {});
    ContextHelper::buildResultChart(single, {0, -1, 5, 2});
    EXPECT_EQ(objectIds(single), (std::vector<int>{9, 20, 22, 23}));
}

TEST(ResultChartPeakSearch, SensitivityWindowsAndLevel)
{
    const std::pair<int, long> windows[] = {{0, 40},  {1, 8},   {2, 16},  {3, 40},  {4, 80},   {5, 136},
                                            {6, 208}, {7, 296}, {8, 400}, {9, 520}, {10, 656}, {11, 40}};
    for (const auto& [sensitivity, window] : windows)
        EXPECT_EQ(ContextHelper::peakWindow(sensitivity), window) << sensitivity;

    // Two peaks 20 points apart, the second lower, on a flat base of 0.1.
    Points points;
    for (int i = 0; i < 120; ++i)
        points.push_back({500.0 + i, i == 40 ? 1.0 : i == 60 ? 0.6 : 0.1});
    struct Case
    {
        int sensitivity;
        double threshold;
        std::vector<double> peakXs;
    };
    const Case cases[] = {
        {2, 0, {540, 560}}, // window 16: each is the highest of its own window
        {3, 0, {540}},      // window 40: the lower one sees the higher one
        {0, 0, {540}},      // out of range: window 40
        {2, 60, {540}},     // level 0.1 + 0.6 · 0.9 = 0.64 drops the 0.6 peak
    };
    for (const Case& c : cases) {
        Points peaks;
        ContextHelper::findPeaks(points, peaks, c.sensitivity, c.threshold);
        std::vector<double> xs;
        for (const WorldPoint& p : peaks)
            xs.push_back(p.x);
        EXPECT_EQ(xs, c.peakXs) << c.sensitivity << " " << c.threshold;
    }

    // Valleys are the peaks of the mirrored curve, with their own values.
    Points mirrored;
    for (const WorldPoint& p : points)
        mirrored.push_back({p.x, -p.y});
    Points valleys{{1, 1}};
    ContextHelper::findValleys(mirrored, valleys, 2, 0);
    ASSERT_EQ(valleys.size(), 3u);
    EXPECT_EQ(valleys[1].x, 540);
    EXPECT_EQ(valleys[1].y, -1.0);
    EXPECT_EQ(valleys[2].x, 560);
}
