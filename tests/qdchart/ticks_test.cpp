// Tick rules of the automatic scale: the format rule, the decimal rule, the
// power-of-ten rescale of the left axis, and what the scale builds per side.

#include "qdchart/AutoScale.h"
#include "support/recording_device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using qdchart::AutoScale;
using qdchart::StringLabels;

namespace {

std::vector<std::string> texts(const StringLabels& labels)
{
    std::vector<std::string> out;
    for (const auto& l : labels)
        out.push_back(l.text);
    return out;
}

std::vector<double> values(const StringLabels& labels)
{
    std::vector<double> out;
    for (const auto& l : labels)
        out.push_back(l.value);
    return out;
}

using Texts = std::vector<std::string>;

struct FormatCase
{
    int length;
    double min, max;
    Texts texts;
};

constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

TEST(FormatTicks, StepsOfOneTwoFiveTenUpToButNotIncludingTheMaximum)
{
    const FormatCase cases[] = {
        {100, 0, 10, {"0.0", "5.0"}}, // step 5; 10 is the end, not a tick
        {100, 190, 1100, {"200.0", "400.0", "600.0", "800.0", "1000.0"}},
        {100, 0, 3, {"0.0", "1.0", "2.0"}},
        {100, 0, 1, {"0.0"}}, // the step never drops below 1
        {100, 0, 0.1, {}},    // rough step 0.05: no step below 1 is offered
        {100, 0, 0.19, {}},
        {250, -50, 50, {"-40.0", "-20.0", "0.0", "20.0", "40.0"}}, // n 3, rough 33.3, step 20
        {100, -0.1, 2.1, {"0.0", "1.0", "2.0"}},                   // the first tick is zero, not -0.0
        // Empty, inverted and not finite ranges and a negative length give none.
        {100, 5, 5, {}},
        {100, 10, 0, {}},
        {100, kNaN, 1, {}},
        {100, 0, kInf, {}},
        {-500, 0, 10, {}},
    };
    for (const FormatCase& c : cases) {
        const double range[2] = {c.min, c.max};
        EXPECT_EQ(texts(*AutoScale::formatTicks(c.length, range, "{:.1F}")), c.texts)
            << c.length << " px over " << c.min << " to " << c.max;
    }
    const double range[2] = {0, 10};
    EXPECT_EQ(values(*AutoScale::formatTicks(100, range, "{:.1F}")), (std::vector<double>{0, 5}));
    // A format fmt refuses gives empty texts, never an exception.
    EXPECT_EQ(texts(*AutoScale::formatTicks(100, range, "{:q}")), (Texts{"", ""}));
}

TEST(FormatTicks, RangeFarFromZeroEndsInsteadOfSpinning)
{
    // The step (1) is below half the spacing of doubles at 1e17 (16): adding
    // it never moves the value, which stays below the maximum.
    const double range[2] = {1e17, std::nextafter(1e17, 2e17)};
    const auto labels = AutoScale::formatTicks(10000, range, "{:.0f}");
    EXPECT_LE(labels->size(), 2u);
    AutoScale scale(nullptr, 0, true, true, false, "{:.1F}");
    EXPECT_LE(scale.decimalTicks(10000, range, false)->size(), 2u);
    EXPECT_LE(scale.decimalTicks(15000, range, true)->size(), 2u);
}

struct DecimalCase
{
    int length;
    double min, max;
    bool horizontal;
    Texts texts;
};

TEST(DecimalTicks, FinerDecimalStepsUpToAndIncludingTheMaximum)
{
    const DecimalCase cases[] = {
        // n 4, rough 0.25, p 1, r 0.25, step 0.2; 0.6000000000000001 prints 0.6.
        {300, 0, 1, false, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        // The first tick lies 0.05 above the minimum: no minimum label.
        {300, 0.15, 1.0, false, {"0.2", "0.4", "0.6", "0.8", "1.0"}},
        // 0.19 above it, more than half a step: the minimum is marked last.
        {300, 0.01, 1.0, false, {"0.2", "0.4", "0.6", "0.8", "1.0", "0.01"}},
        // Horizontal: one tick per 150 pixels (450 px gives n 4, 449 px n 3).
        {450, 0, 3, true, {"0.0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0"}},
        {449, 0, 3, true, {"0.0", "1.0", "2.0", "3.0"}},
        // The tick next to zero (-5.55e-17) has no sign in the vertical form.
        {300, -0.8, 0.2, false, {"-0.8", "-0.6", "-0.4", "-0.2", "0.0", "0.2"}},
        {450, -0.8, 0.2, true, {"-0.8", "-0.6", "-0.4", "-0.2", "-0.0", "0.2"}},
        {300, 0, 20000, false, {"0.0", "5000.0", "10000.0", "15000.0", "20000.0"}},
        {300, 1, 1, false, {}},
        {300, 1, 0, true, {}},
        {300, -kInf, 0, false, {}},
        {300, 0, kNaN, true, {}},
        {-300, 0, 1, false, {}},
        // Steps finer than the decimal type keeps from a double give none.
        {300, 0, 1e-20, false, {}},
    };
    for (const DecimalCase& c : cases) {
        AutoScale scale(nullptr, c.horizontal ? 3 : 0, true, true, false, "{:.1F}");
        const double range[2] = {c.min, c.max};
        EXPECT_EQ(texts(*scale.decimalTicks(c.length, range, c.horizontal)), c.texts)
            << c.length << " px over " << c.min << " to " << c.max
            << (c.horizontal ? " horizontal" : " vertical");
    }
}

TEST(DecimalTicks, DecimalsAndTheTrackedExtremes)
{
    AutoScale scale(nullptr, 0, true, true, false, "{:.1F}");
    const double range[2] = {0, 1};
    scale.setLeftDecimals(3);
    EXPECT_EQ(texts(*scale.decimalTicks(300, range, false)),
              (Texts{"0.000", "0.200", "0.400", "0.600", "0.800", "1.000"}));
    EXPECT_DOUBLE_EQ(scale.largestLabel(), 1.0);
    EXPECT_DOUBLE_EQ(scale.smallestPositiveTick(), 0.2);

    // A narrower range later lowers the smallest tick; the largest label stays.
    const double narrow[2] = {0, 0.5};
    scale.decimalTicks(300, narrow, false);
    EXPECT_DOUBLE_EQ(scale.largestLabel(), 1.0);
    EXPECT_DOUBLE_EQ(scale.smallestPositiveTick(), 0.1);

    // Decimals outside 0 to 4 give empty texts.
    scale.setLeftDecimals(5);
    scale.setBottomDecimals(-1);
    EXPECT_EQ(texts(*scale.decimalTicks(0, range, false)), (Texts{"", ""}));
    EXPECT_EQ(texts(*scale.decimalTicks(0, range, true)), (Texts{"", ""}));
}

struct FactorCase
{
    double min, max;
    Texts texts;
    std::string factor;
};

// A left automatic scale in factor mode, 300 pixels high, one decimal.
TEST(AutoScaleFactor, LeftLabelsDividedByAPowerOfTen)
{
    const FactorCase cases[] = {
        // Divisor: the largest label over its digits read with a point after the third.
        {0, 20000, {"0.0", "50.0", "100.0", "150.0", "200.0"}, "1E+02"},
        // Divisor: the smallest positive tick over its first significant digit.
        {0, 0.002, {"0.0", "5.0", "10.0", "15.0", "20.0"}, "1E-04"},
        // No digit 1 to 9 within six decimals: the power of ten of the first
        // significant digit (1e-7), not an infinite divisor.
        {0, 4e-7, {"0.0", "1.0", "2.0", "3.0", "4.0"}, "1E-07"},
        // Exactly 9999.0 is not above the threshold.
        {9998.5, 9999.4, {"9998.5", "9999.0"}, ""},
        {9999.5, 10000.5, {"100.0"}, "1E+02"},
        {0, 1, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}, ""},
    };
    RecordingDevice device;
    for (const FactorCase& c : cases) {
        auto dataSet = std::make_shared<qdchart::DataSet>("Analog");
        dataSet->worldPort().setYBounds(c.min, c.max);
        AutoScale scale(dataSet, 0, true, true, true, "{:.1F}");
        // Near 9999 a zero-height axis makes one step of the whole range.
        qdchart::ViewPort plot{0, 0, 400, c.min > 9000 ? 0 : 300};
        scale.layout(device, plot);
        ASSERT_NE(scale.inner(), nullptr);
        EXPECT_EQ(texts(scale.inner()->labels()), c.texts) << c.min << " to " << c.max;
        EXPECT_EQ(scale.factorText(), c.factor) << c.min << " to " << c.max;
    }
}

TEST(AutoScaleFactor, HiddenLabelsStillSetTheFactorText)
{
    auto dataSet = std::make_shared<qdchart::DataSet>("Analog");
    dataSet->worldPort().setYBounds(0, 20000);
    AutoScale scale(dataSet, 0, false, true, true, "{:.1F}");
    RecordingDevice device;
    qdchart::ViewPort plot{0, 0, 400, 300};
    scale.layout(device, plot);
    EXPECT_TRUE(scale.inner()->labels().empty());
    EXPECT_DOUBLE_EQ(scale.largestLabel(), 20000);
    EXPECT_EQ(scale.factorText(), "1E+02");
}

TEST(AutoScaleFactor, RescaleRewritesTextsAndKeepsValues)
{
    AutoScale scale(nullptr, 0, true, true, true, "{:.1F}");
    const double range[2] = {0, 12000};
    scale.decimalTicks(500, range, false); // step 2000 up to 12000
    ASSERT_DOUBLE_EQ(scale.largestLabel(), 12000);
    auto labels = std::make_shared<StringLabels>(StringLabels{{"12000.0", 12000}, {"-3000.0", -3000}});
    EXPECT_EQ(scale.applyFactor(labels, true), labels);
    EXPECT_EQ(scale.factorText(), "1E+02");
    EXPECT_EQ(texts(*labels), (Texts{"120.0", "-30.0"}));
    EXPECT_EQ(values(*labels), (std::vector<double>{12000, -3000}));

    // With decimals outside 0 to 4 each label repeats the text before it.
    scale.setLeftDecimals(7);
    auto more = std::make_shared<StringLabels>(StringLabels{{"5000.0", 5000}, {"6000.0", 6000}});
    scale.applyFactor(more, true);
    EXPECT_EQ(texts(*more), (Texts{"", ""}));
}

TEST(AutoScaleSides, EachSideBuildsItsScaleAndRule)
{
    auto dataSet = std::make_shared<qdchart::DataSet>("Analog");
    dataSet->setWorldPort({0, 0, 10, 1});
    RecordingDevice device;
    struct Side
    {
        int position;
        bool vertical;
        Texts texts;
    };
    const Side sides[] = {
        {0, true, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}}, // decimal rule over y, 300 px
        {1, false, {"0.0", "2.0", "4.0", "6.0", "8.0"}},       // format rule over x, 400 px
        {2, true, {"0.0"}},                                    // format rule over y
        {3, false, {"0", "3", "6", "9"}},                      // decimal rule over x, 150 px a tick
    };
    for (const Side& side : sides) {
        AutoScale scale(dataSet, side.position, true, true, false, "{:.1F}");
        scale.setBottomDecimals(0);
        qdchart::ViewPort plot{0, 0, 400, 300};
        scale.draw(device, plot); // before any layout: nothing
        EXPECT_TRUE(device.texts.empty() && device.lines.empty());
        scale.layout(device, plot);
        ASSERT_NE(scale.inner(), nullptr);
        EXPECT_EQ(scale.inner()->position(), side.position);
        EXPECT_EQ(dynamic_cast<const qdchart::ScaleY*>(scale.inner()) != nullptr, side.vertical);
        EXPECT_EQ(texts(scale.inner()->labels()), side.texts) << "side " << side.position;
    }
    AutoScale outside(dataSet, 4, true, true, false, "{:.1F}");
    qdchart::ViewPort plot{0, 0, 400, 300};
    outside.layout(device, plot);
    outside.draw(device, plot);
    EXPECT_EQ(outside.inner(), nullptr);
    EXPECT_EQ(box(plot), (std::vector<int>{0, 0, 400, 300}));
    EXPECT_TRUE(device.texts.empty());
}
