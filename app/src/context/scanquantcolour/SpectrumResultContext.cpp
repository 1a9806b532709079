#include "context/scanquantcolour/SpectrumResultContext.h"

#include "context/shared/ContextHelper.h"
#include "translator/UVTranslator.h"

namespace context {

namespace {

constexpr int kUnitAbsorbance = 1;
constexpr int kUnitTransmittance = 2;

} // namespace

SpectrumResultContext::SpectrumResultContext(hmi::ContextManager* manager,
                                             const resource::MethodEditSession& methodSession, bool stopped)
    : UVContextResultBase(QStringLiteral("ResultScreen.qml"), manager, methodSession), m_stopped(stopped)
{
    qRegisterMetaType<model::ChartModel*>("model::ChartModel*");
}

SpectrumResultContext::~SpectrumResultContext() = default;

QString SpectrumResultContext::getYUnit() const
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    if (m_unit == kUnitAbsorbance)
        return tr.getEUnit_absorbanceStr();
    if (m_unit == kUnitTransmittance)
        return tr.getEUnit_transmittanceStr();
    return QString();
}

void SpectrumResultContext::setupChart(const qdchart::WorldPort& worldPort)
{
    if (m_chartModel != nullptr)
        ContextHelper::buildResultChart(*m_chartModel, worldPort);
}

void SpectrumResultContext::buildChart(const Points& curve, const Points& peaks, const Points& valleys,
                                       const qdchart::WorldPort& worldPort)
{
    m_chartModel = new brelantismodel::VuvizChartModel_Result(this, curve, peaks, valleys);
    setupChart(worldPort);
}

std::vector<QPointF> SpectrumResultContext::toListPoints(const Points& points)
{
    std::vector<QPointF> list;
    list.reserve(points.size());
    for (const qdchart::WorldPoint& point : points)
        list.emplace_back(point.x, point.y);
    return list;
}

} // namespace context
