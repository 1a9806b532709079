// Layout rules on a recording device: scale bands, tick and label boxes,
// text labels, captions, the chart's drawing pass and the graph line.

#include "qdchart/Chart.h"
#include "support/recording_device.h"

#include <gtest/gtest.h>

using namespace qdchart;

namespace {

std::shared_ptr<StringLabels> labels(StringLabels l)
{
    return std::make_shared<StringLabels>(std::move(l));
}

// "12345" is 30 pixels wide; every text 12 high; "." 4 wide, so d = 4.
const StringLabels kWideLabels{{"1", 0}, {"12345", 50}, {"12", 100}};

std::vector<std::string> drawnTexts(const RecordingDevice& device)
{
    std::vector<std::string> out;
    for (const auto& t : device.texts)
        out.push_back(t.text);
    return out;
}

// Draws its markers as one-pixel rectangles.
class MarkedLine : public ChartGraphLine
{
public:
    using ChartGraphLine::ChartGraphLine;
    void drawMarker(DevicePrimitives& device, int x, int y) const override
    {
        device.fillEllipse({x, y, x, y});
    }
};

} // namespace

TEST(ScaleLayout, BandsTakeTheWidestAndHighestLabelPlusAGap)
{
    struct Case
    {
        int position;
        StringLabels labels;
        int bandStart, bandEnd;
        std::vector<int> plot;
    };
    const Case cases[] = {
        {0, kWideLabels, 0, 39, {39, 0, 300, 200}}, // 30 + 4 + 5
        {2, kWideLabels, 261, 300, {0, 0, 261, 200}},
        {1, kWideLabels, 0, 21, {0, 21, 300, 200}}, // 12 + 4 + 5
        {3, kWideLabels, 179, 200, {0, 0, 300, 179}},
        {0, {}, 0, 9, {9, 0, 300, 200}}, // no labels: d + 5
        {3, {}, 191, 200, {0, 0, 300, 191}},
        {5, kWideLabels, 0, 0, {0, 0, 300, 200}}, // no side: no band
    };
    auto dataSet = std::make_shared<DataSet>("Analog");
    RecordingDevice device;
    for (const Case& c : cases) {
        auto scale = createScale(dataSet, labels(c.labels), c.position, kPalette[kGreen], kPalette[kBlue]);
        ViewPort plot{0, 0, 300, 200};
        scale->layout(device, plot);
        EXPECT_EQ(box(plot), c.plot) << "position " << c.position;
        const bool vertical = c.position == 0 || c.position == 2;
        EXPECT_EQ(dynamic_cast<ScaleY*>(scale.get()) != nullptr, vertical) << "position " << c.position;
        EXPECT_EQ(dynamic_cast<ScaleX*>(scale.get()) != nullptr, !vertical) << "position " << c.position;
        EXPECT_EQ(scale->bandStart(), c.bandStart) << "position " << c.position;
        EXPECT_EQ(scale->bandEnd(), c.bandEnd) << "position " << c.position;
    }
}

TEST(ScaleDrawing, LeftLabelsTicksAxisLineAndGrid)
{
    auto dataSet = std::make_shared<DataSet>("Analog");
    dataSet->setWorldPort({0, 0, 1, 200});
    // "12.3" is 22 pixels wide; 100 lies at y 100 of a 0-200 band.
    auto scale = createScale(dataSet, labels({{"12.3", 100}}), 0, kPalette[kGreen], kPalette[kBlue]);
    RecordingDevice device;
    ViewPort plot{10, 0, 300, 200};
    scale->layout(device, plot); // band 10 to 41
    device.pen = Pen{3, 2, kPalette[kRed]};
    scale->draw(device, plot);

    ASSERT_EQ(device.texts.size(), 1u);
    EXPECT_EQ(box(device.texts[0].box), (std::vector<int>{10, 94, 32, 106})); // 41 - 4 - 22 - 5
    EXPECT_EQ(device.texts[0].colour, kPalette[kBlue]);
    ASSERT_EQ(device.lines.size(), 3u);
    const RecordedLine& tick = device.lines[0];
    EXPECT_EQ((std::vector<int>{tick.x1, tick.y1, tick.x2, tick.y2}), (std::vector<int>{41, 100, 39, 100}));
    EXPECT_EQ(tick.pen, (Pen{0, 1, kPalette[kBlue]}));
    const RecordedLine& axis = device.lines[1];
    EXPECT_EQ((std::vector<int>{axis.x1, axis.y1, axis.x2, axis.y2}), (std::vector<int>{41, 0, 41, 200}));
    const RecordedLine& grid = device.lines[2];
    EXPECT_EQ((std::vector<int>{grid.x1, grid.y1, grid.x2, grid.y2}), (std::vector<int>{42, 100, 299, 100}));
    EXPECT_EQ(grid.pen, (Pen{7, 1, kPalette[kGreen]}));
    EXPECT_EQ(device.pen, (Pen{3, 2, kPalette[kRed]})); // the device's pen is back

    // Without grid: the same labels and ticks, no grid line.
    auto* fixed = dynamic_cast<Scale*>(scale.get());
    fixed->setShowGrid(false);
    device.lines.clear();
    scale->draw(device, plot);
    EXPECT_EQ(device.lines.size(), 2u);
}

TEST(ScaleDrawing, OtherSides)
{
    auto dataSet = std::make_shared<DataSet>("Analog");
    dataSet->setWorldPort({0, 0, 200, 200});
    struct Case
    {
        int position;
        std::vector<int> textBox;
        std::vector<int> tick;
        std::size_t lines; // ticks, axis line and grid
    };
    const Case cases[] = {
        // Right: labels right of the band's left edge, no axis line.
        {2, {274, 94, 286, 106}, {265, 100, 267, 100}, 2},
        // Top: the tick ends on the band's bottom edge, d long.
        {1, {94, 0, 106, 12}, {100, 17, 100, 21}, 2},
        // Bottom: the tick hangs d / 2 from the band's top edge.
        {3, {94, 179, 106, 191}, {100, 179, 100, 181}, 2},
        // No side: drawn as a bottom scale with no band, at the device's top.
        {5, {94, 0, 106, 12}, {100, 0, 100, 2}, 2},
    };
    for (const Case& c : cases) {
        auto scale =
            createScale(dataSet, labels({{"10", 100}}), c.position, kPalette[kGreen], kPalette[kBlue]);
        RecordingDevice device;
        ViewPort plot{0, 0, 200, 200};
        if (c.position == 2)
            plot.right = 286;
        scale->layout(device, plot);
        scale->draw(device, plot);
        ASSERT_EQ(device.texts.size(), 1u) << c.position;
        EXPECT_EQ(box(device.texts[0].box), c.textBox) << c.position;
        ASSERT_EQ(device.lines.size(), c.lines) << c.position;
        const RecordedLine& t = device.lines[0];
        EXPECT_EQ((std::vector<int>{t.x1, t.y1, t.x2, t.y2}), c.tick) << c.position;
    }

    // Without labels only the left scale draws anything: its axis line.
    for (int position : {0, 1, 2, 3}) {
        auto scale = createScale(dataSet, labels({}), position, kPalette[kGreen], kPalette[kBlue]);
        RecordingDevice device;
        ViewPort plot{0, 0, 200, 200};
        scale->layout(device, plot);
        scale->draw(device, plot);
        EXPECT_EQ(device.lines.size(), position == 0 ? 1u : 0u) << position;
    }
}

// A label at either end of a vertical scale stays within the plot's height
// (its tick does not move): the bottom label would otherwise reach into the
// bottom scale's band and meet that scale's first label at the corner.
TEST(ScaleDrawing, EndLabelsStayWithinThePlotsHeight)
{
    auto dataSet = std::make_shared<DataSet>("Analog");
    dataSet->setWorldPort({0, 0, 1, 200});
    for (const int position : {0, 2}) {
        auto scale = createScale(dataSet, labels({{"0.0", 0}, {"1.0", 100}, {"2.0", 200}}), position,
                                 kPalette[kGreen], kPalette[kBlue]);
        RecordingDevice device;
        ViewPort plot{0, 0, 300, 200};
        scale->layout(device, plot);
        scale->draw(device, plot);
        ASSERT_EQ(device.texts.size(), 3u) << position;
        std::vector<int> tops, ticks;
        for (const auto& text : device.texts)
            tops.push_back(text.box.top);
        for (std::size_t i = 0; i < 3; ++i)
            ticks.push_back(device.lines[i].y1);
        EXPECT_EQ(tops, (std::vector<int>{188, 94, 0})) << position;
        EXPECT_EQ(ticks, (std::vector<int>{200, 100, 0})) << position;
    }
}

TEST(TextLabels, RoomAndBoxByPosition)
{
    struct Case
    {
        int position;
        std::string text;
        ViewPort plot;
        std::vector<int> room; // plot after reserveSpace
        std::vector<int> box;
        int hAlign, vAlign;
    };
    // "ABCDEF" is 36 x 12, "ABCDEFG" 42 x 12.
    const Case cases[] = {
        {0, "ABCDEF", {50, 40, 300, 200}, {50, 40, 264, 200}, {269, 193, 305, 205}, 1, 0},
        {1, "ABCDEF", {50, 40, 300, 200}, {50, 52, 300, 200}, {50, 30, 86, 42}, 1, 0},
        // Narrower than the plot: as wide as the plot, centred under it.
        {2, "ABCDEF", {50, 40, 300, 200}, {50, 40, 300, 188}, {50, 200, 300, 212}, 1, 0},
        // Wider than the plot: its own width from the plot's left edge.
        {2, "ABCDEF", {50, 40, 70, 200}, {50, 40, 70, 188}, {50, 200, 86, 212}, 1, 0},
        // From x 15 whatever the plot's left edge, along the plot's height.
        {3, "ABCDEF", {80, 40, 300, 200}, {92, 40, 300, 200}, {15, 40, 51, 200}, 0, 1},
        {4, "ABCDEF", {50, 40, 300, 200}, {50, 40, 300, 188}, {264, 200, 300, 212}, 1, 0},
        // Left of the plot when there is room, else from x 10.
        {5, "ABCDEF", {100, 40, 300, 200}, {100, 52, 300, 200}, {54, 30, 90, 42}, 1, 0},
        {5, "ABCDEF", {30, 40, 300, 200}, {30, 52, 300, 200}, {10, 30, 46, 42}, 1, 0},
    };
    for (const Case& c : cases) {
        TextLabel label(c.text, c.position, kPalette[kDarkBlue]);
        RecordingDevice device;
        ViewPort plot = c.plot;
        label.reserveSpace(device, plot);
        EXPECT_EQ(box(plot), c.room) << "position " << c.position;
        label.drawLabel(device, plot, "");
        ASSERT_EQ(device.texts.size(), 1u);
        EXPECT_EQ(box(device.texts[0].box), c.box) << "position " << c.position;
        EXPECT_EQ(device.texts[0].hAlign, c.hAlign);
        EXPECT_EQ(device.texts[0].vAlign, c.vAlign);
        EXPECT_EQ(device.texts[0].colour, kPalette[kDarkBlue]);
    }

    // Position 6 takes no room and draws nothing.
    TextLabel none("X", 6, kPalette[kBlack]);
    RecordingDevice device;
    ViewPort plot{0, 0, 100, 100};
    none.reserveSpace(device, plot);
    none.drawLabel(device, plot, "1E+02");
    EXPECT_EQ(box(plot), (std::vector<int>{0, 0, 100, 100}));
    EXPECT_TRUE(device.texts.empty());
}

TEST(TextLabels, RoomOncePerPositionUntilCleared)
{
    TextLabel label("ABCDEF", 0, kPalette[kBlack]);
    RecordingDevice device;
    ViewPort plot{0, 0, 300, 200};
    label.reserveSpace(device, plot);
    label.reserveSpace(device, plot);
    EXPECT_EQ(plot.right, 264);
    label.clearReservations();
    label.reserveSpace(device, plot);
    EXPECT_EQ(plot.right, 228);
}

TEST(TextLabels, FactorTextSplicedIntoTheDrawnTextOnly)
{
    struct Case
    {
        int position;
        std::string text, factor, drawn;
    };
    const Case cases[] = {
        {1, "Absorbance", "1E+02", "Absorbance / 1E+02"},
        {1, "c / [mg/l]", "1E-03", "c  / 1E-03 [mg/l]"}, // the first "/" is replaced
        {1, "c/[mg/l]", "1E-03", "c / 1E-03[mg/l]"},
        {1, "Absorbance", "", "Absorbance"},
        {3, "Absorbance", "1E+02", "Absorbance"}, // only position 1 carries the factor
    };
    for (const Case& c : cases) {
        TextLabel label(c.text, c.position, kPalette[kBlack]);
        RecordingDevice device;
        label.drawLabel(device, {50, 50, 300, 200}, c.factor);
        label.drawLabel(device, {50, 50, 300, 200}, c.factor);
        EXPECT_EQ(drawnTexts(device), (std::vector<std::string>{c.drawn, c.drawn}));
        EXPECT_EQ(label.text(), c.text);
    }
}

TEST(ChartPass, PlainChartFramesTheWholeRectangle)
{
    Chart chart;
    auto dataSet = chart.getDataSet("Analog");
    dataSet->setChartObject(
        1, std::make_unique<ChartPolyline>(std::vector<WorldPoint>{{-100, -100}, {100, 100}}, nullptr));
    RecordingDevice device;
    chart.draw({10, 10, 210, 110}, device);
    ASSERT_EQ(device.rects.size(), 1u);
    EXPECT_EQ(box(device.rects[0]), (std::vector<int>{10, 10, 210, 110}));
    ASSERT_EQ(device.polylines.size(), 1u);
    EXPECT_EQ(device.polylines[0], (std::vector<PixelPoint>{{10, 110}, {210, 10}}));
    ViewPort plot;
    EXPECT_TRUE(chart.getViewPort(plot));
    EXPECT_EQ(box(plot), (std::vector<int>{10, 10, 210, 110}));
}

TEST(ChartPass, CaptionsTakeRoomAboveAndBelow)
{
    Chart chart;
    Caption top;
    top.text = "Top";
    top.position = 1;
    chart.addCaption(top);
    top.text = "Second";
    chart.addCaption(top);
    Caption side;
    side.position = 0;
    chart.addCaption(side);
    side.position = 2;
    chart.addCaption(side);
    Caption bottom; // "Holdrio", bottom, centred, black
    chart.addCaption(bottom);

    RecordingDevice device;
    chart.draw({0, 0, 300, 216}, device);
    ViewPort plot;
    chart.getViewPort(plot);
    EXPECT_EQ(box(plot), (std::vector<int>{0, 24, 300, 204}));
    // Both top captions directly above the final plot; left and right none.
    ASSERT_EQ(drawnTexts(device), (std::vector<std::string>{"Top", "Second", "Holdrio"}));
    EXPECT_EQ(box(device.texts[0].box), (std::vector<int>{0, 12, 18, 24}));
    EXPECT_EQ(box(device.texts[1].box), (std::vector<int>{0, 12, 36, 24}));
    // Below: one text height under the plot, which leaves that height to
    // a bottom axis's labels.
    EXPECT_EQ(box(device.texts[2].box), (std::vector<int>{0, 216, 42, 228}));
    EXPECT_EQ(device.texts[2].hAlign, kAlignCentre);
    EXPECT_EQ(device.texts[2].vAlign, kAlignBottom);
}

TEST(ChartPass, LabelsGetTheFactorOfTheLastLeftAutomaticScale)
{
    Chart chart;
    auto big = chart.getDataSet("Big");
    big->worldPort().setYBounds(0, 20000);
    auto small = chart.getDataSet("Small");
    small->worldPort().setYBounds(0, 0.002);
    chart.addScale(std::make_shared<AutoScale>(big, 0, true, true, true, "{:.1F}"));
    chart.addScale(std::make_shared<AutoScale>(small, 0, true, true, true, "{:.1F}"));
    chart.addLabel(TextLabel("Absorbance", 1, kPalette[kBlack]));
    chart.addCaption(Caption{});
    chart.leftDecimals = 2;

    RecordingDevice device;
    chart.draw({0, 0, 400, 400}, device);
    const std::vector<std::string> drawn = drawnTexts(device);
    EXPECT_EQ(drawn.back(), "Absorbance / 1E-04");
    EXPECT_EQ(drawn.front(), "Holdrio"); // captions before the scales' labels
    // The chart's decimals reach the automatic scales before their layout.
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "200.00"), drawn.end());

    chart.clearLabels();
    EXPECT_TRUE(chart.labels().empty());
    EXPECT_EQ(chart.captions().size(), 1u);
}

TEST(ChartPass, AnUnchangedChartDrawsTheSameTwice)
{
    Chart chart;
    auto dataSet = chart.getDataSet("Analog");
    dataSet->setWorldPort({400, 0, 700, 2});
    chart.addScale(std::make_shared<AutoScale>(dataSet, 0, true, true, true, "{:.1F}"));
    chart.addScale(std::make_shared<AutoScale>(dataSet, 3, true, true, false, "{:.1F}"));
    chart.addLabel(TextLabel("A", 1, kPalette[kBlack]));
    chart.addLabel(TextLabel("nm", 0, kPalette[kBlack]));
    chart.addLabel(TextLabel("Scan", 2, kPalette[kBlack]));
    chart.addCaption(Caption{});

    RecordingDevice first;
    chart.draw({0, 0, 480, 272}, first);
    ViewPort plot1;
    chart.getViewPort(plot1);
    RecordingDevice second;
    chart.draw({0, 0, 480, 272}, second);
    ViewPort plot2;
    chart.getViewPort(plot2);
    EXPECT_EQ(plot1, plot2);
    ASSERT_EQ(first.texts.size(), second.texts.size());
    for (std::size_t i = 0; i < first.texts.size(); ++i) {
        EXPECT_EQ(first.texts[i].text, second.texts[i].text);
        EXPECT_EQ(first.texts[i].box, second.texts[i].box);
    }
}

TEST(GraphLine, LinesByModeAndMarkersWhereTheLineLeavesAndEnters)
{
    const ViewPort view{0, 0, 100, 100};
    const WorldPort world{0, 0, 100, 100};
    // Inside, outside (above the top), inside.
    const std::vector<WorldPoint> inOutIn{{10, 10}, {50, 150}, {90, 10}};
    struct Case
    {
        std::vector<WorldPoint> points;
        int mode, flags;
        std::vector<std::vector<PixelPoint>> polylines;
        std::vector<PixelPoint> markers;
    };
    const Case cases[] = {
        // One point, straight line: a one-point polyline, and its markers.
        {{{10, 10}}, 2, 3, {{{10, 90}}}, {{10, 90}, {10, 90}}},
        {inOutIn, 0, 4, {}, {{10, 90}, {90, 90}}},
        {inOutIn, 0, 8, {}, {{10, 90}, {10, 90}, {90, 90}}},
        {inOutIn, 2, 2, {{{10, 90}, {50, -49}, {90, 90}}}, {{90, 90}}},
        // Step line: up to the next point's height, then across, to the end.
        {inOutIn, 1, 0, {{{10, 90}, {10, -49}, {50, -49}, {50, 90}, {90, 90}}}, {}},
        {{{10, 10}}, 1, 0, {}, {}},
        {inOutIn, 7, 0, {}, {}},
        {{}, 2, 15, {}, {}},
    };
    for (const Case& c : cases) {
        MarkedLine line(c.points, std::make_unique<Pen>(Pen{0, 2, kPalette[kRed]}), c.mode, c.flags);
        RecordingDevice device;
        device.pen = Pen{1, 1, kPalette[kBlue]};
        line.draw(view, world, device);
        EXPECT_EQ(device.polylines, c.polylines) << "mode " << c.mode << " flags " << c.flags;
        std::vector<PixelPoint> markers;
        for (const ViewPort& r : device.rects)
            markers.push_back({r.left, r.top});
        EXPECT_EQ(markers, c.markers) << "mode " << c.mode << " flags " << c.flags;
        EXPECT_EQ(device.pen, (Pen{1, 1, kPalette[kBlue]}));
    }
}

TEST(Grid, LinesStopOnePixelShortOfTheEdges)
{
    RecordingDevice device;
    const ViewPort view{10, 20, 110, 220};
    ChartGrid(false, {50.f, 500.f}, nullptr).draw(view, {0, 0, 100, 100}, device);
    ChartGrid(true, {50.f}, std::make_unique<Pen>(Pen{7, 1, kPalette[kGreen]}))
        .draw(view, {0, 0, 100, 100}, device);
    ASSERT_EQ(device.lines.size(), 3u);
    const auto coords = [](const RecordedLine& l) { return std::vector<int>{l.x1, l.y1, l.x2, l.y2}; };
    EXPECT_EQ(coords(device.lines[0]), (std::vector<int>{11, 120, 109, 120}));
    EXPECT_EQ(coords(device.lines[1]), (std::vector<int>{11, -779, 109, -779})); // outside values too
    EXPECT_EQ(coords(device.lines[2]), (std::vector<int>{60, 21, 60, 219}));
    EXPECT_EQ(device.lines[2].pen, (Pen{7, 1, kPalette[kGreen]}));
    EXPECT_EQ(device.pen, Pen{}); // the pen guard restored it
}
