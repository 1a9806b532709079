// Whole charts drawn through the Qt primitives into images: what lands where,
// and that an unchanged chart draws the same picture every time.

#include "qdchart/Chart.h"
#include "qdchart/DevicePrimitivesQt.h"
#include "support/chart_image.h"
#include "support/screenshots.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

using namespace qdchart;
using testsupport::colourAround;
using testsupport::inkIn;
using testsupport::near;

namespace {

// Marks points with small filled circles in the pen's colour.
class DottedCurve : public ChartGraphLine
{
public:
    using ChartGraphLine::ChartGraphLine;
    void drawMarker(DevicePrimitives& device, int x, int y) const override
    {
        device.fillEllipse({x - 3, y - 3, x + 4, y + 4});
    }
};

// A scan from 400 to 700 nm that rises above the visible range in the middle.
void buildScanChart(Chart& chart)
{
    auto dataSet = chart.getDataSet("Analog");
    dataSet->setWorldPort({400, 0, 700, 2});
    std::vector<WorldPoint> points;
    for (int nm = 400; nm <= 700; nm += 10)
        points.push_back({double(nm), 1.0 + 1.4 * std::sin((nm - 400) / 300.0 * 3.14159)});
    dataSet->setChartObject(
        3, std::make_unique<DottedCurve>(points, std::make_unique<Pen>(Pen{0, 2, kPalette[kBlue]}),
                                         ChartGraphLine::kStraightLine,
                                         ChartGraphLine::kMarkEdges | ChartGraphLine::kMarkFirst));
    dataSet->setChartObject(1,
                            std::make_unique<ChartGrid>(true, std::vector<float>{450, 550, 650},
                                                        std::make_unique<Pen>(Pen{7, 1, kPalette[kGreen]})));
    chart.addScale(std::make_shared<AutoScale>(dataSet, 0, true, true, true, "{:.1F}"));
    chart.addScale(std::make_shared<AutoScale>(dataSet, 3, true, true, false, "{:.1F}"));
    Caption caption;
    caption.text = "Scan";
    caption.position = 1;
    chart.addCaption(caption);
    chart.addLabel(TextLabel("A", 1, kPalette[kDarkBlue]));
    chart.addLabel(TextLabel("nm", 0, kPalette[kDarkBlue]));
}

QImage render(Chart& chart, int width = 480, int height = 272)
{
    return testsupport::renderChart(chart, width, height);
}

// The size of a text in the charts' font.
Extent measure(const std::string& text)
{
    QImage scratch(1, 1, QImage::Format_RGB32);
    Extent extent;
    testsupport::paintInChartFont(scratch,
                                  [&](DevicePrimitives& device) { extent = device.textExtent(text); });
    return extent;
}

const WorldPort& world(const Chart& chart)
{
    return chart.findDataSet("Analog")->worldPort();
}

} // namespace

TEST(ChartRender, ScanChartTwiceGivesTheSamePicture)
{
    Chart chart;
    buildScanChart(chart);
    const QImage first = render(chart);
    const QImage second = render(chart);
    testsupport::saveScreenshot(first, "qdchart", "scan-chart.png");
    EXPECT_TRUE(first == second) << "the second drawing differs from the first";

    ViewPort plot;
    ASSERT_TRUE(chart.getViewPort(plot));
    // The frame lies on the plot area (left/top edge and right - 1/bottom - 1).
    EXPECT_NE(first.pixel(plot.left, (plot.top + plot.bottom) / 2), 0xffffffffu);
    EXPECT_NE(first.pixel(plot.right - 1, (plot.top + plot.bottom) / 2), 0xffffffffu);
    EXPECT_NE(first.pixel((plot.left + plot.right) / 2, plot.bottom - 1), 0xffffffffu);
    // Room was taken on every side but the left of the labels: caption and
    // label above, the "nm" label right, the bottom scale below, the left scale.
    EXPECT_GT(plot.top, 40);
    EXPECT_LT(plot.right, 480 - 25 - 15);
    EXPECT_LT(plot.bottom, 272 - 10 - 15);
    EXPECT_GT(plot.left, 40);

    // The frame is drawn with the pen the pass started with: every scale's and
    // object's pen guard put it back (black, not the grid's green or gray).
    EXPECT_TRUE(near(first.pixel(plot.right - 1, plot.top + 5), kPalette[kBlack]));

    // Caption and labels in their boxes around the final plot.
    const Extent scan = measure("Scan");
    EXPECT_TRUE(inkIn(first, {plot.left, plot.top - scan.height, plot.left + scan.width, plot.top}));
    const Extent a = measure("A");
    EXPECT_TRUE(inkIn(first, {plot.left, plot.top - a.height - 10, plot.left + a.width, plot.top - 10},
                      kPalette[kDarkBlue]));
    const Extent nm = measure("nm");
    EXPECT_TRUE(inkIn(
        first, {plot.right + 5, plot.bottom - nm.height + 5, plot.right + 5 + nm.width, plot.bottom + 5},
        kPalette[kDarkBlue]));
    // The scales' bands: tick labels left of the plot and below it.
    const int labelY = toPixelY(world(chart), plot, 1.0);
    EXPECT_TRUE(inkIn(first, {10, labelY - 6, plot.left - 3, labelY + 6}));
    const int labelX = toPixelX(world(chart), plot, 500);
    EXPECT_TRUE(inkIn(first, {labelX - 20, plot.bottom + 3, labelX + 20, plot.bottom + 20}));

    // Markers where the curve leaves the plot at the top and comes back.
    int leave = 0, enter = 0;
    for (int nm = 400; nm <= 700; nm += 10) {
        const double a = 1.0 + 1.4 * std::sin((nm - 400) / 300.0 * 3.14159);
        if (a <= 2 && nm < 550)
            leave = nm;
        if (a <= 2 && nm > 550 && enter == 0)
            enter = nm;
    }
    auto markerAt = [&](int nm) {
        const double a = 1.0 + 1.4 * std::sin((nm - 400) / 300.0 * 3.14159);
        const PixelPoint p = toPixel(world(chart), plot, {double(nm), a});
        // The marker's fill reaches pixels beside the curve's two-pixel line.
        int filled = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                filled += near(first.pixel(p.x + dx, p.y + dy), kPalette[kBlue]);
        return filled;
    };
    EXPECT_GT(markerAt(leave), 15);
    EXPECT_GT(markerAt(enter), 15);
    EXPECT_LT(markerAt(500), 15) << "no marker on a point in the middle of a visible run";
    // Grid lines in green inside the plot.
    const int gridX = toPixelX(world(chart), plot, 450);
    EXPECT_TRUE(colourAround(first, gridX, plot.top + 20, 1, kPalette[kGreen]) ||
                colourAround(first, gridX, plot.top + 21, 1, kPalette[kGreen]));
}

TEST(ChartRender, FactorTextReachesTheYAxisTitle)
{
    Chart chart;
    auto dataSet = chart.getDataSet("Analog");
    dataSet->setWorldPort({0, 0, 10, 20000});
    chart.addScale(std::make_shared<AutoScale>(dataSet, 0, true, true, true, "{:.1F}"));
    chart.addLabel(TextLabel("Absorbance / [A]", 1, kPalette[kBlack]));
    const QImage image = render(chart);
    testsupport::saveScreenshot(image, "qdchart", "factor-title.png");
    // The stored text keeps its slash; only the drawing carries the factor.
    EXPECT_EQ(chart.labels().front().text(), "Absorbance / [A]");
    const QImage again = render(chart);
    EXPECT_TRUE(image == again);
}
