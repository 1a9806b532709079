#include "context/scanquantcolour/ScanOnlineResultContext.h"

#include "context/shared/ContextHelper.h"
#include "context/shared/ResultSteps.h"
#include "methods/steps/MF_PeakValley.h"
#include "methods/steps/MF_Scan.h"

namespace context {

namespace {

enum PeakValleyType
{
    kNone = 0,
    kPeaks = 1,
    kValleys = 2,
    kBoth = 3,
};

} // namespace

ScanOnlineResultContext::ScanOnlineResultContext(hmi::ContextManager* manager,
                                                 const resource::MethodEditSession& methodSession,
                                                 const Points& points, const qdchart::WorldPort& worldPort,
                                                 const Points& peaks, const Points& valleys, bool stopped)
    : SpectrumResultContext(manager, methodSession, stopped), m_scanPoints(points)
{
    const auto scan = resultStepCopy<method::MF_Scan>(m_methodSession);
    const auto peakValley = resultStepCopy<method::MF_PeakValley>(m_methodSession);
    if (scan) {
        m_unit = static_cast<int>(scan->getRecord().m_unit);
        // Without a peak and valley step nothing is marked.
        if (peakValley)
            setPeakValleyType(static_cast<int>(peakValley->getRecord().m_peakvalleyType));
        buildModels(worldPort, peaks, valleys);
    }
    // Without the method's scan step, or for a type that names no list, the
    // tables and the chart stay empty.
    if (m_chartModel == nullptr)
        buildChart({}, {}, {}, worldPort);
    if (m_peakValleyModel == nullptr)
        m_peakValleyModel = new model::ListChartModel(this, {}, m_unit);
    if (m_allDataModel == nullptr)
        m_allDataModel = new model::ListChartModel(this, {}, m_unit);
}

ScanOnlineResultContext::~ScanOnlineResultContext() = default;

void ScanOnlineResultContext::resetPeakAndValleyCount()
{
    ContextHelper::resetPeakAndValleyCount();
}

void ScanOnlineResultContext::buildModels(const qdchart::WorldPort& worldPort, const Points& peaks,
                                          const Points& valleys)
{
    const int type = peakValleyType();
    if (type < kNone || type > kBoth)
        return;
    const bool withPeaks = type == kPeaks || type == kBoth;
    const bool withValleys = type == kValleys || type == kBoth;
    buildChart(m_scanPoints, withPeaks ? peaks : Points(), withValleys ? valleys : Points(), worldPort);

    std::vector<model::PointGroup> marked;
    if (withPeaks)
        marked.push_back({toListPoints(m_chartModel->peaks()), model::ListChartModel::kPeak});
    if (withValleys)
        marked.push_back({toListPoints(m_chartModel->valleys()), model::ListChartModel::kValley});
    m_peakValleyModel = new model::ListChartModel(this, marked, m_unit);

    std::vector<model::PointGroup> all = marked;
    all.push_back({toListPoints(type == kNone ? m_scanPoints : m_chartModel->unmarkedPoints()),
                   model::ListChartModel::kPlain});
    m_allDataModel = new model::ListChartModel(this, all, m_unit);
}

} // namespace context
