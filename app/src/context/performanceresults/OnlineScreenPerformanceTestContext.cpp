#include "context/performanceresults/OnlineScreenPerformanceTestContext.h"

#include "context/shared/CContext.h"
#include "context/measurement/ContextInterfaceMeasurePerformanceTest.h"
#include "context/performanceresults/PerformanceTestOnlineResultContext.h"
#include "context/measurement/PreparedContexts.h"
#include "core/datetime.h"
#include "core/decfloat.h"
#include "core/log.h"
#include "core/thread.h"
#include "hmi/ContextManager.h"
#include "methods/JobMessagePayloads.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_Scan.h"
#include "methods/helper/MethodHelper.h"
#include "translator/UVTranslator.h"

#include <QTimer>

#include <cmath>

namespace context {

namespace onlineperformance {

constexpr auto kQueued = Qt::QueuedConnection;
// The step's last reports, queued before its end, reach the page first.
constexpr int kAnalysisEndDelayMs = 100;
const QString kWaiting = QStringLiteral("---");
const QString kGreen = QStringLiteral("Green");
const QString kRed = QStringLiteral("Red");
const QString kUp = QStringLiteral("↑");
const QString kDown = QStringLiteral("↓");

using translator::UVTranslator;

QString text(decfloat value, int decimals)
{
    value.rescale(-decimals);
    return QString::fromStdString(value.toString());
}

decfloat number(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return decfloat(ok && std::isfinite(value) ? value : 0.0);
}

// A text that holds a finite number; "---", "NaN", an empty text do not.
bool isNumber(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

QString stopText() { return UVTranslator::current().getEMeasurementStatus_StopStr(); }
QString passText() { return UVTranslator::current().getColorresultAsbcPassFreeturbidityStr(); }
QString failText() { return UVTranslator::current().getEResultType_FailStr(); }

// Up and down arrows in front of a deviation beyond ±limit.
QString judge(QString& cell, const decfloat& deviation, const decfloat& upper, const decfloat& lower)
{
    if (upper < deviation) {
        cell = kUp + cell;
        return kRed;
    }
    if (deviation < lower) {
        cell = kDown + cell;
        return kRed;
    }
    return kGreen;
}

} // namespace onlineperformance

namespace op = onlineperformance;
using op::UVTranslator;

OnlineScreenPerformanceTestContext::OnlineScreenPerformanceTestContext(hmi::ContextManager* manager,
                                                                       resource::MethodEditSession methodSession)
    : OnlineScreenPhotometricContext(manager, std::move(methodSession), false, true),
      m_timer(new QTimer), m_tick(&core::tick_count_ms)
{
    m_resultTextColor.setRgb(0, 35, 102, 255);
    m_lidClosed = false;
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &OnlineScreenPerformanceTestContext::goOnNextMeasruement);
    if (!m_methodSession.isActive())
        return;
    m_performanceTestStep.assign(methodStep<method::MF_PerformanceTest>(m_methodSession));
    m_chartModel = new brelantismodel::VuvizChartModel(this, false, true);
    const auto& test = m_performanceTestStep.getCopy();
    if (!test)
        return;
    const MFPerformanceTestRecord& record = test->getRecord();
    const auto& wavePath = wavePathStep().getCopy();
    const UVTranslator& tr = UVTranslator::current();
    const std::vector<QString> statusHeader{QString(), QString()};
    const auto wavelengthRange = [&wavePath](double& low, double& high) {
        low = wavePath ? wavePath->getRecord().m_minWavelength.toDouble() : 0.0;
        high = wavePath ? wavePath->getRecord().m_maxWavelength.toDouble() : 0.0;
    };
    const auto shown = [](decfloat value) { return op::text(value, 0); };
    switch (m_analysisType) {
    case 6: {
        if (auto scan = methodStep<method::MF_Scan>(m_methodSession))
            m_nYUnit = static_cast<int>(scan->getRecord().m_unit);
        double low = 0, high = 0;
        wavelengthRange(low, high);
        setYRange(0.7, -0.2, low, high);
        m_limitValue = getLimitValue();
        m_listAllDataChart_model = new model::NormalListModel(
            this,
            {tr.getCommonPeakHeaderStr(), tr.getCommonRefHeaderStr() + QLatin1Char(' ') + tr.getLamdaStr(),
             tr.getLamdaStr(), tr.getCommonDevHeaderStr() + QStringLiteral(" [nm]")},
            m_listAllDataRows, false);
        m_overallStatusRows = {{tr.getLimitStr() + QStringLiteral(" / ") + tr.getStatusStr(),
                                QStringLiteral("± ") + m_limitValue + QStringLiteral(" nm / ---")}};
        m_overallStatusModel = new model::NormalListModel(this, statusHeader, m_overallStatusRows, false);
        break;
    }
    case 7:
        buildReferenceRows(m_referenceRows);
        buildPhotometricLimits(m_limits);
        m_referenceModel = new model::NormalListModel(
            this, {tr.getLamdaStr(), tr.getCommonRefAbsStr(), tr.getCalibrationUncertaintyStr()}, m_referenceRows,
            false);
        m_vecTableRows.clear();
        for (std::size_t i = 0; i < m_referenceRows.size(); ++i)
            m_vecTableRows.push_back({QString::fromStdString(m_wavelengthValues[i].toString()),
                                      i < m_limits.size() ? m_limits[i] : op::kWaiting, op::kWaiting,
                                      op::kWaiting});
        m_resultModel = new model::NormalListModel(
            this, {tr.getLamdaStr(), tr.getLimitStr(), tr.getDisplayAbsorbanceAStr(), tr.getCommonDevHeaderStr()},
            m_vecTableRows, true);
        m_overallStatusRows = {{tr.getStatusStr(), op::kWaiting}};
        m_overallStatusModel = new model::NormalListModel(this, statusHeader, m_overallStatusRows, false);
        break;
    case 8:
    case 10: {
        if (auto photometric = methodStep<method::MF_Photometric>(m_methodSession))
            m_nYUnit = static_cast<int>(photometric->getRecord().m_unit);
        const int interval = record.m_interval > 0 ? record.m_interval : 1;
        m_measureIntervalSec = isTest(8) ? 1 : interval;
        const double readings = isTest(8) ? record.m_duration : record.m_duration / interval;
        if (m_nYUnit == 1)
            setYRange(0.7, -0.2, 0, readings);
        else if (m_nYUnit == 2)
            setYRange(120, -20, 0, readings);
        // Readings are counted: whole numbers on the x axis.
        m_chartModel->setXDecimals(0);
        m_wavelength1DisplayValue = shown(record.m_wavelength1);
        m_resultValue = m_statusValue = op::kWaiting;
        m_limitValue = getLimitValue();
        break;
    }
    case 11: {
        if (auto scan = methodStep<method::MF_Scan>(m_methodSession))
            m_nYUnit = static_cast<int>(scan->getRecord().m_unit);
        double low = 0, high = 0;
        wavelengthRange(low, high);
        setYRange(0.7, -0.2, low, high);
        m_chartModel->setXDecimals(0);
        m_wavelength2DisplayValueVisible = true;
        m_wavelength1DisplayValue = shown(record.m_minWavelength);
        m_wavelength2DisplayValue = shown(record.m_maxWavelength);
        m_resultValue = m_statusValue = op::kWaiting;
        m_limitValue = getLimitValue();
        break;
    }
    case 12:
        m_wavelength1DisplayValue = shown(record.m_wavelength1);
        m_resultValue = m_statusValue = op::kWaiting;
        m_limitValue = getLimitValue();
        break;
    case 13:
        m_vecTableRows.clear();
        m_resultModel = new model::NormalListModel(
            this,
            {tr.getDesiredAbsStr(), tr.getToleranceStr(), tr.getCommonAbsHeaderStr(), tr.getCommonDevHeaderStr()},
            m_vecTableRows, true);
        m_overallStatusRows = {{tr.getStatusStr(), op::kWaiting}};
        m_overallStatusModel = new model::NormalListModel(this, statusHeader, m_overallStatusRows, false);
        break;
    default:
        break;
    }
}

OnlineScreenPerformanceTestContext::~OnlineScreenPerformanceTestContext()
{
    delete m_timer;
    m_timer = nullptr;
    // The report step may still read the chart: it goes under the lock.
    std::lock_guard<std::mutex> lock(m_dataMutex);
    m_chartModel = nullptr;
}

void OnlineScreenPerformanceTestContext::setYRange(double top, double bottom, double xMin, double xMax)
{
    if (m_chartModel == nullptr)
        return;
    m_chartModel->setDefaultYBounds(bottom, top);
    m_chartModel->resetChart();
    {
        auto chart = m_chartModel->lockChart();
        if (auto data = chart->getDataSet("Analog")) {
            qdchart::WorldPort port = data->worldPort();
            port.setXBounds(xMin, xMax);
            port.setYBounds(bottom, top);
            data->setWorldPort(port);
        }
    }
    m_chartModel->signalUpdateView();
}

bool OnlineScreenPerformanceTestContext::singleValueTest() const
{
    return isTest(8) || isTest(10) || isTest(11) || isTest(12);
}

// Hooks and adaptors -----------------------------------------------------------------

void OnlineScreenPerformanceTestContext::onContextPush()
{
    // The page ends the click lock once it has loaded.
    unlistPreparedContext(this);
}

void OnlineScreenPerformanceTestContext::onContextPop()
{
    m_popped = true;
}

void OnlineScreenPerformanceTestContext::adaptorCreated(CContext& adaptor, std::uint64_t jobId)
{
    using S = OnlineScreenPerformanceTestContext;
    UVContextBase::adaptorCreated(adaptor, jobId);
    connect(&adaptor, &CContext::signal_init_wavelength_value, this, &S::init_WaveLength_Value, op::kQueued);
    connect(&adaptor, &CContext::signal_analysis_failed, this, &S::analysis_failed, op::kQueued);
    connect(&adaptor, &CContext::signal_analysis_finished, this, &S::analysis_done, op::kQueued);
    connect(&adaptor, &CContext::signal_results, this, &S::setPerformanceTestResults, op::kQueued);
    connect(&adaptor, &CContext::signal_update_measure_count, this, &S::update_measure_count, op::kQueued);
    connectValueSlots<S>(adaptor);
    if (auto* spectrum = qobject_cast<ContextInterfaceMeasureSpectrum*>(&adaptor)) {
        connect(spectrum, &ContextInterfaceMeasureSpectrum::resetData, this, &S::reset, op::kQueued);
        connect(spectrum, &ContextInterfaceMeasureSpectrum::updateData, this, &S::updateData, op::kQueued);
    }
    if (auto* test = qobject_cast<ContextInterfaceMeasurePerformanceTest*>(&adaptor))
        connect(test, &ContextInterfaceMeasurePerformanceTest::setPeaks, this, &S::setPeaks, op::kQueued);
}

// Texts ---------------------------------------------------------------------------

QString OnlineScreenPerformanceTestContext::pageTitle() const
{
    return performanceTestTitle(methodId(), m_analysisType, m_performanceTestStep.getCopy());
}

QString OnlineScreenPerformanceTestContext::getYUnit() const
{
    if (m_nYUnit == 1)
        return UVTranslator::current().getEUnit_absorbanceStr();
    if (m_nYUnit == 2)
        return UVTranslator::current().getEUnit_transmittanceStr();
    return QString();
}

QString OnlineScreenPerformanceTestContext::nivoraTipText() const
{
    const std::string& id = methodId();
    const QString prefix = id == "D01"   ? QStringLiteral("445/")
                           : id == "D02" ? QStringLiteral("525/")
                           : id == "D03" ? QStringLiteral("690/")
                                         : QString();
    if (m_nivoraMeasureTabIndex >= 2 && m_nivoraMeasureTabIndex <= 4)
        return prefix + QString::number(m_nivoraMeasureTabIndex);
    return QString();
}

QString OnlineScreenPerformanceTestContext::getLimitValue() const
{
    const auto& test = m_performanceTestStep.getCopy();
    if (!test)
        return QStringLiteral("0");
    const MFPerformanceTestRecord& record = test->getRecord();
    switch (m_analysisType) {
    case 6:
        return op::text(decfloat("1.5") + record.m_calibrationUncertainty1, 2);
    case 8:
    case 10:
    case 12:
        if (record.m_unit == ePerformanceTestUnit_Absorbance)
            return op::text(record.m_limitA, 4);
        if (record.m_unit == ePerformanceTestUnit_Transmission)
            return op::text(record.m_limitT, 2);
        return QStringLiteral("0");
    case 11:
        return op::text(record.m_limitA, 4);
    default:
        CORE_LOG(ALWAYS, core::log::kLevelAny, "OnlineScreenPerformanceTestContext::getLimitValue error\n");
        return QStringLiteral("0");
    }
}

QString OnlineScreenPerformanceTestContext::limitValue() const
{
    const auto& test = m_performanceTestStep.getCopy();
    if (test && test->getRecord().m_unit != ePerformanceTestUnit_Absorbance && !isTest(12))
        return m_limitValue + QStringLiteral(" %");
    return m_limitValue;
}

// Tables --------------------------------------------------------------------------

void OnlineScreenPerformanceTestContext::buildReferenceRows(Rows& rows)
{
    const auto& test = m_performanceTestStep.getCopy();
    if (!test)
        return;
    const MFPerformanceTestRecord& r = test->getRecord();
    const std::pair<bool, const decfloat*> wavelengths[] = {{r.m_wavelength1Active, &r.m_wavelength1},
                                                            {r.m_wavelength2Active, &r.m_wavelength2},
                                                            {r.m_wavelength3Active, &r.m_wavelength3},
                                                            {r.m_wavelength4Active, &r.m_wavelength4},
                                                            {r.m_wavelength5Active, &r.m_wavelength5}};
    const decfloat* absorbances[] = {&r.m_refAbsorbance1, &r.m_refAbsorbance2, &r.m_refAbsorbance3,
                                     &r.m_refAbsorbance4, &r.m_refAbsorbance5};
    const decfloat* uncertainties[] = {&r.m_calibrationUncertainty1, &r.m_calibrationUncertainty2,
                                       &r.m_calibrationUncertainty3, &r.m_calibrationUncertainty4,
                                       &r.m_calibrationUncertainty5};
    for (int k = 0; k < 5; ++k) {
        if (!wavelengths[k].first)
            continue;
        decfloat wavelength = *wavelengths[k].second;
        wavelength.rescale(-1);
        m_wavelengthValues.push_back(wavelength);
        rows.push_back({QString::fromStdString(wavelength.toString()), op::text(*absorbances[k], 4),
                        op::text(*uncertainties[k], 4)});
    }
}

void OnlineScreenPerformanceTestContext::buildPhotometricLimits(std::vector<QString>& limits) const
{
    const auto& test = m_performanceTestStep.getCopy();
    if (!test)
        return;
    const MFPerformanceTestRecord& r = test->getRecord();
    const bool active[] = {r.m_wavelength1Active, r.m_wavelength2Active, r.m_wavelength3Active,
                           r.m_wavelength4Active, r.m_wavelength5Active};
    const decfloat absorbances[] = {r.m_refAbsorbance1, r.m_refAbsorbance2, r.m_refAbsorbance3, r.m_refAbsorbance4,
                                    r.m_refAbsorbance5};
    const decfloat uncertainties[] = {r.m_calibrationUncertainty1, r.m_calibrationUncertainty2,
                                      r.m_calibrationUncertainty3, r.m_calibrationUncertainty4,
                                      r.m_calibrationUncertainty5};
    for (int k = 0; k < 5; ++k) {
        if (!active[k])
            continue;
        decfloat level = absorbances[k];
        const decfloat tolerance = MethodHelper::getPhotometricTolerance(level);
        limits.push_back(QStringLiteral("±") + op::text(tolerance + uncertainties[k], 4));
    }
}

void OnlineScreenPerformanceTestContext::initTable(const Rows& rows)
{
    if (m_measurementType == 1 && isTest(13)) {
        initNivoraRows();
        return;
    }
    if (m_measurementType == 1) {
        for (std::size_t k = 0; k < m_wavelengths.size() && k < rows.size(); ++k)
            if (!rows[k].empty())
                m_wavelengths[k] = rows[k][0];
        setAllValues(op::kWaiting);
        updateMeasureData(m_vecTableRows);
        if (isLamdaVisible() && m_nWaveLengthSlots > 2 && m_resultModel != nullptr) {
            m_resultModel->setRowStyle(0, model::RowPropertiesModel::Highlighted1);
            m_resultModel->setHighlightFirstRow(true);
        }
        return;
    }
    const auto& test = m_performanceTestStep.getCopy();
    if (m_measurementType != 2 || !isTest(6) || !test)
        return;
    const MFPerformanceTestRecord& r = test->getRecord();
    const std::pair<bool, const decfloat*> wavelengths[] = {
        {r.m_wavelength1Active, &r.m_wavelength1}, {r.m_wavelength2Active, &r.m_wavelength2},
        {r.m_wavelength3Active, &r.m_wavelength3}, {r.m_wavelength4Active, &r.m_wavelength4},
        {r.m_wavelength5Active, &r.m_wavelength5}, {r.m_wavelength6Active, &r.m_wavelength6},
        {r.m_wavelength7Active, &r.m_wavelength7}, {r.m_wavelength8Active, &r.m_wavelength8},
        {r.m_wavelength9Active, &r.m_wavelength9}, {r.m_wavelength10Active, &r.m_wavelength10}};
    for (int i = 0; i < 10; ++i) {
        if (!wavelengths[i].first)
            continue;
        m_listAllDataRows.push_back(
            {QString::number(i + 1), op::text(*wavelengths[i].second, 2), op::kWaiting, op::kWaiting});
        m_wavelengthValues.push_back(*wavelengths[i].second);
    }
    if (m_listAllDataChart_model != nullptr)
        m_listAllDataChart_model->updateData(m_listAllDataRows);
}

void OnlineScreenPerformanceTestContext::initNivoraRows()
{
    const auto& test = m_performanceTestStep.getCopy();
    if (!test)
        return;
    const MFPerformanceTestRecord& r = test->getRecord();
    const decfloat absorbances[] = {r.m_refAbsorbance1, r.m_refAbsorbance2, r.m_refAbsorbance3, r.m_refAbsorbance4};
    const decfloat uncertainties[] = {r.m_calibrationUncertainty1, r.m_calibrationUncertainty2,
                                      r.m_calibrationUncertainty3, r.m_calibrationUncertainty4};
    for (int k = 0; k < 4; ++k)
        m_vecTableRows.push_back({op::text(absorbances[k], 3), QStringLiteral("±") + op::text(uncertainties[k], 3),
                                  op::kWaiting, op::kWaiting});
    if (m_resultModel != nullptr)
        m_resultModel->updateData(m_vecTableRows);
}

void OnlineScreenPerformanceTestContext::updateMeasureData(Rows& rows)
{
    if (!isLamdaVisible()) {
        if (m_nUnit == 1 || m_nUnit == 2) {
            Rows built;
            for (int k = 1; k <= 5; ++k) {
                const QString& value = m_nUnit == 1 ? m_absorbances[k] : m_transmittances[k];
                if (m_nUnit == 1 && isTest(7)) {
                    const std::size_t limit = static_cast<std::size_t>(k - 1);
                    built.push_back({m_wavelengths[k], limit < m_limits.size() ? m_limits[limit] : op::kWaiting,
                                     value, op::kWaiting});
                } else {
                    built.push_back({m_wavelengths[k], value});
                }
            }
            rows = std::move(built);
        } else {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "OnlineScreenPerformanceTestContext::updateMeasureData error\n");
        }
    }
    for (int surplus = 6 - m_nWaveLengthSlots; surplus > 0 && !rows.empty(); --surplus)
        rows.pop_back();
}

void OnlineScreenPerformanceTestContext::refreshResults()
{
    if (m_resultModel != nullptr)
        m_resultModel->updateData(m_vecTableRows);
}

void OnlineScreenPerformanceTestContext::valueReset()
{
    if (isTest(12)) {
        m_resultValue = m_statusValue = op::kWaiting;
        Q_EMIT resultValueChanged();
        Q_EMIT statusValueChanged();
        return;
    }
    setAllValues(op::kWaiting);
    updateMeasureData(m_vecTableRows);
    if (isTest(7))
        refreshResults();
    else if (m_model != nullptr)
        m_model->updateData(m_vecTableRows);
}

// Chart ---------------------------------------------------------------------------

void OnlineScreenPerformanceTestContext::updateData(QString waveLength, QString value)
{
    std::lock_guard<std::mutex> lock(m_dataMutex);
    if (m_chartModel != nullptr && (m_nYUnit == 1 || m_nYUnit == 2))
        m_chartModel->updateData(waveLength, value, m_nYUnit);
}

void OnlineScreenPerformanceTestContext::stop()
{
    if (m_chartModel != nullptr && m_chartModel->replayRunning())
        m_chartModel->stopReplay();
}

void OnlineScreenPerformanceTestContext::reset()
{
    m_measCount = 0;
    m_vecTableRows.clear();
    if (m_chartModel == nullptr)
        return;
    stop();
    std::lock_guard<std::mutex> lock(m_dataMutex);
    // Keeps the x range the constructor set; the y range goes back to its
    // defaults.
    qdchart::WorldPort port;
    {
        auto chart = m_chartModel->lockChart();
        if (auto data = chart->getDataSet("Analog"))
            port = data->worldPort();
    }
    m_chartModel->resetChart();
    auto chart = m_chartModel->lockChart();
    if (auto data = chart->getDataSet("Analog")) {
        port.setYBounds(m_chartModel->yMinimum(), m_chartModel->yMaximum());
        data->setWorldPort(port);
    }
}

qdchart::WorldPort OnlineScreenPerformanceTestContext::getChartWorldPort() const
{
    qdchart::WorldPort port;
    std::vector<qdchart::WorldPoint> points;
    spectrumChart(port, points);
    return port;
}

std::vector<std::pair<double, double>> OnlineScreenPerformanceTestContext::getChartPoints() const
{
    qdchart::WorldPort port;
    std::vector<qdchart::WorldPoint> points;
    spectrumChart(port, points);
    std::vector<std::pair<double, double>> pairs;
    pairs.reserve(points.size());
    for (const auto& point : points)
        pairs.emplace_back(point.x, point.y);
    return pairs;
}

bool OnlineScreenPerformanceTestContext::spectrumChart(qdchart::WorldPort& port,
                                                       std::vector<qdchart::WorldPoint>& points) const
{
    std::lock_guard<std::mutex> lock(m_dataMutex);
    if (m_chartModel == nullptr)
        return false;
    points = m_chartModel->shownPoints();
    port = m_chartModel->worldPort();
    return true;
}

void OnlineScreenPerformanceTestContext::addChartPoint(const QString& value)
{
    updateDataWithMeasurementCount(QString::number(m_measCount), value);
}

// Values --------------------------------------------------------------------------

void OnlineScreenPerformanceTestContext::init_WaveLength_Value(QVector<int>)
{
    if (pacedTest()) {
        if (m_chartModel != nullptr)
            reset();
        return;
    }
    if (!isTest(13))
        valueReset();
}

void OnlineScreenPerformanceTestContext::setWaveLength1_A_Value(QString value)
{
    if (isTest(13)) {
        if (m_measCount > 2) {
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "OnlineScreenPerformanceTestContext::setWaveLength1_A_Value m_measCount=%d\n", m_measCount);
            m_measCount = 3;
        }
        if (m_nWaveLengthSlots == 2)
            setStopButtonEnable(false);
        if (m_measCount >= 0 && static_cast<std::size_t>(m_measCount) < m_vecTableRows.size() &&
            m_vecTableRows[m_measCount].size() > 2)
            m_vecTableRows[m_measCount][2] = op::text(op::number(value), 3);
        refreshResults();
        ++m_measCount;
        return;
    }
    ++m_measCount;
    if (isTest(7)) {
        if (value == m_absorbances[1])
            return;
        m_absorbances[1] = value;
        if (m_nWaveLengthSlots == 2)
            setStopButtonEnable(false);
        updateMeasureData(m_vecTableRows);
        refreshResults();
        return;
    }
    if (isTest(12)) {
        if (m_nWaveLengthSlots == 2)
            setStopButtonEnable(false);
        return;
    }
    addChartPoint(value);
    if (value == m_absorbances[1])
        return;
    m_absorbances[1] = value;
    updateMeasureData(m_vecTableRows);
    if (isSingleMeasurementVisible())
        Q_EMIT waveLength1_A_ValueChanged();
    else
        refreshResults();
}

void OnlineScreenPerformanceTestContext::setWaveLength1_T_Value(QString value)
{
    if (pacedTest()) {
        ++m_measCount;
        addChartPoint(value);
        return;
    }
    if (isTest(12)) {
        setResultValue(value);
        Q_EMIT resultValueChanged();
        if (m_nWaveLengthSlots == 2)
            setStopButtonEnable(false);
        return;
    }
    if (value == m_transmittances[1])
        return;
    m_transmittances[1] = value;
    if (m_nWaveLengthSlots == 2)
        setStopButtonEnable(false);
    updateMeasureData(m_vecTableRows);
    if (isSingleMeasurementVisible())
        Q_EMIT waveLength1_T_ValueChanged();
    else
        refreshResults();
}

void OnlineScreenPerformanceTestContext::setLaterValue(Quantity quantity, int index, const QString& value)
{
    Texts& held = quantity == kAbsorbance ? m_absorbances : m_transmittances;
    if (held[index] == value)
        return;
    held[index] = value;
    if (m_nWaveLengthSlots == index + 1)
        setStopButtonEnable(false);
    if (quantity == kTransmittance && isSingleMeasurementVisible()) {
        emitValueChanged(quantity, index);
        return;
    }
    updateMeasureData(m_vecTableRows);
    refreshResults();
}

// Results -------------------------------------------------------------------------

void OnlineScreenPerformanceTestContext::setPerformanceTestResults(QVector<QString> results)
{
    m_performanceTestResults = results;
    const bool passed = !results.isEmpty() && results.back() == QLatin1String("Passed");
    const QString verdict = passed ? op::passText() : op::failText();
    // Entries past the table are ignored; rows without one keep "---".
    const int entries = results.isEmpty() ? 0 : results.size() - 1;
    switch (m_analysisType) {
    case 6:
        for (int i = 0; i < entries && static_cast<std::size_t>(i) < m_listAllDataRows.size(); ++i) {
            auto& row = m_listAllDataRows[i];
            if (row.size() < 4)
                continue;
            const QStringList parts = results[i].split(QLatin1Char(','));
            row[2] = parts.value(0);
            if (parts.size() > 1)
                row[3] = parts.value(1);
        }
        if (!m_overallStatusRows.empty() && m_overallStatusRows[0].size() > 1)
            m_overallStatusRows[0][1] = QStringLiteral("±") + m_limitValue + QStringLiteral("nm/") + verdict;
        break;
    case 7:
    case 13:
        for (int i = 0; i < entries && static_cast<std::size_t>(i) < m_vecTableRows.size(); ++i)
            if (m_vecTableRows[i].size() > 3)
                m_vecTableRows[i][3] = results[i];
        if (!m_overallStatusRows.empty() && m_overallStatusRows[0].size() > 1)
            m_overallStatusRows[0][1] = verdict;
        break;
    case 8:
    case 10:
    case 11:
    case 12:
        m_resultValue = results.value(0, op::kWaiting);
        m_statusValue = results.size() > 1 && results[1] == QLatin1String("Passed") ? op::passText()
                                                                                    : op::failText();
        break;
    default:
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "OnlineScreenPerformanceTestContext::setPerformanceTestResults error\n");
        return;
    }
    doUIResultOperation();
    if (m_bStopPressed)
        return;
    if (isTest(6)) {
        if (m_listAllDataChart_model != nullptr)
            m_listAllDataChart_model->updateDataForTervalinResult(m_listAllDataRows);
    } else if (isTest(7) || isTest(13)) {
        if (m_resultModel != nullptr)
            m_resultModel->updateDataForTervalinResult(m_vecTableRows);
    } else {
        Q_EMIT resultValueChanged();
        Q_EMIT statusValueChanged();
        Q_EMIT resultTextColorChanged();
        return;
    }
    if (m_overallStatusModel != nullptr)
        m_overallStatusModel->updateData(m_overallStatusRows);
}

void OnlineScreenPerformanceTestContext::doUIResultOperation()
{
    if (m_bStopPressed) {
        m_statusValue = op::kWaiting;
        return;
    }
    const auto& test = m_performanceTestStep.getCopy();
    switch (m_analysisType) {
    case 6: {
        const decfloat upper = decfloat("1.5") + (test ? test->getRecord().m_calibrationUncertainty1 : decfloat(0.0));
        const decfloat lower = decfloat(0.0) - upper;
        for (auto& row : m_listAllDataRows) {
            if (row.size() < 4)
                continue;
            // A missing peak is never a pass.
            if (!op::isNumber(row[2]) || op::number(row[2]) == decfloat(0.0)) {
                row[2] = QStringLiteral("NaN");
                row[3] = QStringLiteral(">2.50");
                row.push_back(op::kRed);
            } else if (!op::isNumber(row[3])) {
                row.push_back(op::kRed);
            } else {
                row.push_back(op::judge(row[3], op::number(row[3]), upper, lower));
            }
        }
        break;
    }
    case 7:
    case 13:
        for (auto& row : m_vecTableRows) {
            if (row.size() < 4)
                continue;
            QString limitText = row[1];
            limitText.remove(QStringLiteral("±"));
            const decfloat upper = op::number(op::text(op::number(limitText), isTest(7) ? 4 : 3));
            const decfloat lower = decfloat(0.0) - upper;
            if (!op::isNumber(row[3]))
                row.push_back(op::kRed);
            else
                row.push_back(op::judge(row[3], op::number(row[3]), upper, lower));
        }
        break;
    case 8:
    case 11:
    case 12:
        if (!op::isNumber(m_resultValue)) {
            m_resultTextColor = Qt::red;
        } else if (op::number(m_limitValue) < op::number(m_resultValue)) {
            m_resultValue = op::kUp + m_resultValue;
            m_resultTextColor = Qt::red;
        } else {
            m_resultTextColor = Qt::green;
        }
        break;
    case 10: {
        if (!op::isNumber(m_resultValue)) {
            m_resultTextColor = Qt::red;
            break;
        }
        const decfloat value = op::number(m_resultValue);
        decfloat size = abs(value);
        QString shown = m_nYUnit == 1   ? op::text(size, 4)
                        : m_nYUnit == 2 ? op::text(size, 2)
                                        : QString::fromStdString(size.toString());
        if (op::number(m_limitValue) < size) {
            m_resultValue = value < decfloat(0.0)   ? op::kDown + shown
                            : decfloat(0.0) < value ? op::kUp + shown
                                                    : m_resultValue;
            m_resultTextColor = Qt::red;
        } else {
            m_resultValue = shown;
            m_resultTextColor = Qt::green;
        }
        break;
    }
    default:
        break;
    }
}

// Measurement flow ----------------------------------------------------------------

void OnlineScreenPerformanceTestContext::markMeasurementStart()
{
    if (pacedTest())
        m_measureStartTick = now();
}

void OnlineScreenPerformanceTestContext::sendMeasurementStart()
{
    sendJobMessage(method::JobMessageMeasurementStart::kMessageId,
                   std::make_shared<method::JobMessageMeasurementStart>());
}

void OnlineScreenPerformanceTestContext::startButtonEvent()
{
    if (m_jobId == 0)
        return;
    if (isTest(13)) {
        m_record_measurementCountWhenStart = std::min(m_record_measurementCountWhenStart + 1, 4);
        setIsShowPrompt(false);
        sendMeasurementStart();
        return;
    }
    setIsShowPrompt(false);
    sendJobMessage(method::JobMessageBlankDone::kMessageId, std::make_shared<method::JobMessageBlankDone>());
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "OnlineScreenPerformanceTestContext::startButtonEvent 2 JOB_MESSAGE_CONTINUE_METHOD m_jobId=%d\n",
             static_cast<int>(jobId()));
}

void OnlineScreenPerformanceTestContext::measurement_done(TUInt8 measurementIndex)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "OnlineScreenPerformanceTestContext::measurement_done measurementIndex %d",
             static_cast<int>(measurementIndex));
    if (isTest(13)) {
        if (m_nivoraMeasureTabIndex == measurementIndex)
            ++m_nivoraMeasureTabIndex;
        setIsShowPrompt(true);
        return;
    }
    if (!pacedTest()) {
        goOnNextMeasruement();
        return;
    }
    const std::uint32_t current = now();
    const std::uint32_t elapsed = m_measureStartTick < current ? current - m_measureStartTick : 0;
    const std::uint32_t interval = 1000u * static_cast<std::uint32_t>(std::max(m_measureIntervalSec, 1));
    if (elapsed >= interval)
        goOnNextMeasruement();
    else if (m_timer != nullptr)
        m_timer->start(static_cast<int>(interval - elapsed));
}

void OnlineScreenPerformanceTestContext::goOnNextMeasruement()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "OnlineScreenPerformanceTestContext::goOnNextMeasruement\n");
    if (pacedTest())
        m_measureStartTick = now();
    if (m_timer != nullptr)
        m_timer->stop();
    sendMeasurementStart();
}

bool OnlineScreenPerformanceTestContext::timerActive() const
{
    return m_timer != nullptr && m_timer->isActive();
}

int OnlineScreenPerformanceTestContext::timerInterval() const
{
    return m_timer != nullptr ? m_timer->interval() : 0;
}

void OnlineScreenPerformanceTestContext::update_measure_count(int result_size)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "OnlineScreenPerformanceTestContext::update_measure_count result_size(from 0) %d", result_size);
    for (int i = std::max(result_size, 0); i <= 3 && static_cast<std::size_t>(i) < m_vecTableRows.size(); ++i)
        if (m_vecTableRows[i].size() > 2)
            m_vecTableRows[i][2] = op::kWaiting;
    refreshResults();
    m_measCount = result_size;
    m_nivoraMeasureTabIndex = result_size + 1;
    m_record_measurementCountWhenStart = result_size + 1;
}

// Stop, home, end -----------------------------------------------------------------

void OnlineScreenPerformanceTestContext::markStop()
{
    const auto markFirstWaiting = [](Rows& rows) {
        for (auto& row : rows)
            if (row.size() > 2 && row[2] == op::kWaiting) {
                row[2] = op::stopText();
                return;
            }
    };
    const auto clearOverall = [this] {
        if (!m_overallStatusRows.empty() && m_overallStatusRows[0].size() > 1)
            m_overallStatusRows[0][1] = op::kWaiting;
    };
    if (isTest(6)) {
        markFirstWaiting(m_listAllDataRows);
        clearOverall();
    } else if (isTest(7) || isTest(13)) {
        markFirstWaiting(m_vecTableRows);
        clearOverall();
    } else if (singleValueTest()) {
        m_resultValue = op::stopText();
        m_statusValue = op::kWaiting;
    }
}

void OnlineScreenPerformanceTestContext::markNivoraStop(const QString& mark)
{
    const int n = m_record_measurementCountWhenStart;
    if (n < 1 || n > 4)
        return;
    m_nivoraMeasureTabIndex = n;
    for (int i = n - 1; i <= 3 && static_cast<std::size_t>(i) < m_vecTableRows.size(); ++i)
        if (m_vecTableRows[i].size() > 2)
            m_vecTableRows[i][2] = i == n - 1 ? mark : op::kWaiting;
}

void OnlineScreenPerformanceTestContext::stopButtonEvent()
{
    if (m_bStopPressed)
        return;
    m_record_measurementCountWhenStop = m_measCount;
    m_bStopPressed = true;
    m_bUserStop = true;
    if (m_jobId == 0)
        return;
    markStop();
    CORE_LOG(ALWAYS, core::log::kLevelAny, "OnlineScreenPerformanceTestContext::stopButtonEvent\n");
    sendJobMessage(method::JobMessageUserStop::kMessageId, std::make_shared<method::JobMessageUserStop>());
}

void OnlineScreenPerformanceTestContext::goHomeButtonEvent()
{
    m_bGoHome = true;
    // Without a job nothing will end the analysis: home at once.
    if (!sendJobMessage(method::JobMessageUserStop::kMessageId, std::make_shared<method::JobMessageUserStop>()))
        jobMessageNotDelivered(method::JobMessageUserStop::kMessageId);
}

void OnlineScreenPerformanceTestContext::goBackServiceHomeEvent()
{
    if (hmi::ContextManager* manager = contextManager())
        manager->popContext(nullptr);
    Q_EMIT goServiceHome();
}

void OnlineScreenPerformanceTestContext::analysis_done(bool bUserStop)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "OnlineScreenPerformanceTestContext::analysis_done m_record_measurementCountWhenStart=%d "
             "m_record_measurementCountWhenStop=%d\n",
             m_record_measurementCountWhenStart, m_record_measurementCountWhenStop);
    if (m_analysisEnded)
        return;
    m_analysisEnded = true;
    QTimer::singleShot(op::kAnalysisEndDelayMs, this, [this, bUserStop] { finishAnalysis(bUserStop); });
}

void OnlineScreenPerformanceTestContext::finishAnalysis(bool bUserStop)
{
    setIsWaittingShow(false);
    if (bUserStop) {
        m_jobId = 0;
    } else if (m_analysisType >= 6 && m_analysisType <= 13 && !isTest(9) && !getIsServiceMode()) {
        if (const auto& test = m_performanceTestStep.getCopy()) {
            test->getRecord().m_lastPerformedTime = core::datetime().toString();
            if (m_performanceTestStep.commit())
                m_methodSession.commit();
        }
    }
    if (m_bGoHome) {
        setIsWaittingShow(false);
        Q_EMIT goHome();
        return;
    }
    if (m_userStopped) {
        if (getIsServiceMode() && bUserStop)
            goBackServiceHomeEvent();
        else
            Q_EMIT goHome();
        return;
    }
    if (getIsServiceMode() && bUserStop) {
        goBackServiceHomeEvent();
        return;
    }
    // A reading the cell's answer failed (its error told) judges nothing:
    // the test failed.
    const bool failed = analysisFailed() && !m_bStopPressed;
    if (!getIsServiceMode() && isTest(13) && bUserStop)
        markNivoraStop(failed ? op::failText() : op::stopText());
    if (failed) {
        // The refused answer's values stand nowhere: the accuracy tests
        // measure all their wavelengths in that one answer.
        for (Rows* rows : {isTest(7) ? &m_vecTableRows : nullptr, isTest(6) ? &m_listAllDataRows : nullptr})
            for (std::size_t i = 0; rows != nullptr && i < rows->size(); ++i)
                for (std::size_t cell = 2; cell < (*rows)[i].size() && cell < 4; ++cell)
                    (*rows)[i][cell] = op::kWaiting;
        m_statusValue = op::failText();
        if (!m_overallStatusRows.empty() && m_overallStatusRows[0].size() > 1)
            m_overallStatusRows[0][1] = op::failText();
    }
    pushResultScreen();
}

void OnlineScreenPerformanceTestContext::pushResultScreen()
{
    hmi::ContextManager* manager = contextManager();
    if (manager == nullptr)
        return;
    qdchart::WorldPort port;
    std::vector<qdchart::WorldPoint> points;
    spectrumChart(port, points);
    PerformanceTestOnlineResultContext* result = nullptr;
    if (m_measurementType == 1)
        result = new PerformanceTestOnlineResultContext(manager, m_methodSession, m_vecTableRows, points, port);
    else
        result = new PerformanceTestOnlineResultContext(manager, m_methodSession, points, port, m_peaks);
    result->setIsServiceMode(getIsServiceMode());
    if (m_bStopPressed)
        result->setMeasurementStop();
    switch (m_analysisType) {
    case 6:
        result->setResultModel(m_listAllDataRows);
        result->setOverallStatusModel(m_overallStatusRows);
        break;
    case 7:
        result->setReferenceModel(m_referenceRows);
        result->setResultModel(m_vecTableRows);
        result->setOverallStatusModel(m_overallStatusRows);
        break;
    case 8:
    case 10:
    case 11:
    case 12:
        result->setSingleResult(m_wavelength1DisplayValue, m_wavelength2DisplayValue, m_limitValue, m_resultValue,
                                m_statusValue, m_resultTextColor);
        break;
    case 13:
        result->setResultModel(m_vecTableRows);
        result->setOverallStatusModel(m_overallStatusRows);
        break;
    default:
        break;
    }
    connect(result, &UVContextBase::goHome, this, &UVContextBase::goHome);
    connect(result, qOverload<bool>(&UVContextBase::restart), this,
            qOverload<bool>(&UVContextBase::restartButtonEvent));
    connect(result, &PerformanceTestOnlineResultContext::goServiceHome, this,
            &OnlineScreenPerformanceTestContext::goBackServiceHomeEvent);
    manager->pushContext(result);
}

} // namespace context
