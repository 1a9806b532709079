#include "brelantismodel/VuvizChartModel_Result.h"

#include "brelantischart/ChartAdjustNumberPoint.h"
#include "brelantischart/ChartAdjustPoint.h"
#include "brelantischart/PeakValleyLabels.h"
#include "brelantischart/SolidPen.h"
#include "qdchart/AutoScale.h"

#include <algorithm>
#include <cmath>

namespace brelantismodel {

namespace {

using brelantischart::ChartAdjustPoint;

constexpr double kEndTolerance = 0.0001;
constexpr double kMarkTolerance = 0.001;

// Moves a mark lying on the curve's first (then last) x into an object of
// its own.
void takeEndMarks(qdchart::DataSet& dataSet, std::vector<qdchart::WorldPoint>& marks,
                  const std::vector<qdchart::WorldPoint>& curve, int kind, int firstId, int lastId)
{
    const int colour = kind == ChartAdjustPoint::kPeak ? qdchart::kBlue : qdchart::kGreen;
    if (curve.empty())
        return;
    if (!marks.empty() && std::fabs(marks.front().x - curve.front().x) < kEndTolerance) {
        dataSet.setChartObject(
            firstId, std::make_unique<ChartAdjustPoint>(std::vector<qdchart::WorldPoint>{marks.front()},
                                                        brelantischart::solidPen(2, colour), kind,
                                                        ChartAdjustPoint::kFirstPoint, true));
        marks.erase(marks.begin());
    }
    if (!marks.empty() && std::fabs(marks.back().x - curve.back().x) < kEndTolerance) {
        dataSet.setChartObject(
            lastId, std::make_unique<ChartAdjustPoint>(std::vector<qdchart::WorldPoint>{marks.back()},
                                                       brelantischart::solidPen(2, colour), kind,
                                                       ChartAdjustPoint::kLastPoint, true));
        marks.pop_back();
    }
}

} // namespace

VuvizChartModel_Result::VuvizChartModel_Result(QObject* parent, Points curve, Points peaks, Points valleys)
    : model::ChartModel(parent), m_curve(std::move(curve)), m_peaks(std::move(peaks)),
      m_valleys(std::move(valleys))
{
    m_dataSet = lockChart()->getDataSet("Analog");
}

VuvizChartModel_Result::~VuvizChartModel_Result() = default;

void VuvizChartModel_Result::build(const qdchart::WorldPort& world, const std::vector<std::int32_t>* numbers)
{
    {
        auto chart = lockChart();
        // A build replaces what an earlier one drew: its end marks would stay
        // otherwise, and a second pair of scales would take room twice.
        m_dataSet->clear();
        m_dataSet->setWorldPort(world);
        m_dataSet->setChartObject(kCurveId, std::make_unique<qdchart::ChartPolyline>(
                                                m_curve, brelantischart::solidPen(2, qdchart::kBlack)));

        m_peakCount = static_cast<std::int32_t>(m_peaks.size());
        Points peaks = m_peaks;
        Points valleys = m_valleys;
        takeEndMarks(*m_dataSet, peaks, m_curve, ChartAdjustPoint::kPeak, kFirstPeakId, kLastPeakId);
        takeEndMarks(*m_dataSet, valleys, m_curve, ChartAdjustPoint::kValley, kFirstValleyId, kLastValleyId);
        if (numbers != nullptr)
            m_dataSet->setChartObject(kPeaksId, std::make_unique<brelantischart::ChartAdjustNumberPoint>(
                                                    std::move(peaks), *numbers,
                                                    brelantischart::solidPen(2, qdchart::kBlue), true,
                                                    ChartAdjustPoint::kVisiblePoints));
        else
            m_dataSet->setChartObject(kPeaksId,
                                      std::make_unique<ChartAdjustPoint>(
                                          std::move(peaks), brelantischart::solidPen(2, qdchart::kBlue),
                                          ChartAdjustPoint::kPeak, ChartAdjustPoint::kVisiblePoints, true));
        m_valleyCount = static_cast<std::int32_t>(m_valleys.size());
        m_dataSet->setChartObject(kValleysId,
                                  std::make_unique<ChartAdjustPoint>(
                                      std::move(valleys), brelantischart::solidPen(2, qdchart::kGreen),
                                      ChartAdjustPoint::kValley, ChartAdjustPoint::kVisiblePoints, true));
        if (!m_scalesAdded) {
            for (int side : {qdchart::kSideBottom, qdchart::kSideLeft})
                chart->addScale(
                    std::make_shared<qdchart::AutoScale>(m_dataSet, side, true, true, false, "{:.1F}"));
            m_scalesAdded = true;
        }
        // The marks' constructors reset the counters; drawing starts from 0.
        if (numbers != nullptr)
            brelantischart::PeakValleyLabels::resetAll();
        else
            brelantischart::PeakValleyLabels::resetCounters();
    }

    m_curveCount = static_cast<std::int32_t>(m_curve.size());
    m_accumulatedMarks.insert(m_accumulatedMarks.end(), m_peaks.begin(), m_peaks.end());
    m_accumulatedMarks.insert(m_accumulatedMarks.end(), m_valleys.begin(), m_valleys.end());
    m_markedPoints = m_accumulatedMarks;
    m_unmarkedPoints.clear();
    for (const qdchart::WorldPoint& point : m_curve) {
        const bool marked =
            std::any_of(m_markedPoints.begin(), m_markedPoints.end(), [&](const qdchart::WorldPoint& m) {
                return std::fabs(m.x - point.x) < kMarkTolerance;
            });
        if (!marked)
            m_unmarkedPoints.push_back(point);
    }
    Q_EMIT signalUpdateView();
}

} // namespace brelantismodel
