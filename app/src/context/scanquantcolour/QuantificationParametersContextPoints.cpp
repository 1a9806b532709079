// The quantification screen's pages and its calibration standards: the page
// stack, the standards' table and stored texts, the curve fit and the graph.

#include "brelantismodel/ChartSensorAdjustmentModel.h"
#include "context/parameters/ParameterFields.h"
#include "context/scanquantcolour/QuantificationParametersContext.h"
#include "context/shared/ContextHelper.h"
#include "core/log.h"
#include "hmi/ContextManager.h"
#include "methods/steps/Readings.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"
#include "util/NonTranslationStr.h"
#include "util/calc/CurveFitting.h"
#include "util/calc/NumberFormatting.h"

#include <cmath>

namespace context {

namespace quantificationpoints_detail {

using translator::UVTranslator;
using QuantRecord = MFQuantificationRecord;

std::string QuantRecord::*const kStoredPoints[] = {
    &QuantRecord::m_datapoint_1,  &QuantRecord::m_datapoint_2,  &QuantRecord::m_datapoint_3,
    &QuantRecord::m_datapoint_4,  &QuantRecord::m_datapoint_5,  &QuantRecord::m_datapoint_6,
    &QuantRecord::m_datapoint_7,  &QuantRecord::m_datapoint_8,  &QuantRecord::m_datapoint_9,
    &QuantRecord::m_datapoint_10, &QuantRecord::m_datapoint_11, &QuantRecord::m_datapoint_12,
    &QuantRecord::m_datapoint_13, &QuantRecord::m_datapoint_14, &QuantRecord::m_datapoint_15,
    &QuantRecord::m_datapoint_16, &QuantRecord::m_datapoint_17, &QuantRecord::m_datapoint_18,
    &QuantRecord::m_datapoint_19, &QuantRecord::m_datapoint_20, &QuantRecord::m_datapoint_21,
    &QuantRecord::m_datapoint_22, &QuantRecord::m_datapoint_23, &QuantRecord::m_datapoint_24,
    &QuantRecord::m_datapoint_25};
constexpr int kMaxPoints = 25;

QStringList readingsOf(const QString& joined)
{
    return joined.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// The standard has a reading that is a number.
bool measured(const QString& joined)
{
    return ContextHelper::readingCount(readingsOf(joined)) > 0;
}

// The standards as the curve's fit and its check take them: the
// concentration to 5 decimals, the readings that are numbers.
method::readings::CurveStandards curveStandards(const QuantificationDataPointTable& points)
{
    method::readings::CurveStandards standards;
    for (const auto& point : points) {
        std::vector<std::string> readings;
        for (const QString& reading : readingsOf(point.second))
            readings.push_back(reading.toStdString());
        standards.add(rescaled(decfloat(point.first.toDouble()), -5), readings);
    }
    return standards;
}

// A formatted coefficient of the curve's formula.
QString coefficientText(const decfloat& value)
{
    std::string text;
    util::calc::formatScientific(text, value, 3);
    return QString::fromStdString(text);
}

} // namespace quantificationpoints_detail

using namespace quantificationpoints_detail;

// Pages ----------------------------------------------------------------------------

void QuantificationParametersContext::openPage(const QString& page)
{
    m_returnPage = m_pageName;
    m_pageName = page;
    if (contextManager() != nullptr)
        Q_EMIT contextManager()->pushPage(page, this);
}

void QuantificationParametersContext::closePage(const QString& returnTo)
{
    m_pageName = returnTo;
    if (contextManager() != nullptr)
        Q_EMIT contextManager()->popPage();
}

void QuantificationParametersContext::rowClicked(int index)
{
    m_listIndex = index;
    if (m_pageName == QLatin1String(kLamadaListPage)) {
        goSetLamadaParam();
    } else if (m_pageName == QLatin1String(kAuxListPage)) {
        const int factor = auxOfRow(index);
        if (factor >= 0)
            m_shwoAuxValueIndex = factor;
        else if (index == 1)
            m_shwoAuxValueIndex = 1;
        goSetLAuxValuesParam();
    } else if (m_pageName == QLatin1String(kResultsListPage)) {
        goSetResultsParam();
    } else if (m_pageName == QLatin1String(kDataPointsListPage)) {
        auto entry = m_mapDataPoints.begin();
        for (int row = 0; row < index && entry != m_mapDataPoints.end(); ++row)
            ++entry;
        if (index >= 0 && entry != m_mapDataPoints.end()) {
            m_strPointConcentration = entry->first;
            // A stored text that is no number (an older store's) is no reading.
            m_strPointAbsorbances.clear();
            for (const QString& reading : readingsOf(entry->second))
                if (ContextHelper::readingCount({reading}) > 0)
                    m_strPointAbsorbances.append(reading);
            m_nPointMeasurements = m_strPointAbsorbances.size();
        }
        goSetDataPointsParam();
    }
}

void QuantificationParametersContext::goBackButtonEvent()
{
    if (m_bBusy || runningJobId() != 0 || startPending())
        return;
    if (m_pageName == QLatin1String(kPage)) {
        if (contextManager() != nullptr)
            contextManager()->popContext(nullptr);
        Q_EMIT goBack();
    } else if (m_pageName == QLatin1String(kDataPointsListPage)) {
        bool missing = false;
        for (const auto& point : m_mapDataPoints)
            missing = missing || !measured(point.second);
        if (!missing) {
            leaveDataPointsList();
            return;
        }
        const UVTranslator& tr = UVTranslator::current();
        showPopup(1, 2, tr.getPopupabsobancesmissingtitleStr(), tr.getPopupabsobancesmissingcontentStr(),
                  [this](int answer) {
                      if (answer == 13)
                          leaveDataPointsList();
                  });
    } else if (m_pageName == QLatin1String(kAuxListPage) || m_pageName == QLatin1String(kLamadaListPage) ||
               m_pageName == QLatin1String(kResultsListPage)) {
        closePage(QString::fromLatin1(kPage));
    } else {
        closePage(m_returnPage);
    }
}

void QuantificationParametersContext::leaveDataPointsList()
{
    calculateCurve();
    restoreSampleIdAndBackgroundCorr();
    setup::SystemInfo::instance()->m_isQuantificationScreenActive = false;
    closePage(QString::fromLatin1(kPage));
}

void QuantificationParametersContext::suspendSampleIdAndBackgroundCorr()
{
    if (m_pageName != QLatin1String(kPage) || !m_sampleHandle.getCopy() || !m_wavePathHandle.getCopy())
        return;
    MFSampleRecord& sample = m_sampleHandle.getCopy()->getRecord();
    MFWavePathRecord& wave = m_wavePathHandle.getCopy()->getRecord();
    m_savedSampleIdType = static_cast<int>(sample.m_sampleIDType);
    parameterfields::setCode(sample.m_sampleIDType, 0);
    m_savedBackgroundCorrect = wave.m_backgroundCorrect;
    wave.m_backgroundCorrect = false;
    m_dataPointSwap = true;
}

void QuantificationParametersContext::restoreSampleIdAndBackgroundCorr()
{
    if (!m_dataPointSwap || !m_sampleHandle.getCopy() || !m_wavePathHandle.getCopy())
        return;
    parameterfields::setCode(m_sampleHandle.getCopy()->getRecord().m_sampleIDType, m_savedSampleIdType);
    m_wavePathHandle.getCopy()->getRecord().m_backgroundCorrect = m_savedBackgroundCorrect;
    m_dataPointSwap = false;
}

void QuantificationParametersContext::setEditMode()
{
    setIsEditModeEnter(true);
}

// Stored standards -------------------------------------------------------------------

void QuantificationParametersContext::parseDataPointText(const QString& text, QString& concentration,
                                                         QString& absorbances)
{
    QString rest = text;
    rest.remove(QStringLiteral("N/A"));
    const QStringList parts = rest.split(QLatin1Char(','), Qt::SkipEmptyParts);
    concentration.clear();
    absorbances.clear();
    if (parts.isEmpty())
        return;
    concentration = parts.first();
    if (parts.size() == 1)
        return;
    absorbances = rest;
    absorbances.remove(concentration + QStringLiteral(",,"));
}

void QuantificationParametersContext::loadStoredDataPoints()
{
    if (!m_quantificationHandle.getCopy())
        return;
    const QuantRecord& record = m_quantificationHandle.getCopy()->getRecord();
    for (std::string QuantRecord::*field : kStoredPoints) {
        const QString text = QString::fromStdString(record.*field);
        if (text.isEmpty())
            continue;
        QString concentration;
        QString absorbances;
        parseDataPointText(text, concentration, absorbances);
        if (!concentration.isEmpty())
            m_mapDataPoints.insert({concentration, absorbances});
    }
}

QString QuantificationParametersContext::curveDataPointsValue()
{
    // Reading only adds what is stored; it never writes the record.
    loadStoredDataPoints();
    return QStringLiteral("...");
}

void QuantificationParametersContext::setDataPointText(int index, const QString& text)
{
    if (index < 0 || index >= kMaxPoints || !m_quantificationHandle.getCopy())
        return;
    m_quantificationHandle.getCopy()->getRecord().*kStoredPoints[index] = text.toStdString();
}

void QuantificationParametersContext::clearStoredDataPoints()
{
    if (!m_quantificationHandle.getCopy())
        return;
    for (int index = 0; index < kMaxPoints; ++index)
        m_quantificationHandle.getCopy()->getRecord().*kStoredPoints[index] = std::string();
    m_quantificationHandle.commit();
    if (m_methodSession.isActive())
        m_methodSession.commit();
}

model::TextRows QuantificationParametersContext::buildDataPointRows()
{
    model::TextRows rows;
    const QString unit = curveResUnitValue();
    int index = 0;
    for (const auto& point : m_mapDataPoints) {
        const QStringList readings = readingsOf(point.second);
        rows.push_back({QString::number(index + 1), point.first + QLatin1Char(' ') + unit,
                        QStringLiteral("%1(%2)")
                            .arg(ContextHelper::meanAbsorbanceText(readings))
                            .arg(ContextHelper::readingCount(readings))});
        setDataPointText(index, point.first + QStringLiteral(",,") +
                                    (point.second.isEmpty() ? QStringLiteral("N/A") : point.second));
        ++index;
    }
    return rows;
}

void QuantificationParametersContext::rebuildDataPointRows()
{
    const model::TextRows rows = buildDataPointRows();
    if (m_dataPointsModel != nullptr)
        m_dataPointsModel->updateData(rows);
}

model::NormalListModel* QuantificationParametersContext::dataPointsModel()
{
    if (m_dataPointsModel == nullptr) {
        const UVTranslator& tr = UVTranslator::current();
        m_dataPointsModel = new model::NormalListModel(
            this, {QStringLiteral("No."), tr.getConcentrationStr(), tr.getAbsorbanceStr()},
            buildDataPointRows(), false);
    }
    return m_dataPointsModel;
}

model::ListSortedModel* QuantificationParametersContext::sortedModel()
{
    // Made once; the view follows its source.
    if (m_sortedModel == nullptr) {
        m_sortedModel = new model::ListSortedModel(this);
        m_sortedModel->setSourceModel(dataPointsModel());
        m_sortedModel->setSortColumn(1);
    }
    return m_sortedModel;
}

QObject* QuantificationParametersContext::dataPointsGraphModel()
{
    if (m_dataPointsGraphModel == nullptr)
        m_dataPointsGraphModel = new brelantismodel::ChartSensorAdjustmentModel(this);
    return m_dataPointsGraphModel;
}

// The edited standard ---------------------------------------------------------------

void QuantificationParametersContext::setPointMeasurements(int value)
{
    if (value != m_nPointMeasurements)
        m_nPointMeasurements = value;
}

QString QuantificationParametersContext::pointConcentration() const
{
    return m_strPointConcentration.isEmpty()
               ? QString()
               : m_strPointConcentration + QLatin1Char(' ') + curveResUnitValue();
}

void QuantificationParametersContext::setPointAbsorbance(const QString& value)
{
    if (m_strPointAbsorbances.size() > 4)
        m_strPointAbsorbances.removeFirst();
    m_strPointAbsorbances.append(value);
    m_nPointMeasurements = m_strPointAbsorbances.size();
    Q_EMIT pointAbsorbanceChanged();
}

void QuantificationParametersContext::saveCurrentPoint()
{
    const QString joined = m_strPointAbsorbances.join(QLatin1Char(','));
    auto found = m_mapDataPoints.find(m_strPointConcentration);
    if (found == m_mapDataPoints.end())
        m_mapDataPoints.insert({m_strPointConcentration, joined});
    else
        found->second = joined;
    int row = 0;
    for (const auto& point : m_mapDataPoints) {
        if (point.first == m_strPointConcentration) {
            m_listIndex = row;
            Q_EMIT listIndexChanged();
            break;
        }
        ++row;
    }
    Q_EMIT curveDataPointsCountChanged();
    rebuildDataPointRows();
}

void QuantificationParametersContext::setPointConcentration(const QString& value)
{
    const bool isNew = m_listIndex == curveDataPointsCount();
    if (m_mapDataPoints.find(value) != m_mapDataPoints.end()) {
        const bool same =
            NumericTextLess::valueOf(m_strPointConcentration) == NumericTextLess::valueOf(value);
        const UVTranslator& tr = UVTranslator::current();
        if (!same || (isNew && m_strPointConcentration.isEmpty()))
            showPopup(1, 5, tr.getInfoPopupTitleStr(), tr.getPopupConcentrationErrorContentStr());
        return;
    }
    if (!isNew) {
        for (auto entry = m_mapDataPoints.begin(); entry != m_mapDataPoints.end(); ++entry)
            if (entry->first == m_strPointConcentration) {
                m_mapDataPoints.erase(entry);
                break;
            }
    }
    m_strPointConcentration = value;
    m_strPointAbsorbances.clear();
    m_nPointMeasurements = 0;
    Q_EMIT pointConcentrationChanged();
    Q_EMIT pointAbsorbanceChanged();
    Q_EMIT pointMeasurementsChanged();
    saveCurrentPoint();
}

void QuantificationParametersContext::updateCurveAbsorbance(const QString&, const QString& A, const QString&)
{
    // A measurement that failed brings no reading, and takes none away.
    if (ContextHelper::readingCount({A}) == 0) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "QuantificationParametersContext::%s(%d) no reading: \"%s\"\n",
                 "updateCurveAbsorbance", __LINE__, A.toUtf8().constData());
        return;
    }
    if (m_bReplaceAbsorbances)
        m_strPointAbsorbances.clear();
    setPointAbsorbance(A);
    saveCurrentPoint();
}

void QuantificationParametersContext::cancelDataPointParamEvent(const QStringList& absorbances)
{
    m_strPointAbsorbances = absorbances;
    m_nPointMeasurements = absorbances.size();
    Q_EMIT pointAbsorbanceChanged();
    saveCurrentPoint();
    storeAfterRun();
}

void QuantificationParametersContext::goDataPointParamEvent()
{
    unlockClicks("goDataPointParamEvent", __LINE__);
    storeAfterRun();
}

void QuantificationParametersContext::goDataPointsListEvent(bool)
{
    unlockClicks("goDataPointsListEvent", __LINE__);
    storeAfterRun();
}

void QuantificationParametersContext::storeAfterRun()
{
    saveMethodChanges();
    // The run's screen may have ended the method's session it shared: the
    // method is bound again and the standards written into it once more,
    // so that a reading that came with the run is not lost.
    reloadMethodSteps();
    rebuildDataPointRows();
    saveMethodChanges();
}

void QuantificationParametersContext::eraseDataPointRow(int row)
{
    auto entry = m_mapDataPoints.begin();
    for (int index = 0; index < row && entry != m_mapDataPoints.end(); ++index)
        ++entry;
    if (row >= 0 && entry != m_mapDataPoints.end())
        m_mapDataPoints.erase(entry);
}

void QuantificationParametersContext::delDataPointsItem(int index)
{
    if (m_bBusy || runningJobId() != 0 || startPending())
        return;
    m_nDelDataPointIndex = index;
    const UVTranslator& tr = UVTranslator::current();
    showPopup(2, 19, tr.getPopupdeldatapointtitleStr(), tr.getPopupdeldatapointcontentStr(),
              [this](int answer) {
                  if (answer != 13)
                      return;
                  eraseDataPointRow(m_nDelDataPointIndex);
                  Q_EMIT curveDataPointsCountChanged();
                  clearStoredDataPoints();
                  rebuildDataPointRows();
                  closePage(m_returnPage);
              });
}

void QuantificationParametersContext::delAllDataPointsItem()
{
    const UVTranslator& tr = UVTranslator::current();
    showPopup(2, 19, tr.getPopupdeletedatapointstitleStr(), tr.getPopupdeletedatapointscontentStr(),
              [this](int answer) {
                  if (answer != 13)
                      return;
                  clearStoredDataPoints();
                  m_mapDataPoints.clear();
                  m_nPointMeasurements = 0;
                  m_strPointConcentration.clear();
                  m_strPointAbsorbances.clear();
                  m_listIndex = 0;
                  Q_EMIT curveDataPointsCountChanged();
                  rebuildDataPointRows();
              });
}

void QuantificationParametersContext::goBanckandDelDataPointsItem(int index)
{
    if (m_bBusy || runningJobId() != 0 || startPending())
        return;
    m_nDelDataPointIndex = index;
    eraseDataPointRow(index);
    clearStoredDataPoints();
    rebuildDataPointRows();
    closePage(m_returnPage);
}

void QuantificationParametersContext::addDataPointsItem(int)
{
    m_nPointMeasurements = 0;
    m_strPointConcentration.clear();
    m_strPointAbsorbances.clear();
    rowClicked(curveDataPointsCount());
}

void QuantificationParametersContext::goListDataPointsParam()
{
    suspendSampleIdAndBackgroundCorr();
    rebuildDataPointRows();
    setup::SystemInfo::instance()->m_isQuantificationScreenActive = true;
    openPage(QString::fromLatin1(kDataPointsListPage));
}

// The curve ---------------------------------------------------------------------------

QString QuantificationParametersContext::curveR2Text() const
{
    return m_curveFormula.isEmpty() ? QString() : util::NonTranslationStr::getCurveR2Str().arg(m_curveR2);
}

bool QuantificationParametersContext::checkDataPointsMeasured(bool fromGraph)
{
    const int type =
        m_calculationHandle.getCopy() ? m_calculationHandle.getCopy()->getRecord().m_curveType : 0;
    if (curveStandards(m_mapDataPoints).enoughFor(type))
        return true;
    const UVTranslator& tr = UVTranslator::current();
    if (!fromGraph)
        setIsWaittingShow(false);
    showPopup(1, 5, fromGraph ? tr.getInfoPopupTitleStr() : tr.getPopupCurveInsufficientdatapointsTitleStr(),
              tr.getCurveInsufficientdatapointsContentStr(), [this](int answer) {
                  if (answer == 11)
                      setEditMode();
              });
    return false;
}

void QuantificationParametersContext::checkDataPointsWhenShowGraph()
{
    if (checkDataPointsMeasured(true))
        goDataPointsGraph();
}

void QuantificationParametersContext::goDataPointsGraph()
{
    brelantismodel::ChartSensorAdjustmentModel::Points standards;
    for (const auto& point : m_mapDataPoints) {
        decfloat mean;
        if (ContextHelper::meanAbsorbance(readingsOf(point.second), mean))
            standards.push_back({mean.toDouble(), point.first.toDouble()});
    }
    dataPointsGraphModel();
    QString yTitle;
    m_dataPointsGraphModel->setAxisTitles(QStringLiteral("A"), yTitle = curveResUnitValue());
    const MFCalculationRecord* calc =
        m_calculationHandle.getCopy() ? &m_calculationHandle.getCopy()->getRecord() : nullptr;
    m_dataPointsGraphModel->updateCalibrationCurve(standards, m_curveFormula, m_curveR2,
                                                   calc != nullptr ? static_cast<int>(calc->m_curveType) : 0,
                                                   calc != nullptr && calc->m_forceZero);
    if (m_calculationHandle.getCopy()) {
        MFCalculationRecord& record = m_calculationHandle.getCopy()->getRecord();
        record.m_curveFormula = m_curveFormula.toStdString();
        const double r2 = m_curveR2.toDouble();
        if (std::isfinite(r2))
            record.m_curveR2 = rescaled(decfloat(r2), -4);
    }
    openPage(QString::fromLatin1(kDataPointsGraphPage));
}

void QuantificationParametersContext::calculateCurve()
{
    if (!m_calculationHandle.getCopy())
        return;
    MFCalculationRecord& calc = m_calculationHandle.getCopy()->getRecord();
    const method::readings::CurveStandards standards = curveStandards(m_mapDataPoints);
    const std::vector<decfloat>& concentrations = standards.concentrations();
    const std::vector<decfloat>& absorbances = standards.absorbances();
    QString formula;
    decfloat r2(0);
    decfloat r;
    std::vector<decfloat> coefficients; // p0 … p3
    bool fitted = false;
    const int type = static_cast<int>(calc.m_curveType);
    auto parsed = [](const decfloat& value, QString& text) {
        text = coefficientText(value);
        return decfloat(text.toStdString().c_str());
    };
    if (type == 0 && standards.enoughFor(type)) {
        decfloat k;
        decfloat d;
        if (util::calc::fitLinear(absorbances, concentrations, k, d, r, r2, calc.m_forceZero)) {
            decfloat lowest = absorbances.front();
            decfloat highest = absorbances.front();
            for (const decfloat& a : absorbances) {
                if (a < lowest)
                    lowest = a;
                if (highest < a)
                    highest = a;
            }
            QString kText;
            QString dText;
            const decfloat kValue = parsed(k, kText);
            const decfloat dValue = calc.m_forceZero ? decfloat(0) : parsed(d, dText);
            if (lowest == highest)
                formula =
                    QStringLiteral("A = %1").arg(QString::fromStdString(rescaled(lowest, -3).toString()));
            else if (calc.m_forceZero)
                formula = QStringLiteral("c(A)=%1A").arg(kText);
            else
                formula = QStringLiteral("c(A)=%1A+%2").arg(kText, dText);
            coefficients = {dValue, kValue, decfloat("0.000"), decfloat("0.000")};
            fitted = !k.isNaN() || lowest == highest;
        }
    } else if (type == 1 && standards.enoughFor(type)) {
        decfloat q;
        decfloat k;
        decfloat d;
        if (util::calc::fitQuadratic(absorbances, concentrations, q, k, d, r, r2) && !q.isNaN()) {
            QString qText;
            QString kText;
            QString dText;
            coefficients = {parsed(d, dText), parsed(k, kText), parsed(q, qText), decfloat("0.000")};
            formula = QStringLiteral("c(A)=%1A²+%2A+%3").arg(qText, kText, dText);
            fitted = true;
        }
    } else if (type == 2 && standards.enoughFor(type)) {
        decfloat p;
        decfloat q;
        decfloat k;
        decfloat d;
        if (util::calc::fitCubic(absorbances, concentrations, p, q, k, d, r, r2) && !p.isNaN()) {
            QString pText;
            QString qText;
            QString kText;
            QString dText;
            coefficients = {parsed(d, dText), parsed(k, kText), parsed(q, qText), parsed(p, pText)};
            formula = QStringLiteral("c(A)=%1A³+%2A²+%3A+%4").arg(pText, qText, kText, dText);
            fitted = true;
        }
    }
    formula.replace(QStringLiteral("+-"), QStringLiteral("-"));
    if (fitted) {
        calc.m_curveFormulaP0 = coefficients[0];
        calc.m_curveFormulaP1 = coefficients[1];
        calc.m_curveFormulaP2 = coefficients[2];
        calc.m_curveFormulaP3 = coefficients[3];
    } else {
        // No curve: no coefficients beside the empty formula.
        formula.clear();
        const decfloat none("NaN");
        calc.m_curveFormulaP0 = none;
        calc.m_curveFormulaP1 = none;
        calc.m_curveFormulaP2 = none;
        calc.m_curveFormulaP3 = none;
        r2 = decfloat(0);
    }
    calc.m_curveFormula = formula.toStdString();
    calc.m_curveR2 = r2.isNaN() ? decfloat(0) : rescaled(r2, -4);
    m_calculationHandle.commit();
    if (m_methodSession.isActive())
        m_methodSession.commit();
}

// The curve questions ----------------------------------------------------------------

void QuantificationParametersContext::askCurveDeletion()
{
    if (curveDataPointsCount() == 0)
        return;
    const UVTranslator& tr = UVTranslator::current();
    showPopup(
        2, 19, tr.getPopupdeletecurvetitleStr(), tr.getPopupdeletecurvecontentStr(), [this](int answer) {
            if (answer == 13) {
                clearStoredDataPoints();
                m_mapDataPoints.clear();
                Q_EMIT curveDataPointsCountChanged();
                m_nPointMeasurements = 0;
                m_strPointConcentration.clear();
                m_strPointAbsorbances.clear();
                m_listIndex = 0;
                rebuildDataPointRows();
            } else if (answer == 12) {
                if (m_opticalPathHandle.getCopy()) {
                    MFOpticalPathRecord& path = m_opticalPathHandle.getCopy()->getRecord();
                    parameterfields::setCode(path.m_cuvettePosition, m_prevCuvettePosition);
                    int unit = static_cast<int>(path.m_opticalPathUnit);
                    ContextHelper::getPathLengthByCuvetteType(m_prevCuvettePosition, path.m_currentPathLength,
                                                              unit);
                    parameterfields::setCode(path.m_opticalPathUnit, unit);
                    Q_EMIT pathLengthFixedValueChanged();
                }
                if (m_calculationHandle.getCopy()) {
                    parameterfields::setCode(m_calculationHandle.getCopy()->getRecord().m_calculationType,
                                             m_prevCalculationType);
                    if (m_photometricHandle.getCopy())
                        parameterfields::setCode(m_photometricHandle.getCopy()->getRecord().m_unit,
                                                 m_prevCalculationType == 1 ? 3 : 1);
                    Q_EMIT quantificationCalibValueChanged();
                }
                if (m_wavePathHandle.getCopy()) {
                    m_wavePathHandle.getCopy()->getRecord().m_lamdaMeasure = m_prevLamdaMeasure;
                    Q_EMIT lamadaMeasValueChanged();
                }
            }
        });
}

void QuantificationParametersContext::askCurveUpdate()
{
    if (!m_calculationHandle.getCopy() || m_calculationHandle.getCopy()->getRecord().m_calculationType != 2 ||
        curveDataPointsCount() == 0)
        return;
    const UVTranslator& tr = UVTranslator::current();
    showPopup(1, 19, tr.getPopupupdatecurvetitleStr(), tr.getPopupupdatecurvecontentStr(),
              [this](int answer) {
                  if (answer != 12 || !m_calculationHandle.getCopy())
                      return;
                  MFCalculationRecord& calc = m_calculationHandle.getCopy()->getRecord();
                  calc.m_forceZero = m_prevForceZero;
                  Q_EMIT curveForceZeroValueChanged();
                  parameterfields::setCode(calc.m_curveType, m_prevCurveType);
                  Q_EMIT curveResTypeValueChanged();
              });
}

} // namespace context
