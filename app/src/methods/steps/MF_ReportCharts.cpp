// MF_Report: the charts of the performance tests run from the service menu.

#include "methods/steps/MF_Report.h"

#include "core/log.h"
#include "hesk3/Hesk3Help.h"
#include "methods/MFEnums.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/TextList.h"
#include "remoteservice/ServiceFolders.h"
#include "util/SharedConstants.h"

#include <QDebug>

#include <algorithm>
#include <string>

namespace method {

namespace {

const char* const kWavelengthText = "λ [nm]";

decfloat numberOrZero(const std::string& text)
{
    return decfloat(textlist::leadingNumber(text).value_or(0.0));
}

void skipped(const char* chart, const char* why)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Report::%s(%d) chart skipped: %s", chart, __LINE__, why);
}

// A deviation chart's page and texts.
struct DeviationChart
{
    const char* operation;
    const char* skipReason;
    const char* page;
    const char* yText;
    int yScaleSetting;
};

// Deviations at deviationX against the limits at limitX, whose first and
// last entries set the x range; skipped and logged without limitX.
void exportDeviationChart(const DeviationChart& chart, const MF_Report::Decimals& limits,
                          const MF_Report::Decimals& deviations, const MF_Report::Decimals& deviationX,
                          const MF_Report::Decimals& limitX)
{
    qdchart::WorldPort world;
    if (!MF_Report::calculateWorldPort(world, limits, deviations, limitX)) {
        skipped(chart.operation, chart.skipReason);
        return;
    }
    MF_Report::ChartPoints result;
    MF_Report::buildResultPoints(result, deviations, deviationX);
    MF_Report::ChartPoints lower;
    MF_Report::ChartPoints upper;
    MF_Report::buildLimitPoints(lower, upper, limits, limitX);
    Hesk3Help::exportResultToSVG(chart.page, chart.page, world, result, upper, lower, kWavelengthText,
                                 chart.yText, 1, chart.yScaleSetting);
}

} // namespace

void MF_Report::exportServiceCharts(job::JobExecutionContext& ctx, int analysisType)
{
    std::string resultsFolder;
    ensureServiceDirectories(resultsFolder);
    int unit = 0;
    MethodHelper::getResultInt(ctx, "Unit", unit);
    const std::string unitText = unit == 1 ? "A" : unit == 2 ? "%T" : "";

    auto curve = [this](const char* name, bool showXText, const std::string& yText, int setting1) {
        Hesk3Help::exportSpectrumToSVG(name, name, m_spectrumWorldPort, m_spectrumPoints, showXText, true,
                                       kWavelengthText, yText, setting1, 1);
    };
    switch (analysisType) {
    case eAnalysisTypeid_AnalysisType_WavelengthAccuracy:
        exportWavelengthAccuracyChart(ctx);
        curve(util::service::kChartWavelengthAccuracySpectrum, true, "A", 1);
        break;
    case eAnalysisTypeid_AnalysisType_PhotometricAccuracy:
        exportPhotometricAccuracyChart(ctx);
        break;
    case eAnalysisTypeid_AnalysisType_PhotometricNoise:
        curve(util::service::kChartPhotometricNoise, false, unitText, 0);
        break;
    case eAnalysisTypeid_AnalysisType_PhotometricDrift:
        curve(util::service::kChartPhotometricDrift, false, unitText, 0);
        break;
    case eAnalysisTypeid_AnalysisType_BaselineFlatness:
        curve(util::service::kChartBaselineFlatness, true, "A", 0);
        break;
    default:
        break;
    }
}

void MF_Report::exportWavelengthAccuracyChart(job::JobExecutionContext& ctx)
{
    std::uint16_t unit = 0;
    Decimals detected;
    Decimals deviations;
    std::string isDetected;
    if (MethodHelper::getResultText(ctx, "IsDetectedResultForSVG", isDetected) && isDetected == "true") {
        MethodHelper::getResultDecimalVector(ctx, "DetectedRefWavelengthForSVG", detected, unit);
        MethodHelper::getResultDecimalVector(ctx, "ResultValueForSVG", deviations, unit);
    }
    for (decfloat& wavelength : detected)
        MethodHelper::roundToHalf(wavelength);

    Decimals references;
    MethodHelper::getResultDecimalVector(ctx, "AllRefWavelengthForSVG", references, unit);
    std::string limitText;
    MethodHelper::getResultText(ctx, "WavelengthAccuracyLimit", limitText);
    decfloat limit = numberOrZero(limitText);
    limit.rescale(-2);
    const Decimals limits(references.size(), limit);

    exportDeviationChart({"exportWavelengthAccuracyChart", "no reference wavelength",
                          util::service::kChartWavelengthAccuracyResult, "Dev [nm]", 2},
                         limits, deviations, detected, references);
}

void MF_Report::exportPhotometricAccuracyChart(job::JobExecutionContext& ctx)
{
    Decimals limits;
    Decimals references;
    Decimals wavelengths;
    buildPhotometricAccuracyLists(limits, references, wavelengths);

    std::vector<std::string> absorbances;
    std::uint16_t unit = 0;
    MethodHelper::getResultVector(ctx, "AbsorbanceResults", absorbances, unit);
    Decimals deviations;
    const std::size_t count = std::min(absorbances.size(), references.size());
    for (std::size_t i = 0; i < count; ++i) {
        decfloat deviation = numberOrZero(absorbances[i]) - references[i];
        deviation.rescale(-4);
        deviations.push_back(deviation);
    }

    exportDeviationChart({"exportPhotometricAccuracyChart", "no active wavelength",
                          util::service::kChartPhotometricAccuracy, "Dev [A]", 4},
                         limits, deviations, wavelengths, wavelengths);
}

void MF_Report::buildPhotometricAccuracyLists(Decimals& limits, Decimals& references,
                                              Decimals& wavelengths) const
{
    const MFPerformanceTestRecord& r = m_performanceTestRecord;
    const struct
    {
        bool active;
        const decfloat& wavelength;
        const decfloat& reference;
        const decfloat& uncertainty;
    } positions[] = {
        {r.m_wavelength1Active, r.m_wavelength1, r.m_refAbsorbance1, r.m_calibrationUncertainty1},
        {r.m_wavelength2Active, r.m_wavelength2, r.m_refAbsorbance2, r.m_calibrationUncertainty2},
        {r.m_wavelength3Active, r.m_wavelength3, r.m_refAbsorbance3, r.m_calibrationUncertainty3},
        {r.m_wavelength4Active, r.m_wavelength4, r.m_refAbsorbance4, r.m_calibrationUncertainty4},
        {r.m_wavelength5Active, r.m_wavelength5, r.m_refAbsorbance5, r.m_calibrationUncertainty5},
    };
    for (const auto& position : positions) {
        if (!position.active)
            continue;
        references.push_back(position.reference);
        decfloat wavelength = position.wavelength;
        MethodHelper::roundToHalf(wavelength);
        wavelengths.push_back(wavelength);
        decfloat level = position.reference;
        decfloat limit = MethodHelper::getPhotometricTolerance(level) + position.uncertainty;
        limit.rescale(-4);
        limits.push_back(limit);
    }
}

void MF_Report::buildResultPoints(ChartPoints& points, const Decimals& y, const Decimals& x)
{
    const std::size_t count = std::min(y.size(), x.size());
    for (std::size_t i = 0; i < count; ++i) {
        points.push_back({x[i].toDouble(), y[i].toDouble()});
        qDebug() << "test......result arraydata" << points.back().x << points.back().y;
    }
}

void MF_Report::buildLimitPoints(ChartPoints& lower, ChartPoints& upper, const Decimals& limits,
                                 const Decimals& x)
{
    const std::size_t count = std::min(limits.size(), x.size());
    for (std::size_t i = 0; i < count; ++i) {
        lower.push_back({x[i].toDouble(), -limits[i].toDouble()});
        upper.push_back({x[i].toDouble(), limits[i].toDouble()});
        qDebug() << "test......lower limit arraydata" << lower.back().x << lower.back().y;
        qDebug() << "test......upper limit arraydata" << upper.back().x << upper.back().y;
    }
}

bool MF_Report::calculateWorldPort(qdchart::WorldPort& world, const Decimals& a, const Decimals& b,
                                   const Decimals& x)
{
    if (x.empty())
        return false;
    decfloat largest(0);
    for (const Decimals* list : {&a, &b}) {
        for (const decfloat& value : *list) {
            const decfloat magnitude = abs(value);
            if (largest < magnitude)
                largest = magnitude;
        }
    }
    CORE_LOG(ALWAYS, core::log::kLevelAny, "Hesk3Help::%s max y-axis before scale %s", "calculateWorldPort",
             largest.toString().c_str());
    if (largest.isZero())
        largest = decfloat(1); // nothing to scale: a range of -1 to 1
    else
        Hesk3Help::y_axis_AutoZoom(largest);

    const decfloat margin = x.back() - x.front() < decfloat(50) ? decfloat(1) : decfloat(10);
    decfloat xMin = x.front() - margin;
    decfloat xMax = x.back() + margin;
    xMin.rescale(-1);
    xMax.rescale(-1);
    qDebug() << "test......setup worldport x" << xMin.toDouble() << xMax.toDouble() << " y "
             << (-largest).toDouble() << largest.toDouble();
    world = qdchart::WorldPort{xMin.toDouble(), (-largest).toDouble(), xMax.toDouble(), largest.toDouble()};
    return true;
}

} // namespace method
