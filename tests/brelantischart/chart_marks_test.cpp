// The dots, numbers and live lines of the screens' charts, recorded as
// drawing calls.

#include "brelantischart/ChartAdjustNumberPoint.h"
#include "brelantischart/ChartAdjustPoint.h"
#include "brelantischart/ChartAxisMarkPoint.h"
#include "brelantischart/ChartPoint.h"
#include "brelantischart/PeakValleyLabels.h"
#include "brelantismodel/ChartXYPlotRenderer.h"
#include "support/recording_device.h"

#include <gtest/gtest.h>

using namespace brelantischart;
using qdchart::kPalette;
using qdchart::WorldPoint;

namespace {

// World 0 to 100 on both axes onto pixels 0 to 100 (y flipped).
const qdchart::ViewPort kView{0, 0, 100, 100};
const qdchart::WorldPort kWorld{0, 0, 100, 100};

std::unique_ptr<qdchart::Pen> pen(int colour, int width = 2)
{
    return std::make_unique<qdchart::Pen>(qdchart::Pen{0, width, kPalette[colour]});
}

// Counts pen changes, so "leaves the pen alone" can be seen.
class PenCountingDevice : public RecordingDevice
{
public:
    void setPen(const qdchart::Pen& p) override
    {
        ++penChanges;
        RecordingDevice::setPen(p);
    }
    int penChanges = 0;
};

std::vector<std::vector<int>> dots(const RecordingDevice& device)
{
    std::vector<std::vector<int>> out;
    for (const qdchart::ViewPort& r : device.rects)
        out.push_back(box(r));
    return out;
}

} // namespace

TEST(ChartMarks, ModesPickFirstLastOrEveryVisiblePoint)
{
    // (-10.5, 50) lies left of the view, (0, 50) and (100, 0) on its edges;
    // every visible point is marked once, also the last before the line leaves.
    const std::vector<WorldPoint> points{{-10.5, 50}, {0, 50}, {50, 50}, {100, 0}, {120, 20}};
    struct Case
    {
        int mode;
        std::vector<std::vector<int>> pixels; // dot centres
    };
    const Case cases[] = {
        {0, {{-10, 50}}},
        {1, {{120, 80}}},
        {2, {{0, 50}, {50, 50}, {100, 100}}},
    };
    for (const Case& c : cases) {
        RecordingDevice small, large;
        ChartPoint(points, pen(qdchart::kBlack), c.mode).draw(kView, kWorld, small);
        ChartAdjustPoint(points, pen(qdchart::kBlue), ChartAdjustPoint::kPeak, c.mode, false)
            .draw(kView, kWorld, large);
        std::vector<std::vector<int>> expectSmall, expectLarge;
        for (const auto& p : c.pixels) {
            expectSmall.push_back({p[0] - 1, p[1] - 1, p[0] + 2, p[1] + 2});
            expectLarge.push_back({p[0] - 2, p[1] - 2, p[0] + 3, p[1] + 3});
        }
        EXPECT_EQ(dots(small), expectSmall) << "mode " << c.mode;
        EXPECT_EQ(dots(large), expectLarge) << "mode " << c.mode;
        EXPECT_TRUE(small.polylines.empty() && large.polylines.empty());
        EXPECT_TRUE(large.texts.empty()) << "an unnumbered mark writes no number";
    }
}

TEST(ChartMarks, PeaksCountOnAboveInBlueValleysBelowInGreen)
{
    const ChartAdjustPoint first({{10, 90}}, pen(qdchart::kBlue), ChartAdjustPoint::kPeak, 0, true);
    const ChartAdjustPoint valleys({{20, 10}, {40, 20}}, pen(qdchart::kGreen), ChartAdjustPoint::kValley, 2,
                                   true);
    const ChartAdjustPoint others({{30, 80}, {60, 70}}, pen(qdchart::kBlue), ChartAdjustPoint::kPeak, 2,
                                  true);
    RecordingDevice device;
    first.draw(kView, kWorld, device);
    valleys.draw(kView, kWorld, device);
    others.draw(kView, kWorld, device);

    ASSERT_EQ(device.texts.size(), 5u);
    struct Expected
    {
        std::string text;
        std::vector<int> box;
        int colour;
    };
    const Expected expected[] = {
        {"1", {1, -10, 21, 10}, qdchart::kBlue},   {"1", {11, 90, 31, 110}, qdchart::kGreen},
        {"2", {31, 80, 51, 100}, qdchart::kGreen}, {"2", {21, 0, 41, 20}, qdchart::kBlue},
        {"3", {51, 10, 71, 30}, qdchart::kBlue},
    };
    for (std::size_t i = 0; i < device.texts.size(); ++i) {
        const RecordedText& t = device.texts[i];
        EXPECT_EQ(t.text, expected[i].text) << i;
        EXPECT_EQ(box(t.box), expected[i].box) << i;
        EXPECT_EQ(t.colour, kPalette[expected[i].colour]) << i;
        EXPECT_EQ(t.hAlign, 1);
        EXPECT_EQ(t.vAlign, 1);
    }
    EXPECT_EQ(PeakValleyLabels::peakCount(), 3);
    EXPECT_EQ(PeakValleyLabels::valleyCount(), 2);

    // A new mark starts both counts again.
    const ChartAdjustPoint again({{50, 50}}, pen(qdchart::kBlue), ChartAdjustPoint::kPeak, 0, true);
    RecordingDevice second;
    again.draw(kView, kWorld, second);
    ASSERT_EQ(second.texts.size(), 1u);
    EXPECT_EQ(second.texts[0].text, "1");
}

TEST(ChartMarks, ListLabelsNeverReadPastTheirList)
{
    PeakValleyLabels::resetAll();
    const ChartAdjustNumberPoint numbered({{10, 50}, {20, 50}, {30, 50}}, {7, 9}, pen(qdchart::kBlue), true,
                                          2);
    RecordingDevice device;
    numbered.draw(kView, kWorld, device);
    // Three dots; the third finds no entry and goes without a number.
    EXPECT_EQ(device.rects.size(), 3u);
    ASSERT_EQ(device.texts.size(), 2u);
    EXPECT_EQ(device.texts[0].text, "7");
    EXPECT_EQ(device.texts[1].text, "9");
    EXPECT_EQ(device.texts[1].colour, kPalette[qdchart::kBlue]);
    EXPECT_EQ(box(device.texts[0].box), (std::vector<int>{1, 30, 21, 50}));

    // A redraw without a reset finds nothing left; after it the list starts over.
    RecordingDevice redraw;
    numbered.draw(kView, kWorld, redraw);
    EXPECT_EQ(redraw.rects.size(), 3u);
    EXPECT_TRUE(redraw.texts.empty());
    PeakValleyLabels::resetAll();
    RecordingDevice reset;
    numbered.draw(kView, kWorld, reset);
    ASSERT_FALSE(reset.texts.empty());
    EXPECT_EQ(reset.texts[0].text, "7");

    // Unnumbered it draws nothing at all.
    RecordingDevice plain;
    ChartAdjustNumberPoint({{10, 50}}, {7}, pen(qdchart::kBlue), false, 2).draw(kView, kWorld, plain);
    EXPECT_TRUE(plain.rects.empty() && plain.texts.empty());
}

TEST(ChartMarks, RendererDrawsTheOwnersPointsAsTheyAreNow)
{
    std::vector<WorldPoint> live;
    const brelantismodel::ChartXYPlotRenderer renderer(&live, pen(qdchart::kBlack, 3));

    PenCountingDevice device;
    renderer.draw(kView, kWorld, device);
    EXPECT_TRUE(device.polylines.empty());
    EXPECT_EQ(device.penChanges, 0) << "an empty curve leaves the pen alone";

    // Points added after construction are drawn; those outside sit on the border.
    live = {{10, 10}, {50, 150}, {-20, 50}, {90, -5}};
    device.pen = qdchart::Pen{7, 1, kPalette[qdchart::kRed]};
    renderer.draw(kView, kWorld, device);
    ASSERT_EQ(device.polylines.size(), 1u);
    EXPECT_EQ(device.polylines[0], (std::vector<qdchart::PixelPoint>{{10, 90}, {50, 0}, {0, 50}, {90, 100}}));
    EXPECT_EQ(device.pen, (qdchart::Pen{7, 1, kPalette[qdchart::kRed]})) << "the pen is put back";
    EXPECT_EQ(device.penChanges, 2);
}

TEST(ChartMarks, AxisMarksSitOnTheWorldMinimum)
{
    std::vector<WorldPoint> live{{20, 70}, {150, 30}};
    const ChartAxisMarkPoint marks(&live, pen(qdchart::kBlack));
    RecordingDevice device;
    marks.draw(kView, kWorld, device);
    EXPECT_EQ(dots(device), (std::vector<std::vector<int>>{{18, 98, 23, 103}, {98, 98, 103, 103}}));
    EXPECT_TRUE(device.polylines.empty());
    EXPECT_EQ(live[0].y, 0.0);
    EXPECT_EQ(live[1].y, 0.0);
}
