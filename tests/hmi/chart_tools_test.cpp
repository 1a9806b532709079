// The zoom and pan tool driven by synthetic wheel, mouse and touch events.
// The view is 335 x 180, so the plot of its empty chart is (10, 10, 310, 170)
// and the pixel (160, 90) lies in its middle.

#include "chart_scene.h"
#include "hmi/chart/ChartView.h"
#include "hmi/chart/DataSet.h"
#include "hmi/chart/PinchZoomTool.h"
#include "qdchart/DataSet.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QWheelEvent>

#include <cmath>

using hmi::chart::PinchZoomTool;

namespace {

const qdchart::WorldPort kBase{200, 0, 800, 2};

enum class Finger
{
    Press,
    Move,
    Release
};

// One touch screen for the process; Qt keeps the devices it is told of.
QTouchDevice* touchScreen()
{
    static QTouchDevice* const screen = QTest::createTouchDevice();
    return screen;
}

const QByteArray kScene = R"(
ChartView {
    objectName: "view"
    width: 335; height: 180
    model: chartModel
    dataset: [
        DataSet { name: "Analog"; worldport: WorldPort { left: 200; right: 800; bottom: 0; top: 2 } },
        DataSet { name: "Blank"; worldport: WorldPort { left: 0; right: 100; bottom: -1; top: 1 } }
    ]
    tools: [ PinchZoomTool { objectName: "zoom"; anchors.fill: parent }, SelectTool { objectName: "select" } ]
})";

struct ZoomScene : ChartScene
{
    explicit ZoomScene(bool draw = true) : ChartScene(kScene, {335, 180})
    {
        tool = find<PinchZoomTool>("zoom");
        std::vector<qdchart::WorldPoint> curve;
        for (int nm = 200; nm <= 800; nm += 10)
            curve.push_back({double(nm), 1.0 + std::sin(nm / 60.0) * 0.9});
        model.lockChart()->findDataSet("Analog")->setChartObject(
            1, std::make_unique<qdchart::ChartPolyline>(
                   curve, std::make_unique<qdchart::Pen>(
                              qdchart::Pen{0, 2, qdchart::kPalette[qdchart::kDarkBlue]})));
        if (draw)
            render();
    }

    qdchart::WorldPort range(const char* name = "Analog")
    {
        return model.lockChart()->findDataSet(name)->worldPort();
    }

    void wheel(QPoint at, int delta)
    {
        QWheelEvent event(QPointF(at), QPointF(window.mapToGlobal(at)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window, &event);
    }

    // Renders frames until the range moves away from the base port (at most 10 s).
    void waitForFrame()
    {
        QElapsedTimer timer;
        timer.start();
        while (range() == kBase && timer.elapsed() < 10000) {
            window.requestUpdate();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
    }

    // One touch event: finger i at points[i].
    void touch(Finger what, const std::vector<QPoint>& points)
    {
        QTest::QTouchEventSequence sequence = QTest::touchEvent(&window, screen);
        for (int i = 0; i < static_cast<int>(points.size()); ++i) {
            if (what == Finger::Press)
                sequence.press(i, points[i], &window);
            else if (what == Finger::Move)
                sequence.move(i, points[i], &window);
            else
                sequence.release(i, points[i], &window);
        }
    } // the sequence is sent here

    // Fingers pressed at from, moved to to and lifted together.
    void gesture(const std::vector<QPoint>& from, const std::vector<QPoint>& to)
    {
        touch(Finger::Press, from);
        touch(Finger::Move, to);
        touch(Finger::Release, to);
    }

    PinchZoomTool* tool = nullptr;
    QTouchDevice* screen = touchScreen();
};

void expectRange(const qdchart::WorldPort& range, double xMin, double yMin, double xMax, double yMax)
{
    EXPECT_NEAR(range.xMin, xMin, 0.005);
    EXPECT_NEAR(range.yMin, yMin, 0.00005);
    EXPECT_NEAR(range.xMax, xMax, 0.005);
    EXPECT_NEAR(range.yMax, yMax, 0.00005);
}

} // namespace

TEST(ChartZoom, WheelZoomsAboutThePixelWithinTheLimits)
{
    ZoomScene scene;
    ASSERT_EQ(scene.tool->zoomStateCount(), 2);
    QSignalSpy changed(scene.tool, &PinchZoomTool::zoomFactorChanged);
    scene.wheel({160, 90}, 120);
    // (500, 1.0) lies under the pixel; the span shrinks by 1.1 around it.
    expectRange(scene.range(), 227.27, 0.0909, 772.73, 1.9091);
    EXPECT_DOUBLE_EQ(scene.tool->zoomFactor(), 1.1);
    EXPECT_EQ(changed.count(), 1);
    scene.screenshot("wheel-zoom.png");

    // Every zoom starts from the base port: 1.2 is not 1.1 x 1.1.
    scene.wheel({160, 90}, 120);
    expectRange(scene.range(), 250, 1.0 - 1.0 / 1.2, 750, 1.0 + 1.0 / 1.2);

    // A vertical delta of 0 zooms out.
    scene.wheel({160, 90}, 0);
    EXPECT_DOUBLE_EQ(scene.tool->zoomFactor(), 1.1);

    // Beyond zoomMax: the limit, and no range changes.
    scene.tool->setZoomFactor(5.0);
    const qdchart::WorldPort before = scene.range();
    scene.wheel({160, 90}, 120);
    EXPECT_EQ(scene.range(), before);
    EXPECT_DOUBLE_EQ(scene.tool->zoomFactor(), 5.0);
    scene.tool->setZoomFactor(0.5);
    scene.wheel({160, 90}, -120);
    EXPECT_EQ(scene.range(), before);
    EXPECT_DOUBLE_EQ(scene.tool->zoomFactor(), 0.5);
}

TEST(ChartZoom, FactorsRoundToTenths)
{
    ZoomScene scene;
    const qdchart::ViewPort plot{10, 10, 310, 170};
    auto lock = [&] { return scene.model.lockChart(); };
    {
        auto chart = lock();
        EXPECT_DOUBLE_EQ(scene.tool->applyZoom(plot, 160, 90, 1.05), 1.1);
        EXPECT_NEAR(chart->findDataSet("Analog")->worldPort().xMin, 227.27, 0.005);
        EXPECT_DOUBLE_EQ(scene.tool->applyZoom(plot, 160, 90, 1.04), 1.0); // restores the base ports
        EXPECT_EQ(chart->findDataSet("Analog")->worldPort(), kBase);
        EXPECT_EQ(chart->findDataSet("Blank")->worldPort(), (qdchart::WorldPort{0, -1, 100, 1}));
    }
}

TEST(ChartZoom, DoubleClickAndResetRestoreTheBasePorts)
{
    ZoomScene scene;
    scene.wheel({100, 50}, 120);
    ASSERT_NE(scene.range(), kBase);
    QTest::mouseDClick(&scene.window, Qt::LeftButton, {}, QPoint(100, 50));
    EXPECT_EQ(scene.range(), kBase);
    EXPECT_DOUBLE_EQ(scene.tool->zoomFactor(), 1.0);

    QSignalSpy changed(scene.tool, &PinchZoomTool::zoomFactorChanged);
    scene.tool->resetZoom(); // already 1.0: no signal
    EXPECT_EQ(changed.count(), 0);
    scene.wheel({100, 50}, 120);
    QTest::mousePress(&scene.window, Qt::LeftButton, {}, QPoint(100, 90));
    QTest::mouseMove(&scene.window, QPoint(150, 90));
    QTest::mouseRelease(&scene.window, Qt::LeftButton, {}, QPoint(150, 90));
    changed.clear();
    QMetaObject::invokeMethod(scene.tool, "resetZoom");
    EXPECT_EQ(scene.range(), kBase);
    EXPECT_EQ(scene.range("Blank"), (qdchart::WorldPort{0, -1, 100, 1}));
    EXPECT_DOUBLE_EQ(scene.tool->zoomFactor(), 1.0);
    EXPECT_EQ(changed.count(), 1);
}

TEST(ChartZoom, LeftButtonDragPans)
{
    ZoomScene scene;
    // 50 pixels right is 100 nm in a 600 nm span over 300 pixels.
    QTest::mousePress(&scene.window, Qt::LeftButton, {}, QPoint(100, 90));
    QTest::mouseMove(&scene.window, QPoint(150, 90));
    expectRange(scene.range(), 100, 0, 700, 2);
    QTest::mouseMove(&scene.window, QPoint(150, 50));
    expectRange(scene.range(), 100, -0.5, 700, 1.5);
    QTest::mouseRelease(&scene.window, Qt::LeftButton, {}, QPoint(150, 50));
    expectRange(scene.range("Blank"), -16.67, -1.5, 83.33, 0.5);

    // With only the right button held nothing pans.
    const qdchart::WorldPort before = scene.range();
    QTest::mousePress(&scene.window, Qt::RightButton, {}, QPoint(100, 90));
    QTest::mouseMove(&scene.window, QPoint(200, 120));
    QTest::mouseRelease(&scene.window, Qt::RightButton, {}, QPoint(200, 120));
    EXPECT_EQ(scene.range(), before);
}

TEST(ChartZoom, PinchZoomsAboutTheMiddleOfTheFingers)
{
    ZoomScene scene;
    // Fingers from 40 apart to 80 apart around (160, 90): factor 2.
    scene.touch(Finger::Press, {{140, 90}, {180, 90}});
    scene.touch(Finger::Move, {{120, 90}, {200, 90}});
    scene.waitForFrame(); // the window hands touch moves on with the next frame
    expectRange(scene.range(), 350, 0.5, 650, 1.5);
    EXPECT_DOUBLE_EQ(scene.tool->zoomFactor(), 1.0) << "committed only when a finger lifts";
    {
        QTest::QTouchEventSequence lift = QTest::touchEvent(&scene.window, scene.screen);
        lift.release(0, QPoint(120, 90), &scene.window).move(1, QPoint(200, 90), &scene.window);
    }
    EXPECT_DOUBLE_EQ(scene.tool->zoomFactor(), 2.0);
    scene.touch(Finger::Release, {{200, 90}}); // a single finger: nothing
    scene.screenshot("pinch-zoom.png");

    // From 2.0 to half the distance: factor 1.0, the base ports.
    scene.gesture({{120, 90}, {200, 90}}, {{140, 90}, {180, 90}});
    EXPECT_EQ(scene.range(), kBase);
    EXPECT_DOUBLE_EQ(scene.tool->zoomFactor(), 1.0);

    // Fingers that start on one spot, and one or three fingers, change nothing.
    scene.gesture({{160, 90}, {160, 90}}, {{100, 90}, {220, 90}});
    scene.gesture({{100, 90}}, {{200, 90}});
    scene.gesture({{100, 90}, {140, 90}, {180, 90}}, {{60, 90}, {140, 90}, {220, 90}});
    EXPECT_EQ(scene.range(), kBase);
    EXPECT_DOUBLE_EQ(scene.tool->zoomFactor(), 1.0);
}

TEST(ChartZoom, NothingChangesBeforeTheFirstDrawing)
{
    ZoomScene scene(false);
    scene.wheel({160, 90}, 120);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 90), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&scene.window, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 90), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&scene.window, &move);
    EXPECT_EQ(scene.range(), kBase);
    EXPECT_DOUBLE_EQ(scene.tool->zoomFactor(), 1.0);
}

TEST(ChartZoom, ASelectToolChangesNothing)
{
    ChartScene scene(R"(
ChartView {
    width: 335; height: 180
    model: chartModel
    dataset: [ DataSet { name: "Analog"; worldport: WorldPort { left: 200; right: 800; bottom: 0; top: 2 } } ]
    tools: [ SelectTool { anchors.fill: parent } ]
})",
                     {335, 180});
    scene.render();
    QTest::mousePress(&scene.window, Qt::LeftButton, {}, QPoint(100, 90));
    QTest::mouseMove(&scene.window, QPoint(150, 90));
    QTest::mouseRelease(&scene.window, Qt::LeftButton, {}, QPoint(150, 90));
    QWheelEvent wheel(QPointF(160, 90), QPointF(160, 90), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&scene.window, &wheel);
    EXPECT_EQ(scene.model.lockChart()->findDataSet("Analog")->worldPort(), kBase);
}
