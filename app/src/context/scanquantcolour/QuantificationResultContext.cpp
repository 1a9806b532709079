#include "context/scanquantcolour/QuantificationResultContext.h"

#include "context/shared/ContextHelper.h"
#include "context/shared/ResultSteps.h"
#include "methods/steps/MF_Calculation.h"
#include "methods/steps/MF_Quantification.h"
#include "translator/UVTranslator.h"

#include <algorithm>

namespace context {

namespace {

constexpr int kFormulaCalculation = 1;
constexpr int kCurveCalculation = 2;
constexpr int kLimitedResults = 4;
constexpr int kWithinLimits = 1;

QString green() { return QStringLiteral("Green"); }
QString red() { return QStringLiteral("Red"); }
QString black() { return QStringLiteral("Black"); }

// Name, value and unit of a result text; a missing field is empty.
model::TextRow resultFields(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    model::TextRow row;
    for (int i = 0; i < 3; ++i)
        row.push_back(i < parts.size() ? parts[i] : QString());
    return row;
}

} // namespace

QuantificationResultContext::QuantificationResultContext(hmi::ContextManager* manager,
                                                         const resource::MethodEditSession& methodSession,
                                                         const model::TextRows& rows,
                                                         const QVector<QString>& results, bool curveParamMeasure)
    : PhotometricResultContext(manager, methodSession, rows), m_curveParamMeasure(curveParamMeasure)
{
    const auto quantification = resultStepCopy<method::MF_Quantification>(m_methodSession);
    const auto calculation = resultStepCopy<method::MF_Calculation>(m_methodSession);
    std::vector<Limits> limits;
    if (quantification) {
        const auto& r = quantification->getRecord();
        m_curveResUnitValue = QString::fromStdString(r.m_result_curve_unit);
        limits = {{r.m_result_1_limits, r.m_result_1_lowerlimit, r.m_result_1_upperlimit},
                  {r.m_result_2_limits, r.m_result_2_lowerlimit, r.m_result_2_upperlimit},
                  {r.m_result_3_limits, r.m_result_3_lowerlimit, r.m_result_3_upperlimit},
                  {r.m_result_4_limits, r.m_result_4_lowerlimit, r.m_result_4_upperlimit},
                  {r.m_result_curve_limits, r.m_result_curve_lowerlimit, r.m_result_curve_upperlimit}};
        m_firstLower = r.m_result_1_lowerlimit.toDouble();
        m_firstUpper = r.m_result_1_upperlimit.toDouble();
    }
    if (m_curveParamMeasure) {
        m_isSingleResultVisible = true;
        return;
    }
    if (calculation && quantification)
        buildResultRows(results, static_cast<int>(calculation->getRecord().m_calculationType), limits);
    if (results.size() == 1) {
        m_isSingleResultVisible = true;
        return;
    }
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    m_resModel = new model::NormalListModel(this, {tr.getNameStr(), tr.getValueStr(), tr.getUnitStr()},
                                            m_resultRows, true);
}

QuantificationResultContext::~QuantificationResultContext() = default;

void QuantificationResultContext::buildResultRows(const QVector<QString>& results, int calculationType,
                                                  const std::vector<Limits>& limits)
{
    if (calculationType != kFormulaCalculation && calculationType != kCurveCalculation)
        return;
    const int count = calculationType == kCurveCalculation ? std::min(1, results.size()) : results.size();
    for (int i = 0; i < count; ++i) {
        model::TextRow row = resultFields(results[i]);
        QString& value = row[1];
        const bool noNumber = value.isEmpty() || value.contains(QLatin1String("NaN"));
        bool within = !noNumber;
        bool judged = false;
        const Limits* limit = calculationType == kCurveCalculation ? &limits.back()
                              : i < kLimitedResults ? &limits[static_cast<std::size_t>(i)]
                                                    : nullptr;
        if (limit != nullptr && limit->on) {
            QString word = value;
            within = ContextHelper::checkValueInLimits(word, limit->lower, limit->upper) == kWithinLimits;
            judged = true;
            ContextHelper::markValueOutOfLimits(value, limit->lower, limit->upper);
        }
        QString colour = !within ? red() : judged ? green() : black();
        m_resultTextColor = !within ? QColor(Qt::red) : judged ? QColor(Qt::green) : QColor(Qt::black);
        row.push_back(colour);
        m_resultRows.push_back(std::move(row));
    }
}

QString QuantificationResultContext::firstResultCell(std::size_t index) const
{
    return !m_resultRows.empty() && index < m_resultRows.front().size() ? m_resultRows.front()[index] : QString();
}

int QuantificationResultContext::resultArrowIconVisible() const
{
    if (!m_isSingleResultVisible)
        return 0;
    const double value = firstResultCell(1).toDouble();
    if (!(value > m_firstLower))
        return 1;
    if (value < m_firstUpper)
        return 2;
    return 3;
}

void QuantificationResultContext::setIsUserStop(bool stopped)
{
    m_isUserStop = stopped;
    Q_EMIT isUserStopChanged();
}

QString QuantificationResultContext::dataPointsMeasAbsorbances() const
{
    return ContextHelper::meanAbsorbanceText(m_pointAbsorbances);
}

void QuantificationResultContext::resultScreenOkButtonEvent()
{
    pop();
    Q_EMIT goBackDataPointParam();
}

void QuantificationResultContext::resultScreenCancelButtonEvent()
{
    const QStringList absorbances = m_pointAbsorbances;
    pop();
    Q_EMIT cancelBackDataPointParam(absorbances);
}

} // namespace context
