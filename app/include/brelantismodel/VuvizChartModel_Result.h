#pragma once
// The chart of a stored scan on the result screens: the curve with its peaks
// (blue dots, blue numbers above) and valleys (green dots, green numbers
// below), numbered from left to right, plus the lists the screens show
// beside it. Lives and is built on the GUI thread; the chart changes under
// lockChart().

#include "model/ChartModel.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace brelantismodel {

class VuvizChartModel_Result : public model::ChartModel
{
    Q_OBJECT
public:
    using Points = std::vector<qdchart::WorldPoint>;

    // Ids in the data set "Analog", drawn in ascending order.
    static constexpr int kCurveId = 9;
    static constexpr int kFirstPeakId = 20;
    static constexpr int kFirstValleyId = 21;
    static constexpr int kPeaksId = 22;
    static constexpr int kValleysId = 23;
    static constexpr int kLastPeakId = 24;
    static constexpr int kLastValleyId = 25;

    VuvizChartModel_Result(QObject* parent, Points curve, Points peaks, Points valleys);
    ~VuvizChartModel_Result() override;

    // Fills the chart through the world port and repaints. A peak or valley
    // at the curve's first or last x (within 0.0001) gets an object of its
    // own, drawn wherever it lies; the others are drawn inside the view port
    // only. The peak and valley counters start again at 0. With numbers the
    // inner peaks take their labels from that list (its index starts again at
    // -1); end peaks keep counting.
    void build(const qdchart::WorldPort& world, const std::vector<std::int32_t>* numbers = nullptr);

    const Points& curve() const { return m_curve; }
    const Points& peaks() const { return m_peaks; }
    const Points& valleys() const { return m_valleys; }
    // Every peak and valley of every build so far.
    const Points& markedPoints() const { return m_markedPoints; }
    // The curve points farther than 0.001 in x from every marked point.
    const Points& unmarkedPoints() const { return m_unmarkedPoints; }
    std::int32_t peakCount() const { return m_peakCount; }
    std::int32_t valleyCount() const { return m_valleyCount; }
    std::int32_t curveCount() const { return m_curveCount; }

private:
    Points m_curve;
    Points m_peaks;
    Points m_valleys;
    Points m_markedPoints;
    Points m_accumulatedMarks;
    Points m_unmarkedPoints;
    std::int32_t m_peakCount = 0;
    std::int32_t m_valleyCount = 0;
    std::int32_t m_curveCount = 0;
    std::shared_ptr<qdchart::DataSet> m_dataSet;
    bool m_scalesAdded = false;
};

} // namespace brelantismodel
