#include "context/scanquantcolour/OnlineScreenQuantificationContext.h"

#include "context/shared/CContext.h"
#include "context/shared/ContextHelper.h"
#include "context/scanquantcolour/QuantificationResultContext.h"
#include "hmi/ContextManager.h"
#include "methods/MFStepHandle.h"
#include "methods/steps/MF_Calculation.h"
#include "methods/steps/MF_Quantification.h"
#include "methods/steps/MF_WavePath.h"
#include "methods/helper/MethodHelper.h"
#include "translator/UVTranslator.h"

namespace context {

namespace onlinequantification {

const QString kWaiting = QStringLiteral("---");

std::vector<QString> splitEntry(const QString& entry)
{
    const QStringList fields = entry.split(QLatin1Char(','));
    return std::vector<QString>(fields.begin(), fields.end());
}

} // namespace onlinequantification

namespace oqc = onlinequantification;

OnlineScreenQuantificationContext::OnlineScreenQuantificationContext(
    hmi::ContextManager* manager, resource::MethodEditSession methodSession)
    : OnlineScreenPhotometricContext(manager, std::move(methodSession))
{
    prepareResultView();
}

OnlineScreenQuantificationContext::~OnlineScreenQuantificationContext() = default;

bool OnlineScreenQuantificationContext::readResultNames(ResultNames& names)
{
    if (!m_methodSession.isActive())
        return false;
    const auto& method = m_methodSession.getMethod();
    std::shared_ptr<method::MFNode> step;
    MethodHelper::findMFByType(method, method::MF_Calculation::kTypeId, step);
    const method::MFStepHandle<method::MF_Calculation> calculation(step);
    step.reset();
    MethodHelper::findMFByType(method, method::MF_Quantification::kTypeId, step);
    const method::MFStepHandle<method::MF_Quantification> quantification(step);
    if (!calculation.getCopy() || !quantification.getCopy())
        return false;
    const MFQuantificationRecord& q = quantification.getCopy()->getRecord();
    names.calculationType = static_cast<int>(calculation.getCopy()->getRecord().m_calculationType);
    const auto text = [](const std::string& utf8) { return QString::fromStdString(utf8); };
    if (names.calculationType == eCalculationType_formula) {
        const std::pair<const std::string*, const std::string*> fields[] = {
            {&q.m_result_1_name, &q.m_result_1_unit},
            {&q.m_result_2_name, &q.m_result_2_unit},
            {&q.m_result_3_name, &q.m_result_3_unit},
            {&q.m_result_4_name, &q.m_result_4_unit},
        };
        const int count = std::min(static_cast<int>(q.m_resultNum), 4);
        for (int k = 0; k < count; ++k)
            names.results.emplace_back(text(*fields[k].first), text(*fields[k].second));
    } else if (names.calculationType == eCalculationType_curve) {
        names.results.emplace_back(text(q.m_result_curve_name), text(q.m_result_curve_unit));
    }
    return true;
}

void OnlineScreenQuantificationContext::prepareResultView()
{
    if (!m_methodSession.isActive())
        return;
    std::shared_ptr<method::MFNode> step;
    MethodHelper::findMFByType(m_methodSession.getMethod(), method::MF_Quantification::kTypeId, step);
    if (const method::MFStepHandle<method::MF_Quantification> quantification(step); quantification.getCopy())
        m_curveResUnitValue =
            QString::fromStdString(quantification.getCopy()->getRecord().m_result_curve_unit);
    ResultNames names;
    if (!readResultNames(names))
        return;
    // A formula counts its active wavelengths and lamda; a curve shows one
    // measuring wavelength.
    m_nWaveLengthSlots = 2;
    if (names.calculationType == eCalculationType_formula) {
        if (const auto& wavePath = m_wavePathStep.getCopy()) {
            const MFWavePathRecord& wave = wavePath->getRecord();
            for (bool active : {wave.m_wavelength2Active, wave.m_wavelength3Active, wave.m_wavelength4Active,
                                wave.m_wavelength5Active})
                m_nWaveLengthSlots += active ? 1 : 0;
        }
    }
    const auto& tr = translator::UVTranslator::current();
    if (names.calculationType == eCalculationType_formula && names.results.size() >= 2) {
        model::TextRows rows;
        for (const auto& [name, unit] : names.results)
            rows.push_back({name, oqc::kWaiting, oqc::kWaiting});
        m_bSingleResultVisible = false;
        m_resModel = new model::NormalListModel(this, {tr.getNameStr(), tr.getValueStr(), tr.getUnitStr()},
                                                rows, false);
    } else if (names.calculationType == eCalculationType_formula ||
               names.calculationType == eCalculationType_curve) {
        m_bSingleResultVisible = true;
        if (names.results.empty())
            m_singleResultRows.push_back({QString(), oqc::kWaiting, QString()});
        else
            m_singleResultRows.push_back({names.results[0].first, oqc::kWaiting, names.results[0].second});
    }
}

void OnlineScreenQuantificationContext::adaptorCreated(CContext& adaptor, std::uint64_t jobId)
{
    UVContextBase::adaptorCreated(adaptor, jobId);
    connectStepEnd(adaptor);
    connectValues(adaptor, static_cast<void (OnlineScreenPhotometricContext::*)(QVector<QString>)>(
                               &OnlineScreenQuantificationContext::setQuantifcationResults));
}

bool OnlineScreenQuantificationContext::isSingleMeasurementVisible() const
{
    return m_nWaveLengthSlots == 2 || m_bCurveParamMeasure;
}

QString OnlineScreenQuantificationContext::singleResultField(std::size_t k) const
{
    if (m_singleResultRows.empty() || m_singleResultRows.front().size() <= k)
        return QString();
    return m_singleResultRows.front()[k];
}

QString OnlineScreenQuantificationContext::dataPointsMeasAbsorbances() const
{
    return ContextHelper::meanAbsorbanceText(m_pointAbsorbances);
}

void OnlineScreenQuantificationContext::setQuantifcationResults(QVector<QString> results)
{
    m_quantificationResults = results;
    if (m_bSingleResultVisible) {
        // An empty report keeps the row shown.
        if (results.isEmpty())
            return;
        m_singleResultRows.clear();
        m_singleResultRows.push_back(oqc::splitEntry(results.front()));
        return;
    }
    if (m_resModel == nullptr)
        return;
    model::TextRows rows;
    for (const QString& entry : results)
        rows.push_back(oqc::splitEntry(entry));
    m_resModel->updateData(rows);
}

void OnlineScreenQuantificationContext::stopButtonEvent()
{
    if (m_isUserStop)
        return;
    if (m_jobId != 0)
        m_isUserStop = true;
    OnlineScreenPhotometricContext::stopButtonEvent();
}

void OnlineScreenQuantificationContext::goDataPointParamEvent()
{
    if (hmi::ContextManager* manager = contextManager())
        manager->popContext(nullptr);
    Q_EMIT goBackDataPointParam();
}

void OnlineScreenQuantificationContext::cancelDataPointParamEvent()
{
    const QStringList absorbances = m_pointAbsorbances;
    if (hmi::ContextManager* manager = contextManager())
        manager->popContext(nullptr);
    Q_EMIT cancelBackDataPointParam(absorbances);
}

void OnlineScreenQuantificationContext::finishAnalysis(bool bUserStop)
{
    const bool stopped = bUserStop || m_isUserStop;
    // After home or an abort from a popup: home, as the other screens go.
    if (endAnalysisGoesHome(stopped))
        return;
    const bool standard = m_bCurveParamMeasure;
    if (!stopped) {
        if (standard)
            Q_EMIT updateCurveAbsorbance(m_wavelengths[1], m_absorbances[1], m_transmittances[1]);
        openResultScreen(standard);
        return;
    }
    // A failed measurement (its error told) brings no reading: its values
    // say it failed, unless the user's stop came first.
    const auto& tr = translator::UVTranslator::current();
    const QString stopText = analysisFailed() && !m_isUserStop && !m_bUserStop
                                 ? tr.getEResultType_FailStr()
                                 : tr.getEMeasurementStatus_StopStr();
    if (m_methodSession.isActive()) {
        if (standard) {
            if (!m_vecTableRows.empty() && m_vecTableRows.front().size() >= 2)
                m_vecTableRows.front()[1] = stopText;
        } else {
            ResultNames names;
            m_quantificationResults.clear();
            if (readResultNames(names)) {
                for (const auto& [name, unit] : names.results)
                    m_quantificationResults.push_back(name + QLatin1Char(',') + stopText + QLatin1Char(',') +
                                                      unit);
            }
        }
    }
    openResultScreen(standard);
}

void OnlineScreenQuantificationContext::openResultScreen(bool standard)
{
    hmi::ContextManager* manager = contextManager();
    if (manager == nullptr)
        return;
    auto* result = new QuantificationResultContext(manager, m_methodSession, m_vecTableRows,
                                                   m_quantificationResults, standard);
    result->setIsUserStop(m_isUserStop);
    result->setDataPointsConcentration(m_dataPointsConcentration);
    result->setDataPointAbsorbances(m_pointAbsorbances);
    result->setCurveParamMeasureOverwrite(m_bCurveParamMeasureOverwrite);
    connectResultScreen(result);
    connect(result, &QuantificationResultContext::goBackDataPointParam, this,
            &OnlineScreenQuantificationContext::goDataPointParamEvent);
    connect(result, &QuantificationResultContext::cancelBackDataPointParam, this,
            &OnlineScreenQuantificationContext::cancelDataPointParamEvent);
    manager->pushContext(result);
}

} // namespace context
