#include "context/scanquantcolour/OnlineScreenScanContext.h"

#include "brelantismodel/VuvizChartModel.h"
#include "context/shared/CContext.h"
#include "context/measurement/ContextInterfaceMeasureScan.h"
#include "context/measurement/ContextInterfaceMeasureSpectrum.h"
#include "context/scanquantcolour/ScanOnlineResultContext.h"
#include "hmi/ContextManager.h"
#include "methods/MFStepHandle.h"
#include "methods/steps/MF_PeakValley.h"
#include "methods/steps/MF_Scan.h"
#include "methods/helper/MethodHelper.h"
#include "translator/UVTranslator.h"

#include <cmath>

namespace context {

namespace onlinescan {

constexpr auto kQueued = Qt::QueuedConnection;
constexpr int kAnalysisScan = 2;
const QString kNone = QStringLiteral("--");

bool isNumber(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}

} // namespace onlinescan

namespace osc = onlinescan;

OnlineScreenScanContext::OnlineScreenScanContext(hmi::ContextManager* manager,
                                                 resource::MethodEditSession methodSession)
    : OnlineScreenScanContext(QStringLiteral("OnlineScreen.qml"), manager, std::move(methodSession))
{
}

OnlineScreenScanContext::OnlineScreenScanContext(const QString& qmlPage, hmi::ContextManager* manager,
                                                 resource::MethodEditSession methodSession)
    : OnlineScreenPhotometricContext(qmlPage, manager, std::move(methodSession))
{
    m_nWaveLengthSlots = 0;
    m_chartModel = new brelantismodel::VuvizChartModel(this, false, true);
    loadScan();
}

OnlineScreenScanContext::~OnlineScreenScanContext() = default;

void OnlineScreenScanContext::loadScan()
{
    std::vector<QString> header;
    if (m_methodSession.isActive()) {
        std::shared_ptr<method::MFNode> step;
        MethodHelper::findMFByType(m_methodSession.getMethod(), method::MF_Scan::kTypeId, step);
        const method::MFStepHandle<method::MF_Scan> scan(step);
        if (scan.getCopy())
            m_UnitValue = static_cast<int>(scan.getCopy()->getRecord().m_unit);
        if (m_analysisType == osc::kAnalysisScan) {
            step.reset();
            MethodHelper::findMFByType(m_methodSession.getMethod(), method::MF_PeakValley::kTypeId, step);
            const method::MFStepHandle<method::MF_PeakValley> search(step);
            if (search.getCopy())
                setPeakValleyType(static_cast<int>(search.getCopy()->getRecord().m_peakvalleyType));
        }
        applyRange();
        const auto& tr = translator::UVTranslator::current();
        if (m_UnitValue == 1)
            header = {QString(), QString(), tr.getLamdaStr(), tr.getDisplayAbsorbanceAStr()};
        else if (m_UnitValue == 2)
            header = {QString(), QString(), tr.getLamdaStr(), tr.getTransmittanceHeader()};
    }
    m_listAllDataChart_model = new model::NormalListModel(this, header, {}, false);
    m_listPeakAndValleyChart_model = new model::NormalListModel(this, header, {}, false);
}

void OnlineScreenScanContext::applyRange()
{
    double top = 0;
    double bottom = 0;
    if (m_UnitValue == 1) {
        top = 0.7;
        bottom = -0.2;
    } else if (m_UnitValue == 2) {
        top = 120.0;
        bottom = -20.0;
    } else {
        return;
    }
    m_chartModel->setDefaultYBounds(bottom, top);
    double minimum = 0;
    double maximum = 0;
    if (const auto& wavePath = m_wavePathStep.getCopy()) {
        minimum = wavePath->getRecord().m_minWavelength.toDouble();
        maximum = wavePath->getRecord().m_maxWavelength.toDouble();
    }
    {
        auto chart = m_chartModel->lockChart();
        if (auto dataSet = chart->getDataSet("Analog"))
            dataSet->setWorldPort(qdchart::WorldPort{minimum, bottom, maximum, top});
    }
    m_chartModel->resetChart();
}

void OnlineScreenScanContext::adaptorCreated(CContext& adaptor, std::uint64_t jobId)
{
    UVContextBase::adaptorCreated(adaptor, jobId);
    connectStepEnd(adaptor);
    connectSpectrum(adaptor);
    if (auto* scan = qobject_cast<ContextInterfaceMeasureScan*>(&adaptor))
        connect(scan, &ContextInterfaceMeasureScan::setPeaksValleys, this,
                &OnlineScreenScanContext::setPeaksValleys, osc::kQueued);
}

void OnlineScreenScanContext::connectSpectrum(CContext& adaptor)
{
    if (auto* spectrum = qobject_cast<ContextInterfaceMeasureSpectrum*>(&adaptor)) {
        connect(spectrum, &ContextInterfaceMeasureSpectrum::resetData, this, &OnlineScreenScanContext::reset,
                osc::kQueued);
        connect(spectrum, &ContextInterfaceMeasureSpectrum::updateData, this,
                &OnlineScreenScanContext::updateData, osc::kQueued);
    }
}

QString OnlineScreenScanContext::getYUnit() const
{
    const auto& tr = translator::UVTranslator::current();
    switch (m_UnitValue) {
    case 1:
        return tr.getEUnit_absorbanceStr();
    case 2:
        return tr.getEUnit_transmittanceStr();
    default:
        return QString();
    }
}

model::ChartModel* OnlineScreenScanContext::getChartModel() const
{
    return m_chartModel;
}

void OnlineScreenScanContext::updateData(QString waveLength, QString value)
{
    ++m_pointCount;
    if (m_UnitValue == 1 || m_UnitValue == 2) {
        if (osc::isNumber(waveLength) && osc::isNumber(value))
            m_chartModel->updateData(waveLength, value, m_UnitValue);
        m_listAllDataChart_model->appendRow({osc::kNone, osc::kNone, waveLength, value});
    }
    m_listPeakAndValleyChart_model->appendRow({osc::kNone, osc::kNone, osc::kNone, osc::kNone});
}

void OnlineScreenScanContext::reset()
{
    m_pointCount = 0;
    m_listAllDataChart_model->updateData({});
    m_listPeakAndValleyChart_model->updateData({});
    m_chartModel->resetChart();
}

void OnlineScreenScanContext::setPeaksValleys(QMap<double, double> peaks, QMap<double, double> valleys)
{
    const auto pairs = [](const QMap<double, double>& map) {
        Points points;
        points.reserve(static_cast<std::size_t>(map.size()));
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            points.emplace_back(it.key(), it.value());
        return points;
    };
    m_peaks = pairs(peaks);
    m_valleys = pairs(valleys);
}

std::vector<qdchart::WorldPoint> OnlineScreenScanContext::shownPoints() const
{
    return m_chartModel->shownPoints();
}

qdchart::WorldPort OnlineScreenScanContext::chartWorldPort() const
{
    return m_chartModel->worldPort();
}

void OnlineScreenScanContext::finishAnalysis(bool bUserStop)
{
    const bool stopped = bUserStop || m_bUserStop;
    if (endAnalysisGoesHome(stopped))
        return;
    hmi::ContextManager* manager = contextManager();
    if (manager == nullptr)
        return;
    const auto points = [](const Points& pairs) {
        std::vector<qdchart::WorldPoint> out;
        out.reserve(pairs.size());
        for (const auto& [x, y] : pairs)
            out.push_back({x, y});
        return out;
    };
    // A failed measurement is no stop, unless the user's own came first;
    // its answer was refused whole, so none of its points stand.
    const bool failed = analysisFailed() && !m_bUserStop;
    const Points none;
    auto* result = new ScanOnlineResultContext(manager, m_methodSession,
                                               failed ? std::vector<qdchart::WorldPoint>() : shownPoints(),
                                               chartWorldPort(), points(failed ? none : m_peaks),
                                               points(failed ? none : m_valleys), stopped && !failed);
    result->setMeasurementFailed(failed);
    connectResultScreen(result);
    manager->pushContext(result);
}

} // namespace context
