#include "context/performanceresults/PerformanceTestOnlineResultContext.h"

#include "context/performance/PerformanceParametersContext.h"
#include "core/log.h"
#include "hmi/ContextManager.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_Scan.h"
#include "methods/helper/MethodHelper.h"
#include "translator/UVTranslator.h"

namespace context {

namespace performanceresult {

const QString kWaiting = QStringLiteral("---");

} // namespace performanceresult

namespace pr = performanceresult;
using translator::UVTranslator;

PerformanceTestOnlineResultContext::PerformanceTestOnlineResultContext(hmi::ContextManager* manager,
                                                                       resource::MethodEditSession methodSession,
                                                                       const Points& chartPoints,
                                                                       const qdchart::WorldPort& port,
                                                                       const QVector<QPointF>& peaks)
    : PerformanceTestOnlineResultContext(manager, std::move(methodSession), true, chartPoints, port, peaks)
{
}

PerformanceTestOnlineResultContext::PerformanceTestOnlineResultContext(hmi::ContextManager* manager,
                                                                       resource::MethodEditSession methodSession,
                                                                       const Rows&, const Points& chartPoints,
                                                                       const qdchart::WorldPort& port)
    : PerformanceTestOnlineResultContext(manager, std::move(methodSession), false, chartPoints, port, {})
{
}

PerformanceTestOnlineResultContext::PerformanceTestOnlineResultContext(hmi::ContextManager* manager,
                                                                       resource::MethodEditSession methodSession,
                                                                       bool scanBased, const Points& chartPoints,
                                                                       const qdchart::WorldPort& port,
                                                                       const QVector<QPointF>& peaks)
    : UVContextBase(QStringLiteral("ResultPerformanceScreen.qml"), manager, std::move(methodSession)),
      m_peaks(peaks)
{
    if (!scanBased)
        m_colour.setRgb(0, 35, 102, 255);
    if (!m_methodSession.isActive())
        return;
    if (scanBased) {
        if (auto scan = methodStep<method::MF_Scan>(m_methodSession))
            m_chartUnit = static_cast<int>(scan->getRecord().m_unit);
    } else if (auto photometric = methodStep<method::MF_Photometric>(m_methodSession)) {
        m_photometricUnit = m_chartUnit = static_cast<int>(photometric->getRecord().m_unit);
    }
    m_performanceTestStep.assign(methodStep<method::MF_PerformanceTest>(m_methodSession));
    const int type = analysisType();
    if (type == 6 && scanBased) {
        Points markers;
        for (int i = 0; i < m_peaks.size(); ++i) {
            // A peak not found keeps its number: the chart numbers the list.
            if (m_peaks[i].x() > 0) {
                markers.push_back({m_peaks[i].x(), m_peaks[i].y()});
                m_peakNumbers.push_back(i + 1);
            }
        }
        m_chartPoints = chartPoints;
        m_chartModel = new brelantismodel::VuvizChartModel_Result(this, m_chartPoints, markers, {});
        setupChart(port);
    } else if ((type == 11 && scanBased) || ((type == 8 || type == 10) && !scanBased)) {
        m_wavelength2Shown = type == 11;
        m_chartPoints = chartPoints;
        m_chartModel = new brelantismodel::VuvizChartModel_Result(this, m_chartPoints, {}, {});
        setupChart(port);
        // As on the run's screen: whole readings or whole nanometres.
        m_chartModel->lockChart()->bottomDecimals = 0;
    }
    if (!scanBased) {
        m_absorbanceShown = m_photometricUnit == 1;
        m_transmittanceShown = m_photometricUnit == 2;
    }
}

PerformanceTestOnlineResultContext::~PerformanceTestOnlineResultContext() = default;

QString performanceTestTitle(const std::string& methodId, int analysisType,
                             const std::shared_ptr<method::MF_PerformanceTest>& step)
{
    const QString name = performanceTestName(QString::fromStdString(methodId));
    QString suffix;
    if (step && (analysisType == 6 || analysisType == 7 || analysisType == 12))
        suffix = QString::fromStdString(step->getRecord().m_refMaterial_ID);
    else if (step && analysisType == 8)
        suffix = QString::fromStdString(step->getRecord().m_testMedia);
    return suffix.isEmpty() ? name : name + QStringLiteral(" - ") + suffix;
}

QString PerformanceTestOnlineResultContext::pageTitle() const
{
    return performanceTestTitle(methodId(), analysisType(), m_performanceTestStep.getCopy());
}

QString PerformanceTestOnlineResultContext::getYUnit() const
{
    if (m_chartUnit == 1)
        return UVTranslator::current().getEUnit_absorbanceStr();
    if (m_chartUnit == 2)
        return UVTranslator::current().getEUnit_transmittanceStr();
    return QString();
}

QString PerformanceTestOnlineResultContext::limitValue() const
{
    const auto& test = m_performanceTestStep.getCopy();
    if (test && test->getRecord().m_unit != ePerformanceTestUnit_Absorbance && analysisType() != 12)
        return m_limit + QStringLiteral(" %");
    return m_limit;
}

void PerformanceTestOnlineResultContext::setMeasurementStop()
{
    m_stopped = true;
    Q_EMIT isMeasurementStopChanged();
}

void PerformanceTestOnlineResultContext::setSingleResult(const QString& wavelength1, const QString& wavelength2,
                                                         const QString& limit, const QString& result,
                                                         const QString& status, const QColor& colour)
{
    m_wavelength1 = wavelength1;
    m_wavelength2 = wavelength2;
    m_limit = limit;
    m_result = result;
    m_status = status;
    m_colour = colour;
    if (m_stopped) {
        m_result = UVTranslator::current().getEMeasurementStatus_StopStr();
        m_colour.setRgb(0, 35, 102, 255);
    }
}

void PerformanceTestOnlineResultContext::setReferenceModel(const Rows& rows)
{
    const UVTranslator& tr = UVTranslator::current();
    m_referenceModel = new model::NormalListModel(
        this, {tr.getLamdaStr(), tr.getCommonRefAbsStr(), tr.getCalibrationUncertaintyStr()}, rows, false);
}

void PerformanceTestOnlineResultContext::setOverallStatusModel(const Rows& rows)
{
    const int type = analysisType();
    if (type != 6 && type != 7 && type != 13)
        return;
    m_overallStatusModel = new model::NormalListModel(this, {QString(), QString()}, rows, false);
}

void PerformanceTestOnlineResultContext::setResultModel(const Rows& rows)
{
    m_resultRows = rows;
    if (m_stopped) {
        // Rows shorter than four texts stay as they are.
        for (auto& row : m_resultRows) {
            if (row.size() > 3)
                row[3] = pr::kWaiting;
            if (row.size() >= 5)
                row.pop_back();
        }
        if (!m_resultRows.empty() && m_resultRows.back().size() > 2 && m_resultRows.back()[2] != pr::kWaiting)
            m_resultRows.back()[2] = UVTranslator::current().getEMeasurementStatus_StopStr();
    }
    const UVTranslator& tr = UVTranslator::current();
    switch (analysisType()) {
    case 6:
        m_allDataModel = new model::NormalListModel(
            this,
            {tr.getCommonPeakHeaderStr(), tr.getCommonRefHeaderStr() + tr.getLamdaStr(), tr.getLamdaStr(),
             tr.getCommonDevHeaderStr() + QStringLiteral(" [nm]")},
            m_resultRows, true);
        break;
    case 7:
        m_resultModel = new model::NormalListModel(
            this, {tr.getLamdaStr(), tr.getLimitStr(), tr.getAbsorbanceStr(), tr.getCommonDevHeaderStr()},
            m_resultRows, true);
        break;
    case 13:
        m_resultModel = new model::NormalListModel(
            this,
            {tr.getDesiredAbsStr(), tr.getToleranceStr(), tr.getCommonAbsHeaderStr(), tr.getCommonDevHeaderStr()},
            m_resultRows, true);
        break;
    default:
        break;
    }
}

void PerformanceTestOnlineResultContext::setupChart(const qdchart::WorldPort& worldPort)
{
    if (m_chartModel == nullptr)
        return;
    std::vector<std::int32_t> numbers(m_peakNumbers.begin(), m_peakNumbers.end());
    m_chartModel->build(worldPort, &numbers);
}

void PerformanceTestOnlineResultContext::resetPeakAndValleyCount()
{
    // Every build numbers its labels from 1 again.
}

void PerformanceTestOnlineResultContext::goHomeButtonEvent()
{
    if (!getIsServiceMode()) {
        Q_EMIT goHome();
        return;
    }
    if (hmi::ContextManager* manager = contextManager())
        manager->popContext(nullptr);
    Q_EMIT goServiceHome();
}

void PerformanceTestOnlineResultContext::restartButtonEvent(bool isCuvetteRestart)
{
    disableAllClicks("restartButtonEvent", __LINE__);
    if (hmi::ContextManager* manager = contextManager())
        manager->popContext(nullptr);
    Q_EMIT restart(isCuvetteRestart);
}

} // namespace context
