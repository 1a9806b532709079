// The chart view, its model, data sets, world ports, axes and caption in
// small QML scenes.

#include "chart_scene.h"
#include "hmi/chart/Axis.h"
#include "hmi/chart/ChartView.h"
#include "hmi/chart/DataSet.h"
#include "hmi/chart/WorldPort.h"

#include <QSignalSpy>

#include <cmath>

using hmi::chart::ChartView;

namespace {

// Counts its paints: a repaint request shows as one more paint at the next render.
class CountingView : public ChartView
{
    Q_OBJECT
public:
    void paint(QPainter* painter) override
    {
        ++paints;
        ChartView::paint(painter);
    }
    int paints = 0;
};

std::vector<std::string> labelTexts(const qdchart::AbstractScale& scale)
{
    std::vector<std::string> out;
    for (const auto& l : dynamic_cast<const qdchart::Scale&>(scale).labels())
        out.push_back(l.text);
    return out;
}

} // namespace

TEST(ChartView, DataSetsBindToTheModelChartAtCompletion)
{
    ChartScene scene(R"(
ChartView {
    objectName: "view"
    width: 300; height: 200
    model: chartModel
    dataset: [
        DataSet { name: "Analog"
                  worldport: WorldPort { left: 400; right: 700; bottom: 0; top: 2; xPadding: 10; yPadding: 0.1 } },
        DataSet { name: "Analog" },
        DataSet { name: "Blank" }
    ]
})");
    auto* view = scene.find<ChartView>("view");
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->datasetCount(), 3);
    EXPECT_EQ(view->dataset(3), nullptr);
    EXPECT_EQ(view->dataset(0)->parent(), view);
    EXPECT_EQ(view->dataset(0)->chartDataSet(), view->dataset(1)->chartDataSet());
    auto chart = scene.model.lockChart();
    EXPECT_EQ(chart->dataSetNames(), (std::vector<std::string>{"Analog", "Blank"}));
    EXPECT_EQ(chart->findDataSet("Analog")->worldPort(), (qdchart::WorldPort{390, -0.1, 710, 2.1}));
    EXPECT_EQ(chart->findDataSet("Blank")->worldPort(), (qdchart::WorldPort{-100, -100, 100, 100}));
}

TEST(ChartView, HandsTheChartItsViewPortWhenPainted)
{
    ChartScene scene("ChartView { objectName: \"view\"; width: 300; height: 200; model: chartModel }");
    auto* view = scene.find<ChartView>("view");
    qdchart::ViewPort plot{1, 1, 1, 1};
    EXPECT_FALSE(view->getViewPort(plot));
    EXPECT_EQ(plot, qdchart::ViewPort{});
    scene.render();
    EXPECT_TRUE(view->getViewPort(plot));
    EXPECT_EQ(plot, (qdchart::ViewPort{10, 10, 275, 190}));
}

TEST(ChartView, ModelRegistrationAndRepaints)
{
    qmlRegisterType<CountingView>("ChartTest", 1, 0, "CountingView");
    ChartScene scene("import ChartTest 1.0\nCountingView { objectName: \"view\"; width: 300; height: 200 }");
    auto* view = scene.find<CountingView>("view");
    model::ChartModel other;
    QSignalSpy modelChanged(view, &ChartView::modelChanged);
    view->setModel(&scene.model);
    view->setModel(&scene.model);
    EXPECT_EQ(modelChanged.count(), 1);
    EXPECT_EQ(scene.model.viewCount(), 1);

    scene.render();
    const int painted = view->paints;
    Q_EMIT scene.model.signalUpdateView();
    scene.render();
    EXPECT_EQ(view->paints, painted + 1) << "one repaint per request, connected once";

    view->setModel(&other);
    EXPECT_EQ(scene.model.viewCount(), 0);
    scene.render();
    const int moved = view->paints;
    Q_EMIT scene.model.signalUpdateView();
    scene.render();
    EXPECT_EQ(view->paints, moved) << "the old model no longer repaints the view";
    Q_EMIT other.signalUpdateView();
    scene.render();
    EXPECT_EQ(view->paints, moved + 1);

    // A destroyed view leaves its model's list and connection.
    scene.root.reset();
    EXPECT_EQ(other.viewCount(), 0);
    Q_EMIT other.signalUpdateView();
}

TEST(ChartView, WithoutAModelNothingIsAddedOrDrawn)
{
    ChartScene scene(R"(
ChartView {
    objectName: "view"
    width: 300; height: 200
    model: chartModel
    caption: Caption { text: "Spectrum" }
    dataset: [ DataSet { name: "Analog"; axes: [ Axis { position: Axis.Bottom } ] } ]
    tools: [ PinchZoomTool { anchors.fill: parent } ]
})",
                     {300, 200}, false);
    auto* view = scene.find<ChartView>("view");
    scene.render();
    QTest::mouseClick(&scene.window, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseDClick(&scene.window, Qt::LeftButton, {}, QPoint(100, 100));
    qdchart::ViewPort plot;
    EXPECT_FALSE(view->getViewPort(plot));
    EXPECT_FALSE(view->dataset(0)->chartDataSet());

    // A model bound later completes the view then.
    view->setModel(&scene.model);
    auto chart = scene.model.lockChart();
    EXPECT_EQ(chart->dataSetNames(), (std::vector<std::string>{"Analog"}));
    EXPECT_EQ(chart->scales().size(), 1u);
    EXPECT_EQ(chart->captions().size(), 1u);
}

TEST(ChartWorldPort, SettersStoreAndSignalOnlyChanges)
{
    hmi::chart::WorldPort port;
    QSignalSpy x(&port, &hmi::chart::WorldPort::xBoundsChanged);
    QSignalSpy y(&port, &hmi::chart::WorldPort::yBoundsChanged);
    QSignalSpy whole(&port, &hmi::chart::WorldPort::worldportChanged);
    port.setXBounds({400});
    port.setXBounds({1, 2, 3});
    EXPECT_EQ(x.count(), 0);
    port.setXBounds({400, 700});
    port.setXBounds({400, 700});
    EXPECT_EQ(x.count(), 1);
    EXPECT_EQ(port.left(), 400);
    EXPECT_EQ(port.right(), 700);
    port.setYBounds({0, 2});
    port.setTop(2);
    EXPECT_EQ(y.count(), 1);
    EXPECT_EQ(port.yBounds(), (QList<qreal>{0, 2}));

    port.setWorldPort({400, 0, 701, 2});
    EXPECT_EQ(whole.count(), 1);
    EXPECT_EQ(port.right(), 701);
    port.setWorldPort({400, 0, 701, 2});
    EXPECT_EQ(whole.count(), 1);
    port.setXPadding(10);
    port.setYPadding(0.5);
    EXPECT_EQ(port.worldport(), (qdchart::WorldPort{390, -0.5, 711, 2.5}));
}

struct AxisCase
{
    const char* name;
    const char* axes;
    const char* worldport;
    std::vector<std::vector<std::string>> labels; // per scale
    int gridId;
    std::vector<float> gridValues;
    bool verticalGridLines;
};

TEST(ChartAxis, ScalesAndGridLinesAtCompletion)
{
    const AxisCase cases[] = {
        {"bottom",
         "Axis { position: Axis.Bottom }",
         "left: 190; right: 1100",
         {{"200.0", "400.0", "600.0", "800.0", "1000.0"}},
         2,
         {200, 400, 600, 800, 1000},
         true},
        {"left 0-3",
         "Axis { position: Axis.Left }",
         "bottom: 0; top: 3",
         {{"0.0", "1.0", "2.0"}},
         1,
         {0, 1, 2},
         false},
        {"left 0-1", "Axis {}", "bottom: 0; top: 1", {{"0.0"}}, 1, {0}, false},
        {"left narrow", "Axis {}", "bottom: 0; top: 0.15", {{}}, 1, {}, false},
        {"ticks",
         "Axis { position: Axis.Bottom; ticks: Ticks { ticks: [ Tick { label: \"low\"; value: 0.5 }, "
         "Tick { label: \"mid\"; value: 1 }, Tick { label: \"high\"; value: 2 } ] } }",
         "left: 0; right: 100",
         {{"low", "mid", "high"}},
         2,
         {0.5, 1, 2},
         true},
        {"position 7",
         "Axis { position: parseInt(\"7\") }",
         "left: 0; right: 10",
         {{"0.0", "5.0"}},
         2,
         {0, 5},
         true},
        // The right axis's grid replaces the left one's under id 1; both scales stay.
        {"left and right",
         "Axis { position: Axis.Left }, Axis { position: Axis.Right }",
         "bottom: 0; top: 3; left: 0; right: 1",
         {{"0.0", "1.0", "2.0"}, {"0.0", "1.0", "2.0"}},
         1,
         {0, 1, 2},
         false},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.name);
        ChartScene scene(QByteArray("ChartView { width: 300; height: 200; model: chartModel\n"
                                    "dataset: [ DataSet { name: \"Analog\"; worldport: WorldPort { ") +
                         c.worldport + " }\naxes: [ " + c.axes + " ] } ] }");
        auto chart = scene.model.lockChart();
        ASSERT_EQ(chart->scales().size(), c.labels.size());
        for (std::size_t i = 0; i < c.labels.size(); ++i)
            EXPECT_EQ(labelTexts(*chart->scales()[i]), c.labels[i]);
        const auto* grid =
            dynamic_cast<const qdchart::ChartGrid*>(chart->findDataSet("Analog")->chartObject(c.gridId));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->values(), c.gridValues);
        EXPECT_EQ(grid->vertical(), c.verticalGridLines);
        EXPECT_EQ(*grid->pen(), (qdchart::Pen{7, 1, qdchart::kPalette[qdchart::kGreen]}));
        EXPECT_EQ(chart->findDataSet("Analog")->objectCount(), 1u);
    }
}

TEST(ChartAxis, ColourSideAndGridHook)
{
    ChartScene scene(R"(
ChartView { width: 300; height: 200; model: chartModel
    dataset: [ DataSet { name: "Analog"; worldport: WorldPort { left: 0; right: 10; bottom: 0; top: 10 }
        axes: [ Axis { position: Axis.Left }, Axis { position: Axis.Right; color: "#80ff0000" }, Axis { position: parseInt("5") } ] } ] })");
    auto chart = scene.model.lockChart();
    ASSERT_EQ(chart->scales().size(), 3u);
    const auto* left = dynamic_cast<const qdchart::ScaleY*>(chart->scales()[0].get());
    const auto* right = dynamic_cast<const qdchart::ScaleY*>(chart->scales()[1].get());
    const auto* other = dynamic_cast<const qdchart::ScaleX*>(chart->scales()[2].get());
    ASSERT_TRUE(left && right && other);
    EXPECT_EQ(left->axisPen(), (qdchart::Pen{0, 1, qdchart::kPalette[qdchart::kBlack]}));
    EXPECT_EQ(left->gridPen().colour, qdchart::kPalette[qdchart::kBlack]);
    EXPECT_EQ(right->axisPen().colour, qdchart::QdColor(255, 0, 0, 128));
    EXPECT_EQ(right->position(), 2);
    EXPECT_EQ(other->position(), 3);
}

namespace {

class CountingGrid : public hmi::chart::Grid
{
    Q_OBJECT
public:
    void build() override { ++builds; }
    int builds = 0;
};

} // namespace

TEST(ChartAxis, AGridHookReplacesTheGridLines)
{
    qmlRegisterType<CountingGrid>("ChartTest", 1, 0, "CountingGrid");
    ChartScene scene(R"(import ChartTest 1.0
ChartView { width: 300; height: 200; model: chartModel
    dataset: [ DataSet { name: "Analog"; axes: [ Axis { grid: CountingGrid { objectName: "grid" } } ] } ] })");
    EXPECT_EQ(scene.find<CountingGrid>("grid")->builds, 1);
    auto chart = scene.model.lockChart();
    EXPECT_EQ(chart->findDataSet("Analog")->objectCount(), 0u);
    EXPECT_EQ(chart->scales().size(), 1u);
}

TEST(ChartCaption, AddedToTheChartWithItsSideAndAlignment)
{
    struct Case
    {
        const char* properties;
        int position, align;
    };
    const Case cases[] = {
        {"", 3, 1},
        {"position: Caption.Top; align: Caption.Left", 1, 0},
        {"position: Caption.Left", 0, 1}, // accepted, not drawn
        {"align: parseInt(\"5\"); position: parseInt(\"9\")", 3, 1},
    };
    for (const Case& c : cases) {
        ChartScene scene(QByteArray("ChartView { width: 300; height: 200; model: chartModel\n"
                                    "caption: Caption { text: \"Spektrum\"; ") +
                         c.properties + " } }");
        auto chart = scene.model.lockChart();
        ASSERT_EQ(chart->captions().size(), 1u) << c.properties;
        const qdchart::Caption& caption = chart->captions()[0];
        EXPECT_EQ(caption.text, "Spektrum");
        EXPECT_EQ(caption.position, c.position) << c.properties;
        EXPECT_EQ(caption.align, c.align) << c.properties;
        EXPECT_EQ(caption.colour, qdchart::kPalette[qdchart::kBlack]);
    }
}

TEST(ChartQml, KitAndApplicationWrappers)
{
    struct Case
    {
        const char* import;
        std::size_t captions;
        const char* screenshot;
    };
    const Case cases[] = {
        {"import ORV.Controls 1.0", 1, "kit-chart.png"},
        {"import \"../../qml/Controls\"", 0, "app-chart.png"},
    };
    for (const Case& c : cases) {
        ChartScene scene(QByteArray(c.import) + R"(
Chart {
    objectName: "chart"
    width: 480; height: 272
    model: chartModel
    dataset: [ DataSet { name: "Analog"
        worldport: WorldPort { left: 400; right: 700; bottom: 0; top: 2; yPadding: 0.1 }
        axes: [ Axis { position: Axis.Left; color: "#323c52" }, Axis { position: Axis.Bottom; color: "#323c52" } ] } ]
    tools: [ PinchZoomTool { anchors.fill: parent } ]
})");
        auto* chart = scene.find<QQuickItem>("chart");
        ASSERT_NE(chart, nullptr);
        QObject* style = chart->property("chartStyle").value<QObject*>();
        ASSERT_NE(style, nullptr);
        EXPECT_EQ(style->property("axisColor").value<QColor>(), QColor("#323c52"));
        EXPECT_EQ(style->property("backgroundColor").value<QColor>(), QColor("#ccd3e0"));
        EXPECT_EQ(style->property("axisWidth").toInt(), 2);
        EXPECT_EQ(style->property("defaultPlotWidth").toInt(), 2);
        EXPECT_EQ(style->property("defaultPlotColor").value<QColor>(), QColor("#0a1e45"));
        {
            auto locked = scene.model.lockChart();
            ASSERT_EQ(locked->captions().size(), c.captions);
            if (c.captions > 0) {
                EXPECT_EQ(locked->captions()[0].text, "nG-ORV Example");
            }
            EXPECT_EQ(locked->scales().size(), 2u);
            std::vector<qdchart::WorldPoint> curve;
            for (int nm = 400; nm <= 700; nm += 5)
                curve.push_back({double(nm), 1.0 + 0.8 * std::sin((nm - 400) / 40.0)});
            locked->findDataSet("Analog")->setChartObject(
                5, std::make_unique<qdchart::ChartPolyline>(
                       curve, std::make_unique<qdchart::Pen>(
                                  qdchart::Pen{0, 2, qdchart::QdColor(10, 30, 69, 255)})));
        }
        Q_EMIT scene.model.signalUpdateView();
        scene.screenshot(c.screenshot);
    }
}

#include "chart_view_test.moc"
