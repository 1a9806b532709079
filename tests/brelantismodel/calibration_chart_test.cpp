// The calibration graph of quantification methods: fitted curves, their
// formula and r² texts, and the visible range.

#include "brelantismodel/ChartSensorAdjustmentModel.h"
#include "support/chart_image.h"

#include <gtest/gtest.h>

using brelantismodel::ChartSensorAdjustmentModel;
using qdchart::WorldPoint;

namespace {

struct Calibration : ::testing::Test
{
    Calibration() { testsupport::guiApplication(); }

    void update(const std::vector<WorldPoint>& standards, int type, bool forceZero = false)
    {
        model.updateCalibrationCurve(standards, formula, r2, type, forceZero);
    }
    QImage render() { return testsupport::renderChart(model); }
    qdchart::PixelPoint pixelOf(const WorldPoint& point) { return testsupport::drawnPixel(model, point); }
    // Ink of the curve's black somewhere on the plot.
    bool blackInPlot(const QImage& image)
    {
        qdchart::ViewPort plot;
        EXPECT_TRUE(model.lockChart()->getViewPort(plot));
        return testsupport::inkIn(image, {plot.left + 3, plot.top + 3, plot.right - 3, plot.bottom - 3},
                                  qdchart::kPalette[qdchart::kBlack]);
    }

    ChartSensorAdjustmentModel model;
    QString formula = "old";
    QString r2 = "old";
};

const std::vector<WorldPoint> kStandards{{0.1, 1}, {0.2, 2}, {0.3, 3}};

} // namespace

TEST_F(Calibration, StraightLineThroughThreeStandards)
{
    update(kStandards, ChartSensorAdjustmentModel::kLinear);
    EXPECT_EQ(formula, "c(A) = 1.000E+01A+0.000");
    EXPECT_EQ(r2, "1.0000");

    const std::vector<WorldPoint> curve = model.curvePoints();
    ASSERT_EQ(curve.size(), 200u);
    EXPECT_DOUBLE_EQ(curve.front().x, 0.101);
    EXPECT_DOUBLE_EQ(curve.front().y, 1.01);
    EXPECT_DOUBLE_EQ(curve.back().x, 0.3);
    EXPECT_DOUBLE_EQ(curve.back().y, 3.0);

    const qdchart::WorldPort world = model.worldPort();
    EXPECT_DOUBLE_EQ(world.xMin, 0.08);
    EXPECT_DOUBLE_EQ(world.xMax, 0.36);
    EXPECT_DOUBLE_EQ(world.yMin, 0.8);
    EXPECT_DOUBLE_EQ(world.yMax, 3.6);
    EXPECT_EQ(model.lockChart()->bottomDecimals, 3);
    EXPECT_EQ(model.lockChart()->leftDecimals, 2);

    // Blue dots on the standards, the black line through the curve.
    const QImage image = render();
    testsupport::saveScreenshot(image, "brelantismodel", "calibration-linear.png");
    for (const WorldPoint& s : kStandards) {
        const qdchart::PixelPoint p = pixelOf(s);
        EXPECT_TRUE(testsupport::colourAround(image, p.x, p.y, 1, qdchart::kPalette[qdchart::kBlue])) << s.x;
    }
    const qdchart::PixelPoint middle = pixelOf({0.25, 2.5});
    EXPECT_TRUE(testsupport::colourAround(image, middle.x, middle.y, 1, qdchart::kPalette[qdchart::kBlack]));
}

TEST_F(Calibration, FormulaTextsOfEveryCurve)
{
    struct Case
    {
        std::vector<WorldPoint> standards;
        int type;
        bool forceZero;
        const char* formula;
    };
    const Case cases[] = {
        // A negative coefficient follows with its own sign only.
        {{{0.1, 0.5}, {0.2, 1.5}, {0.3, 2.5}}, 0, false, "c(A) = 1.000E+01A-5.000E-01"},
        {{{0.1, 0.5}, {0.2, 1.5}, {0.3, 2.5}}, 0, true, nullptr},
        {{{-1, 3}, {0, 1}, {1, 3}, {2, 9}}, 1, false, "c(A) = 2.000A²+0.000A+1.000"},
        {{{-1, -1}, {0, 0}, {1, 1}, {2, 8}, {3, 27}}, 2, false, "c(A) = 1.000A³+0.000A²+0.000A+0.000"},
    };
    for (const Case& c : cases) {
        update(c.standards, c.type, c.forceZero);
        if (c.formula != nullptr)
            EXPECT_EQ(formula, c.formula);
        else
            EXPECT_TRUE(formula.startsWith("c(A) = ") && formula.endsWith("A") && formula.count('A') == 2)
                << formula.toStdString();
        EXPECT_FALSE(formula.contains("+-")) << formula.toStdString();
        EXPECT_EQ(model.curvePoints().size(), 200u);
    }
    // The cubic's last point lies on the standards' curve.
    EXPECT_DOUBLE_EQ(model.curvePoints().back().y, 27.0);
}

TEST_F(Calibration, StandardsAtOneAbsorbance)
{
    update({{0.5, 1}, {0.5, 2}}, ChartSensorAdjustmentModel::kLinear);
    EXPECT_EQ(formula, "A = 0.500");
    EXPECT_EQ(r2, "NaN");
    const std::vector<WorldPoint> curve = model.curvePoints();
    ASSERT_EQ(curve.size(), 2u);
    EXPECT_EQ(curve[0].x, 0.5);
    EXPECT_EQ(curve[0].y, 1.0);
    EXPECT_EQ(curve[1].x, 0.5);
    EXPECT_EQ(curve[1].y, 2.0);
    const qdchart::WorldPort world = model.worldPort();
    EXPECT_DOUBLE_EQ(world.xMin, 0.4985);
    EXPECT_DOUBLE_EQ(world.xMax, 0.5015);
    EXPECT_DOUBLE_EQ(model.xMinimum(), 0.4985);
    EXPECT_DOUBLE_EQ(world.yMin, 0.8);
    EXPECT_DOUBLE_EQ(world.yMax, 2.4);

    // A vertical black line from the smallest to the largest concentration.
    const QImage image = render();
    const qdchart::PixelPoint low = pixelOf({0.5, 1.1}), high = pixelOf({0.5, 1.9});
    EXPECT_TRUE(testsupport::colourAround(image, low.x, low.y, 1, qdchart::kPalette[qdchart::kBlack]));
    EXPECT_TRUE(testsupport::colourAround(image, high.x, high.y, 1, qdchart::kPalette[qdchart::kBlack]));
}

TEST_F(Calibration, AFailedFitDrawsNoCurve)
{
    struct Case
    {
        const char* what;
        std::vector<WorldPoint> standards;
        int type;
    };
    const Case cases[] = {
        {"parabola over one absorbance", {{0.5, 1}, {0.5, 2}, {0.5, 3}}, 1},
        {"cubic over one absorbance", {{0.5, 1}, {0.5, 2}, {0.5, 3}, {0.5, 4}}, 2},
        {"parabola over two absorbances", {{0.1, 1}, {0.2, 2}, {0.2, 3}}, 1},
        {"cubic over three absorbances", {{0.1, 1}, {0.2, 2}, {0.3, 2}, {0.3, 4}}, 2},
    };
    for (const Case& c : cases) {
        update(kStandards, ChartSensorAdjustmentModel::kLinear);
        ASSERT_FALSE(model.curvePoints().empty());
        update(c.standards, c.type);
        EXPECT_EQ(formula, "") << c.what;
        EXPECT_EQ(r2, "NaN") << c.what;
        EXPECT_TRUE(model.curvePoints().empty()) << c.what;
        // The standards stay, without a line.
        const QImage image = render();
        const qdchart::PixelPoint p = pixelOf(c.standards.front());
        EXPECT_TRUE(testsupport::colourAround(image, p.x, p.y, 1, qdchart::kPalette[qdchart::kBlue]))
            << c.what;
        EXPECT_FALSE(blackInPlot(image)) << c.what;
    }

    // A curve type it does not know: no curve, the texts as they were.
    formula = "kept";
    r2 = "kept";
    update(kStandards, 3);
    EXPECT_EQ(formula, "kept");
    EXPECT_EQ(r2, "kept");
    EXPECT_TRUE(model.curvePoints().empty());
}

TEST_F(Calibration, AxisTitlesAndFittedRange)
{
    struct Case
    {
        QString given, shown;
    };
    const Case cases[] = {{"", "C(A)"}, {"C(A)", "C(A)"}, {"mg/l", "C(A)/ [mg/l]"}};
    for (const Case& c : cases) {
        QString y = c.given;
        model.setAxisTitles("A", y);
        EXPECT_EQ(y, c.shown);
        auto chart = model.lockChart();
        ASSERT_EQ(chart->labels().size(), 2u);
        EXPECT_EQ(chart->labels()[0].text(), c.shown.toStdString());
        EXPECT_EQ(chart->labels()[0].position(), 1);
        EXPECT_EQ(chart->labels()[1].text(), "A");
        EXPECT_EQ(chart->labels()[1].position(), 0);
    }

    model.fitRangeToPoints({{0.12345, 1.2345}, {0.5, 0.25}});
    EXPECT_EQ(model.worldPort(), (qdchart::WorldPort{0.1234, 0.25, 0.5, 1.235}));
}
