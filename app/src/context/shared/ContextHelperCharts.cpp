// ContextHelper: the blank chart, the result charts' builders and the peak
// search.

#include "brelantischart/PeakValleyLabels.h"
#include "brelantismodel/VuvizChartModel.h"
#include "brelantismodel/VuvizChartModel_Result.h"
#include "context/shared/ContextHelper.h"
#include "methods/helper/MethodHelper.h"

#include <QPointF>

#include <cmath>

namespace {

using FindInWindow = void (*)(const std::vector<QPointF>&, std::vector<QPointF>&, long, double);

void search(FindInWindow find, const std::vector<qdchart::WorldPoint>& points,
            std::vector<qdchart::WorldPoint>& result, int sensitivity, double threshold)
{
    std::vector<QPointF> in;
    in.reserve(points.size());
    for (const qdchart::WorldPoint& point : points)
        in.emplace_back(point.x, point.y);
    std::vector<QPointF> found;
    find(in, found, ContextHelper::peakWindow(sensitivity), threshold);
    for (const QPointF& point : found)
        result.push_back({point.x(), point.y()});
}

} // namespace

void ContextHelper::resetPeakAndValleyCount()
{
    brelantischart::PeakValleyLabels::resetAll();
}

void ContextHelper::buildResultChart(brelantismodel::VuvizChartModel_Result& model,
                                     const qdchart::WorldPort& world)
{
    model.build(world);
}

void ContextHelper::buildNumberedResultChart(brelantismodel::VuvizChartModel_Result& model,
                                             const qdchart::WorldPort& world,
                                             const std::vector<std::int32_t>& numbers)
{
    model.build(world, &numbers);
}

long ContextHelper::peakWindow(int sensitivity)
{
    if (sensitivity < 1 || sensitivity > 10)
        return 40;
    const double s = sensitivity;
    return static_cast<long>(std::floor((s - 2) * s * 8 + 16 + 0.5));
}

void ContextHelper::findPeaks(const std::vector<qdchart::WorldPoint>& points,
                              std::vector<qdchart::WorldPoint>& result, int sensitivity, double threshold)
{
    search(&MethodHelper::findPeaksInWindow, points, result, sensitivity, threshold);
}

void ContextHelper::findValleys(const std::vector<qdchart::WorldPoint>& points,
                                std::vector<qdchart::WorldPoint>& result, int sensitivity, double threshold)
{
    search(&MethodHelper::findValleysInWindow, points, result, sensitivity, threshold);
}

brelantismodel::VuvizChartModel* ContextHelper::createBlankChartModel(QObject* parent, double minWavelength,
                                                                     double maxWavelength)
{
    constexpr double kBlankYMinimum = -0.1;
    constexpr double kBlankYMaximum = 0.1;
    auto* chart = new brelantismodel::VuvizChartModel(parent, true, false);
    chart->setDefaultYBounds(kBlankYMinimum, kBlankYMaximum);
    {
        auto locked = chart->lockChart();
        locked->getDataSet("Analog")->setWorldPort(
            qdchart::WorldPort{minWavelength, kBlankYMinimum, maxWavelength, kBlankYMaximum});
    }
    chart->resetChart();
    return chart;
}
