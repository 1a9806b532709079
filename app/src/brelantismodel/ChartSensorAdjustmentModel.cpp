#include "brelantismodel/ChartSensorAdjustmentModel.h"

#include "brelantischart/ChartAdjustPoint.h"
#include "brelantischart/SolidPen.h"
#include "core/decfloat.h"
#include "qdchart/AutoScale.h"
#include "util/calc/CurveFitting.h"
#include "util/calc/NumberFormatting.h"
#include "util/calc/ScopedDecimalContext.h"

#include <algorithm>
#include <cmath>

namespace brelantismodel {

namespace {

constexpr int kCurveSteps = 200;
constexpr double kNarrowestRange = 0.003;
// Text label positions: above the plot, and right of its bottom end.
constexpr int kTitleAbove = 1;
constexpr int kTitleRight = 0;

bool finite(const decfloat& value)
{
    return !value.isNaN() && !value.isInfinite();
}

// A fitted curve: its coefficients from the highest power down, r² and the
// formula pattern with one marker per coefficient.
struct Fit
{
    std::vector<decfloat> coefficients;
    decfloat r2;
    QString pattern;
};

bool fitCurve(int curveType, bool forceZero, const std::vector<decfloat>& x, const std::vector<decfloat>& y,
              Fit& fit)
{
    decfloat r;
    switch (curveType) {
    case ChartSensorAdjustmentModel::kLinear: {
        decfloat a, b;
        if (!util::calc::fitLinear(x, y, a, b, r, fit.r2, forceZero))
            return false;
        fit.coefficients = {a, b};
        fit.pattern = forceZero ? QStringLiteral("c(A) = %1A") : QStringLiteral("c(A) = %1A+%2");
        break;
    }
    case ChartSensorAdjustmentModel::kQuadratic: {
        decfloat a, b, c;
        if (!util::calc::fitQuadratic(x, y, a, b, c, r, fit.r2))
            return false;
        fit.coefficients = {a, b, c};
        fit.pattern = QStringLiteral("c(A) = %1A²+%2A+%3");
        break;
    }
    case ChartSensorAdjustmentModel::kCubic: {
        decfloat a, b, c, d;
        if (!util::calc::fitCubic(x, y, a, b, c, d, r, fit.r2))
            return false;
        fit.coefficients = {a, b, c, d};
        fit.pattern = QStringLiteral("c(A) = %1A³+%2A²+%3A+%4");
        break;
    }
    default:
        return false;
    }
    return std::all_of(fit.coefficients.begin(), fit.coefficients.end(), finite);
}

QString formulaOf(const Fit& fit, bool throughZero)
{
    QString text = fit.pattern;
    // The through-zero line has no place for its intercept.
    const std::size_t shown = throughZero && fit.coefficients.size() == 2 ? 1 : fit.coefficients.size();
    for (std::size_t i = 0; i < shown; ++i) {
        std::string coefficient;
        util::calc::formatScientific(coefficient, fit.coefficients[i], 3);
        text = text.arg(QString::fromStdString(coefficient));
    }
    return text.replace(QStringLiteral("+-"), QStringLiteral("-"));
}

QString r2TextOf(const decfloat& r2)
{
    return finite(r2) ? QString::fromStdString(rescaled(r2, -4).toString()) : QStringLiteral("NaN");
}

// The curve at 200 steps from one step above xMinimum to xMaximum.
ChartSensorAdjustmentModel::Points sample(const Fit& fit, const decfloat& xMinimum, const decfloat& xMaximum)
{
    const decfloat step = (xMaximum - xMinimum) / decfloat(kCurveSteps);
    ChartSensorAdjustmentModel::Points points;
    points.reserve(kCurveSteps);
    decfloat x = xMinimum;
    for (int i = 0; i < kCurveSteps; ++i) {
        x += step;
        decfloat y(0);
        for (const decfloat& coefficient : fit.coefficients)
            y = y * x + coefficient;
        points.push_back({x.toDouble(), y.toDouble()});
    }
    return points;
}

} // namespace

ChartSensorAdjustmentModel::ChartSensorAdjustmentModel(QObject* parent) : model::ChartModel(parent)
{
    m_dataSet = lockChart()->getDataSet("Analog");
    initChart();
}

ChartSensorAdjustmentModel::~ChartSensorAdjustmentModel() = default;

void ChartSensorAdjustmentModel::initChart()
{
    auto chart = lockChart();
    m_curvePoints.clear();
    m_dataSet->setChartObject(kCurveId, std::make_unique<ChartXYPlotRenderer>(
                                            &m_curvePoints, brelantischart::solidPen(2, qdchart::kBlack)));
    m_dataSet->setChartObject(kStandardsId,
                              std::make_unique<brelantischart::ChartAdjustPoint>(
                                  m_curvePoints, brelantischart::solidPen(2, qdchart::kDarkGreen),
                                  brelantischart::ChartAdjustPoint::kPeak,
                                  brelantischart::ChartAdjustPoint::kVisiblePoints, true));
    chart->addScale(
        std::make_shared<qdchart::AutoScale>(m_dataSet, qdchart::kSideBottom, true, true, false, "{:.1F}"));
    chart->addScale(
        std::make_shared<qdchart::AutoScale>(m_dataSet, qdchart::kSideLeft, true, true, true, "{:.1F}"));
}

void ChartSensorAdjustmentModel::updateCalibrationCurve(const Points& standards, QString& formulaText,
                                                        QString& r2Text, int curveType, bool forceZero)
{
    if (standards.empty())
        return;
    util::calc::ScopedDecimalContext decimals;

    std::vector<decfloat> x, y;
    for (const qdchart::WorldPoint& point : standards) {
        x.emplace_back(point.x);
        y.emplace_back(point.y);
    }
    const decfloat xMaximum = *std::max_element(x.begin(), x.end());
    const decfloat xMinimum = *std::min_element(x.begin(), x.end());
    m_xMaximum = xMaximum.toDouble();
    m_xMinimum = xMinimum.toDouble();
    const auto yRange = std::minmax_element(standards.begin(), standards.end(),
                                            [](const auto& a, const auto& b) { return a.y < b.y; });
    m_yMinimum = yRange.first->y;
    m_yMaximum = yRange.second->y;

    Points curve;
    const bool oneAbsorbance = xMaximum == xMinimum;
    if (curveType == kLinear && oneAbsorbance) {
        formulaText = QStringLiteral("A = %1").arg(QString::fromStdString(rescaled(xMaximum, -3).toString()));
        r2Text = QStringLiteral("NaN");
        curve = {{m_xMinimum, m_yMinimum}, {m_xMinimum, m_yMaximum}};
    } else if (curveType >= kLinear && curveType <= kCubic) {
        Fit fit;
        if (!oneAbsorbance && fitCurve(curveType, forceZero, x, y, fit)) {
            curve = sample(fit, xMinimum, xMaximum);
            formulaText = formulaOf(fit, curveType == kLinear && forceZero);
            r2Text = r2TextOf(fit.r2);
        } else {
            formulaText.clear();
            r2Text = QStringLiteral("NaN");
        }
    }
    for (const qdchart::WorldPoint& point : curve) {
        m_yMaximum = std::max(m_yMaximum, point.y);
        m_yMinimum = std::min(m_yMinimum, point.y);
    }

    qdchart::WorldPort world;
    const double width = m_xMaximum - m_xMinimum;
    if (width < kNarrowestRange) {
        const double d = kNarrowestRange - width;
        m_xMaximum += d / 2;
        m_xMinimum -= d / 2;
        world.setXBounds(m_xMinimum, m_xMaximum);
    } else {
        world.setXBounds(m_xMinimum - std::fabs(m_xMinimum / 5), m_xMaximum + std::fabs(m_xMaximum / 5));
    }
    world.setYBounds(m_yMinimum - std::fabs(m_yMinimum / 5), m_yMaximum + std::fabs(m_yMaximum / 5));
    {
        auto chart = lockChart();
        chart->bottomDecimals = 3;
        chart->leftDecimals = 2;
        m_curvePoints = std::move(curve);
        m_dataSet->setChartObject(kStandardsId, std::make_unique<brelantischart::ChartAdjustPoint>(
                                                    standards, brelantischart::solidPen(2, qdchart::kBlue),
                                                    brelantischart::ChartAdjustPoint::kPeak,
                                                    brelantischart::ChartAdjustPoint::kVisiblePoints, false));
        m_dataSet->setWorldPort(world);
    }
    Q_EMIT signalUpdateView();
}

void ChartSensorAdjustmentModel::setAxisTitles(const QString& xTitle, QString& yTitle)
{
    if (yTitle.isEmpty())
        yTitle = m_yTitle;
    else if (yTitle != m_yTitle)
        yTitle = m_yTitle + QStringLiteral("/ [") + yTitle + QStringLiteral("]");
    {
        auto chart = lockChart();
        chart->clearLabels();
        const qdchart::QdColor black = qdchart::kPalette[qdchart::kBlack];
        chart->addLabel(qdchart::TextLabel(yTitle.toStdString(), kTitleAbove, black));
        chart->addLabel(qdchart::TextLabel(xTitle.toStdString(), kTitleRight, black));
    }
    Q_EMIT signalUpdateView();
}

void ChartSensorAdjustmentModel::fitRangeToPoints(const Points& points)
{
    for (const qdchart::WorldPoint& point : points) {
        m_xMaximum = std::max(m_xMaximum, std::ceil(point.x * 10000) / 10000);
        m_xMinimum = std::min(m_xMinimum, std::floor(point.x * 10000) / 10000);
        m_yMaximum = std::max(m_yMaximum, std::ceil(point.y * 1000) / 1000);
        m_yMinimum = std::min(m_yMinimum, std::floor(point.y * 1000) / 1000);
    }
    auto chart = lockChart();
    m_dataSet->setWorldPort(qdchart::WorldPort{m_xMinimum, m_yMinimum, m_xMaximum, m_yMaximum});
}

ChartSensorAdjustmentModel::Points ChartSensorAdjustmentModel::curvePoints()
{
    auto chart = lockChart();
    return m_curvePoints;
}

qdchart::WorldPort ChartSensorAdjustmentModel::worldPort()
{
    auto chart = lockChart();
    return m_dataSet->worldPort();
}

} // namespace brelantismodel
