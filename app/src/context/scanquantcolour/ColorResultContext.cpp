#include "context/scanquantcolour/ColorResultContext.h"

#include "context/shared/ContextHelper.h"
#include "context/shared/ResultSteps.h"
#include "methods/steps/MF_Color.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_Scan.h"
#include "translator/UVTranslator.h"
#include "util/ColorStandards.h"
#include "util/EnumStringConverter.h"

#include <QtMath>

namespace context {

namespace {

constexpr int kFixedWavelengths = 1;
constexpr int kSpectrum = 2;
constexpr int kScaleAsbc = 2;
constexpr int kScaleAstm = 3;
constexpr int kScaleOivWine = 16;
constexpr int kAsbcFilterEntry = 4;
constexpr int kOivHueEntry = 5;

QString stopText()
{
    return translator::UVTranslator::current().getEMeasurementStatus_StopStr();
}

} // namespace

ColorResultContext::ColorResultContext(hmi::ContextManager* manager,
                                       const resource::MethodEditSession& methodSession,
                                       const model::TextRows& rows, const QVector<QString>& entries,
                                       int measureCount, const qdchart::WorldPort& worldPort, bool stopped)
    : SpectrumResultContext(manager, methodSession, stopped)
{
    const auto colour = resultStepCopy<method::MF_Color>(m_methodSession);
    if (colour) {
        m_resultUnit = QString::fromStdString(colour->getRecord().m_result_unit);
        m_measureCount = measureCount;
        m_resFootText = normLine(colorScale());
        if (measurementType() == kFixedWavelengths)
            showPhotometricData(rows);
        else if (measurementType() == kSpectrum)
            showSpectrum(rows, worldPort);
    }
    // Without the method's steps the tables and the chart stay empty.
    if (m_model == nullptr)
        m_model = new model::NormalListModel(this, m_unit, {});
    if (m_chartModel == nullptr)
        buildChart({}, {}, {}, worldPort);
    if (m_allDataModel == nullptr)
        m_allDataModel = new model::ListChartModel(this, {}, m_unit);
    buildColorResultList(entries);
}

ColorResultContext::~ColorResultContext() = default;

QString ColorResultContext::normLine(int colorScale)
{
    const ColorStandard* standard = findColorStandard(colorScale);
    if (standard == nullptr || *standard->norm == '\0')
        return QString();
    return translator::UVTranslator::current().getColorresultNormStr() + QString::fromUtf8(standard->norm);
}

void ColorResultContext::showPhotometricData(const model::TextRows& rows)
{
    const auto photometric = resultStepCopy<method::MF_Photometric>(m_methodSession);
    m_unit = photometric ? static_cast<int>(photometric->getRecord().m_unit) : 0;
    m_model = new model::NormalListModel(this, m_unit, rows);
    m_isSingleRow = rows.size() == 1;
    if (m_isSingleRow)
        m_single = PhotometricResultContext::singleView(rows, m_unit, false, QString());
    else
        m_model->disableRowsWithoutValue();
}

void ColorResultContext::showSpectrum(const model::TextRows& rows, const qdchart::WorldPort& worldPort)
{
    // A colour scan measures in its scale's unit whatever its step holds
    // (transmittance for every spectral scale): the axis names that.
    const auto scan = resultStepCopy<method::MF_Scan>(m_methodSession);
    m_unit = scan ? ContextHelper::getColorScaleUnit(colorScale()) : 0;
    Points points;
    points.reserve(rows.size());
    for (const model::TextRow& row : rows) {
        bool xOk = false;
        bool yOk = false;
        const double x = row.size() > 1 ? row[0].toDouble(&xOk) : 0.0;
        const double y = row.size() > 1 ? row[1].toDouble(&yOk) : 0.0;
        // A point that is no number is not drawn.
        if (xOk && yOk && qIsFinite(x) && qIsFinite(y))
            points.push_back({x, y});
    }
    buildChart(points, {}, {}, worldPort);
    m_allDataModel =
        new model::ListChartModel(this, {{toListPoints(m_chartModel->curve()), model::ListChartModel::kPlain}},
                                  m_unit);
    Q_EMIT listAllDataChart_modelChanged();
}

void ColorResultContext::buildColorResultList(const QVector<QString>& entries)
{
    int counter = 0;
    for (int position = 0; position < entries.size(); ++position) {
        const QString& entry = entries[position];
        if (entry == QLatin1String(","))
            continue;
        ++counter;
        QStringList fields = entry.split(QLatin1Char(','));
        fields[0].replace(QLatin1String("__"), QLatin1String(","));
        if (colorScale() == kScaleAsbc && counter == kAsbcFilterEntry) {
            m_isResAVFilterVisible = true;
            m_resAVFilterText = entry;
            break;
        }
        if (colorScale() == kScaleOivWine && counter == kOivHueEntry && fields.size() >= 3 &&
            !fields[1].contains(QLatin1String("NaN")))
            fields[1] = fields[1].remove(QLatin1Char(' ')) + QStringLiteral("°");
        m_colorRows.emplace_back(fields.begin(), fields.end());
    }
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    m_resModel = new model::NormalListModel(this, {tr.getResultStr(), tr.getValueStr()}, m_colorRows, true);
    m_resModel->disableRowsWithoutValue();
}

QString ColorResultContext::colorScaleName() const
{
    util::EnumStringConverter* converter = util::EnumStringConverter::instance();
    return converter != nullptr ? converter->getEColorScaleStr(colorScale()) : QString();
}

QString ColorResultContext::firstRowField(int index) const
{
    if (m_colorRows.empty() || index >= static_cast<int>(m_colorRows.front().size()))
        return QString();
    return m_colorRows.front()[static_cast<std::size_t>(index)];
}

QString ColorResultContext::nameInfo() const
{
    const QString names = ContextHelper::buildColorResultTexts(colorScale(), 0);
    return names.section(QLatin1Char(','), 0, 0) + QStringLiteral(" [") + m_resultUnit + QStringLiteral("]");
}

QString ColorResultContext::resultInfo() const
{
    if (getIsMeasurementFailed())
        return translator::UVTranslator::current().getEResultType_FailStr();
    if (getIsBlankMeasurementStopped())
        return stopText();
    const QString value = firstRowField(1);
    return colorScale() == kScaleAstm ? value : value.section(QLatin1Char(' '), 0, 0);
}

QString ColorResultContext::resultColor() const
{
    return firstRowField(2);
}

bool ColorResultContext::isSingleColorVisible() const
{
    switch (colorScale()) {
    case 3:
    case 8:
    case 10:
    case 11:
    case 13:
    case 14:
    case 15:
    case 28:
    case 29:
    case 30:
        return true;
    default:
        return colorScale() >= 17 && colorScale() <= 25;
    }
}

} // namespace context
