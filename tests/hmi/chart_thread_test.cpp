// Screens fill their charts from worker threads while the view paints.

#include "chart_scene.h"
#include "qdchart/DataSet.h"

#include <atomic>
#include <cmath>
#include <thread>

TEST(ChartThreads, WorkerReplacesObjectsAndRangesWhileTheViewPaints)
{
    ChartScene scene(R"(
ChartView {
    width: 480; height: 272
    model: chartModel
    dataset: [ DataSet { name: "Analog"; axes: [ Axis { position: Axis.Left }, Axis { position: Axis.Bottom } ] } ]
})");
    {
        auto chart = scene.model.lockChart();
        auto dataSet = chart->getDataSet("Analog");
        // A scale of its own on the right, following the ranges the worker sets.
        chart->addScale(
            std::make_shared<qdchart::AutoScale>(dataSet, qdchart::kSideRight, true, true, true, "{:.1F}"));
    }
    scene.render();

    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int round = 0; round < 300; ++round) {
            std::vector<qdchart::WorldPoint> points;
            for (int i = 0; i <= 100; ++i)
                points.push_back({400.0 + 3 * i, std::sin(i / 10.0 + round) * (1 + round % 7)});
            {
                auto chart = scene.model.lockChart();
                auto dataSet = chart->getDataSet("Analog");
                dataSet->setChartObject(3, std::make_unique<qdchart::ChartGraphLine>(
                                               points, std::make_unique<qdchart::Pen>(), 2, 15));
                dataSet->setWorldPort({400, -8.0 + round % 3, 700, 8.0 + round % 5});
                if (round % 50 == 0) {
                    // One label, replaced now and then.
                    chart->clearLabels();
                    chart->addLabel(qdchart::TextLabel("A", 1, qdchart::kPalette[qdchart::kBlack]));
                }
            }
            Q_EMIT scene.model.signalUpdateView();
        }
        done = true;
    });
    int frames = 0;
    while (!done || frames < 5) {
        QCoreApplication::processEvents();
        scene.window.grabWindow();
        ++frames;
    }
    worker.join();
    QCoreApplication::processEvents();
    scene.screenshot("worker-filled.png");
    EXPECT_EQ(scene.model.lockChart()->findDataSet("Analog")->objectCount(), 3u);
}
